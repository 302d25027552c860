// The catalogues in i18n/ against the texts of the code: lupdate must find
// no text that a catalogue lacks and no catalogue entry that the code no
// longer has, and every shipped language must be completely translated.
// After changing texts: ninja -C build tavrino_update_translations.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

namespace {

// One message element of a .ts file. For a text just extracted from the code, the translations are
// empty strings, but their number still shows how many plural forms the language has.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;            // "unfinished", "obsolete", "vanished" or empty
    QStringList translations; // one per plural form, or one

    // Context, source and comment together identify a text, since the same words may be translated
    // differently elsewhere. Type and translations stay out, so an untranslated extraction matches
    // a translated entry. "Open" in MainWindow without a comment gives "MainWindow | Open | ".
    QString key() const { return context + QLatin1String(" | ") + source + QLatin1String(" | ") + comment; }
};

// The messages stand in file order and include entries marked obsolete or vanished; callers filter
// by type where that matters. An empty language means that the file was not opened or names none.
struct Catalogue {
    QString language;
    QList<Message> messages;
};

// Reads the XML as a stream, filling one message as its child elements pass. A file that cannot be
// opened gives an empty catalogue without a warning; malformed XML gives a warning and the
// messages completed before the error. Callers must therefore check the language or the messages
// themselves.
Catalogue read_catalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                // The name element stands before the messages of its context, so the value is kept
                // and applies to each message until the next name.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from a blank message, or the comment and translations of the one before
                // would carry over into a message without a comment.
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // For a counted text the translation element holds numerusform children, and
                // readElementText() raises an error on child elements. It is therefore read here
                // only for plain texts; the forms are collected one by one in the next branch.
                if (!message.numerus)
                    message.translations.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Appended at the closing tag, because source, comment and translations arrive only
            // after the opening one.
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// Returns a set, so order and repetition do not count: "%1 of %2" and "%2: %1" give the same
// result. "%L1" and "%1" count as different, and a percent sign followed by neither digits, L with
// digits, nor n is ignored.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:L?\\d+|n)"));
    QSet<QString> found;
    for (const auto& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Gives bare file names in sorted order. The listing does not descend into folders, so
// english/en.ts is not among them and has its own test.
QStringList catalogue_files()
{
    return QDir(QStringLiteral(TAVRINO_SOURCE_DIR "/i18n")).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

} // namespace

// Most tests set a catalogue from the source tree against a fresh lupdate run over src, both read
// by read_catalogue() into the same form. The last two search the sources themselves for
// translate() calls, to catch texts that lupdate cannot see. The extractions go to a temporary
// folder, so the catalogues in the tree are never written.
class TestCatalogues : public QObject {
    Q_OBJECT

    QTemporaryDir work_;

    // What lupdate finds in the code today, for the language of a catalogue.
    Catalogue extract(const QString& language)
    {
        const QString target = work_.filePath(QStringLiteral("extracted_%1.ts").arg(language));
        // lupdate updates a file that already exists and can keep entries whose texts are gone.
        // Starting without one makes the result today's texts only, and leaves nothing old to read
        // if the run fails.
        QFile::remove(target);
        QProcess lupdate;
        // The argument "src" is relative, so the run must start in the source root.
        lupdate.setWorkingDirectory(QStringLiteral(TAVRINO_SOURCE_DIR));
        // The target language decides how many empty plural forms lupdate writes for a counted
        // text; every_text_is_translated() relies on that number.
        lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-target-language"),
                       language, QStringLiteral("src"), QStringLiteral("-ts"), target});
        // Failing to start, taking over 60 seconds or a non-zero exit code gives a warning only.
        // If no file was written, the caller then gets an empty catalogue.
        if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
            qWarning("lupdate failed: %s", lupdate.readAllStandardError().constData());
        return read_catalogue(target);
    }

private slots:
    void there_is_a_catalogue()
    {
        // The data-driven tests take their rows from the same list, so an empty folder would leave
        // them no catalogue to check.
        QVERIFY(!catalogue_files().isEmpty());
    }

    void catalogues_hold_exactly_the_texts_of_the_code_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : catalogue_files())
            QTest::newRow(qPrintable(file)) << file;
    }

    void catalogues_hold_exactly_the_texts_of_the_code()
    {
        QFETCH(QString, file);
        const Catalogue catalogue = read_catalogue(QStringLiteral(TAVRINO_SOURCE_DIR "/i18n/") + file);
        // The file must be named after the language it declares, as it_IT.ts for it_IT. An
        // unreadable file fails here too, since its empty language gives just ".ts".
        QCOMPARE(catalogue.language + QStringLiteral(".ts"), file);
        const Catalogue code = extract(catalogue.language);
        // With an empty extraction, every entry of the catalogue would be reported as stale,
        // hiding the real cause.
        QVERIFY(!code.messages.isEmpty());

        QSet<QString> in_code, in_catalogue;
        for (const Message& message : code.messages)
            in_code.insert(message.key());
        for (const Message& message : catalogue.messages) {
            // Entries lupdate has marked as gone do not count as present. They are not reported as
            // stale, and a text that returns to the code with only such an entry is reported as
            // missing.
            if (message.type != QLatin1String("obsolete") && message.type != QLatin1String("vanished"))
                in_catalogue.insert(message.key());
        }
        // The difference is taken both ways: texts the catalogue lacks, then entries the code
        // lacks. A set has no fixed order, so both lists are sorted to keep the message the same
        // from run to run.
        QStringList missing = (in_code - in_catalogue).values();
        QStringList stale = (in_catalogue - in_code).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("texts missing from %1 (run the target "
                                                              "tavrino_update_translations):\n  %2")
                                                   .arg(file, missing.join(QStringLiteral("\n  ")))));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("texts no longer in the code, still in %1:\n  %2")
                                                 .arg(file, stale.join(QStringLiteral("\n  ")))));
    }

    // English shows counts through english/en.ts: every counted text of the
    // code, in a singular and a plural that no longer say "(s)" for the count.
    void english_has_the_forms_of_every_count()
    {
        const Catalogue english = read_catalogue(QStringLiteral(TAVRINO_SOURCE_DIR "/i18n/english/en.ts"));
        QCOMPARE(english.language, QStringLiteral("en"));
        QHash<QString, Message> by_key;
        for (const Message& message : english.messages)
            by_key.insert(message.key(), message);
        int counted = 0;
        for (const Message& message : extract(QStringLiteral("en")).messages) {
            if (!message.numerus)
                continue;
            ++counted;
            const auto found = by_key.constFind(message.key());
            // QVERIFY2 leaves the test when the key is not found, so the iterator is valid on the
            // lines below.
            QVERIFY2(found != by_key.constEnd(),
                     qPrintable(QStringLiteral("not in english/en.ts (run tavrino_update_translations): ") + message.source));
            QCOMPARE(found->translations.size(), 2);
            QString singular = message.source, plural = message.source;
            // "%n icon(s) moved" must give "%n icon moved" and "%n icons moved". Only the first
            // "(s)" is replaced; a text without one must have both forms equal to the source.
            const qsizetype marker = message.source.indexOf(QLatin1String("(s)"));
            if (marker >= 0) {
                singular.remove(marker, 3);
                plural.replace(marker, 3, QStringLiteral("s"));
            }
            QCOMPARE(found->translations, (QStringList{singular, plural}));
        }
        // Guards against passing on nothing: with an empty or nearly empty extraction the loop
        // would have checked hardly anything.
        QVERIFY(counted > 10);
        // Each counted text was found above, so equal numbers mean that en.ts holds nothing else,
        // neither an uncounted text nor one gone from the code.
        QCOMPARE(by_key.size(), counted);
    }

    void every_text_is_translated_data() { catalogues_hold_exactly_the_texts_of_the_code_data(); }

    // Problems are collected and reported together at the end, so one run shows all that is left
    // to translate in a language.
    void every_text_is_translated()
    {
        QFETCH(QString, file);
        const Catalogue catalogue = read_catalogue(QStringLiteral(TAVRINO_SOURCE_DIR "/i18n/") + file);
        // The number of plural forms of the language, as lupdate lays them out.
        qsizetype plural_forms = 0;
        // Each counted text of one extraction is laid out for the same language, so it does not
        // matter that the last one sets the number.
        for (const Message& message : extract(catalogue.language).messages) {
            if (message.numerus)
                plural_forms = message.translations.size();
        }
        QVERIFY(plural_forms > 0);

        QStringList problems;
        int same_as_english = 0;
        for (const Message& message : catalogue.messages) {
            const QString where = message.context + QLatin1String(": ") + message.source;
            // A finished entry has no type. Anything else, unfinished or left over, is reported
            // once and its translations are not looked at.
            if (!message.type.isEmpty()) {
                problems.append(where + QLatin1String(" is ") + message.type);
                continue;
            }
            if (message.numerus && message.translations.size() != plural_forms)
                problems.append(where + QStringLiteral(" has %1 plural forms").arg(message.translations.size()));
            const QSet<QString> expected = placeholders(message.source);
            for (int form = 0; form < message.translations.size(); ++form) {
                const QString& translation = message.translations[form];
                if (translation.isEmpty()) {
                    problems.append(where + QLatin1String(" has an empty translation"));
                    continue;
                }
                // For "%n file(s) in %1" the singular "One file in %1" yields only %1; %n is added
                // and the sets match. A later form without %n is still reported, and so is a
                // singular that loses %1.
                QSet<QString> got = placeholders(translation);
                // The singular may spell the number out.
                if (message.numerus && form == 0 && !got.contains(QStringLiteral("%n")))
                    got.insert(QStringLiteral("%n"));
                if (got != expected)
                    problems.append(where + QLatin1String(" -> ") + translation + QLatin1String(": placeholders differ"));
            }
            // Equal texts are counted and not reported one by one, as single words may be the same
            // in both languages. They must stay under a quarter: of 400 messages 99 pass and 100
            // fail. value(0) gives an empty string if there is no translation.
            if (message.translations.value(0) == message.source)
                ++same_as_english;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // A copy of the English texts would list a language that shows English.
        QVERIFY2(same_as_english * 4 < catalogue.messages.size(),
                 qPrintable(QStringLiteral("%1 of %2 texts are the English ones")
                                .arg(same_as_english)
                                .arg(catalogue.messages.size())));
    }

    void contexts_are_the_programs()
    {
        // A translation is looked up by its exact context, so a misspelt one in the code would
        // find none; here it shows up as unknown. A class that gets its first texts must be added
        // to this list. A listed context that is no longer used is not reported.
        const QSet<QString> known{"CLI", "Main", "MainWindow", "IconWorker", "IconLayoutManager",
                                  "DesktopVisibilityManager", "BackupManagerWindow", "BackupComparator",
                                  "_PickBackupDialog", "StatsDialog", "_DiffCanvas", "_LegendPanel",
                                  "IconPreviewWidget", "UpdateDialog", "SplashScreen", "DisplayChangeResponse",
                                  "DisplayConfiguration", "BackupReader", "ProgramModule", "LayoutLock",
                                  "QGuiApplication"};  // only the layout direction
        QSet<QString> found;
        // The language does not matter here, because contexts and source texts come from the code
        // alone.
        for (const Message& message : extract(QStringLiteral("it_IT")).messages)
            found.insert(message.context);
        const QSet<QString> unknown = found - known;
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringList(unknown.values()).join(QStringLiteral(", "))));
    }

    // lupdate's parser silently skips some calls (a parenthesised count, for
    // one): every literal text handed to translate() must reach the extraction.
    void every_literal_text_is_extracted()
    {
        QHash<QString, QStringList> extracted;  // context -> texts
        for (const Message& message : extract(QStringLiteral("it_IT")).messages)
            extracted[message.context].append(message.source);
        // Captures the context and the first literal of the text. The second group takes a
        // backslash together with the character after it, so an escaped quote does not end the
        // text. White space may include line breaks, so calls spread over several lines match too.
        static const QRegularExpression call(
            QStringLiteral("translate\\(\\s*\"([^\"]+)\"\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList lost;
        QDirIterator files(QStringLiteral(TAVRINO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const auto& match : call.globalMatch(QString::fromUtf8(file.readAll()))) {
                QString text = match.captured(2);
                // The file holds escapes as typed, while the extraction holds the characters they
                // stand for, so they are converted before comparing.
                text.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\""), QLatin1String("\""));
                text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
                // A literal continued on the next line is the start of the text.
                const QStringList& texts = extracted.value(match.captured(1));
                // From "First part " "second part" only "First part " is captured, so a text that
                // begins with it is enough. A context missing from the extraction gives an empty
                // list, for which none_of is true, and the call is reported.
                if (std::none_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(text); }))
                    lost.append(QDir(QStringLiteral(TAVRINO_SOURCE_DIR)).relativeFilePath(file.fileName())
                                + QLatin1String(": ") + match.captured(0));
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lupdate does not see:\n") + lost.join(QLatin1Char('\n'))));
    }

    // lupdate sees literal texts only. A call that passes a variable must get
    // its texts from QT_TRANSLATE_NOOP marks of the same context.
    void texts_passed_by_variable_are_marked()
    {
        // Matches calls whose second argument starts with a name instead of a quote, such as
        // translate("CLI", item.text). Calls with a literal text are left to the test above.
        static const QRegularExpression call(
            QStringLiteral("translate\\(\\s*\"([^\"]+)\"\\s*,\\s*(?!\")([A-Za-z_][\\w.>-]*)"));
        QStringList unmarked;
        QDirIterator files(QStringLiteral(TAVRINO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (const auto& match : call.globalMatch(code)) {
                const QString context = match.captured(1);
                // The mark must be in the same file as the call and name the same context right
                // after the bracket. One mark is enough for all such calls of that context in the
                // file; the texts themselves are not compared.
                const bool marked = code.contains(QStringLiteral("QT_TRANSLATE_NOOP(\"%1\"").arg(context))
                                    || code.contains(QStringLiteral("QT_TRANSLATE_N_NOOP(\"%1\"").arg(context));
                if (!marked)
                    unmarked.append(QDir(QStringLiteral(TAVRINO_SOURCE_DIR)).relativeFilePath(file.fileName())
                                    + QLatin1String(": ") + match.captured(0));
            }
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    }
};

// No window is opened, so a main without a GUI application is enough and the test runs without a
// display. The .moc include must follow, because the class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
