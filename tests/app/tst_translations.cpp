// Installing the program's and Qt's catalogues for a locale code, and where
// Qt's catalogue is looked for.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/translations.h"

using namespace tavrino;

// Installed translators act on the whole application, so a leftover from one row would translate
// the texts of the next. Each row therefore starts with a new directory and ends with the
// translators taken out.
class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;

    // Gives a path below the current row's directory; it creates nothing. The root changes with
    // every init(), so a path must not be kept from one row to the next.
    QString dir(const QString& name) const { return root_->filePath(name); }

    // A real Qt catalogue under another name; "junk" writes a file that is no catalogue.
    void place(const QString& directory, const QString& file_name, bool junk = false) const
    {
        // QFile::copy() makes no directories and doesn't overwrite, hence the mkpath() first, and
        // a given file can be placed only once per row.
        QDir().mkpath(dir(directory));
        const QString target = QDir(dir(directory)).filePath(file_name);
        if (junk) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a catalogue");
        } else {
            // The content is Qt's Italian catalogue whatever the file is called. A translator
            // loaded as pt_PT still speaks Italian, so the search test compares paths, not texts.
            QVERIFY(QFile::copy(QStringLiteral(QT_ITALIAN_CATALOGUE), target));
        }
    }

    // load_language() makes its translators children of the application, which is how they are
    // found here. findChildren() returns a finished list, so deleting the children inside the loop
    // doesn't disturb it.
    static void remove_installed_translators()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

private slots:
    // Runs before every test function and every data row. Replacing the pointer deletes the
    // previous temporary directory with its files.
    void init() { root_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { remove_installed_translators(); }

    // The directory counts before the exactness of the name. For pt_PT the order is
    // shipped/qtbase_pt_PT, shipped/qtbase_pt, qt/qtbase_pt_PT, qt/qtbase_pt, and the first file
    // that loads is taken.
    void qt_catalogue_search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("files");  // directory/file, "!" before a file that is no catalogue
        QTest::addColumn<QString>("loaded");     // directory/file, or empty for none
        QTest::newRow("full code first") << "pt_PT" << QStringList{"shipped/qtbase_pt.qm", "shipped/qtbase_pt_PT.qm"}
                                         << "shipped/qtbase_pt_PT.qm";
        QTest::newRow("language in the shipped directory before Qt's")
            << "pt_PT" << QStringList{"shipped/qtbase_pt.qm", "qt/qtbase_pt_PT.qm"} << "shipped/qtbase_pt.qm";
        QTest::newRow("Qt's directory when nothing is shipped") << "pt_PT" << QStringList{"qt/qtbase_pt.qm"}
                                                                << "qt/qtbase_pt.qm";
        QTest::newRow("other territory does not match") << "pt_PT" << QStringList{"shipped/qtbase_pt_BR.qm"} << "";
        // QTranslator::load() by itself shortens a name at "_" and "." until some file fits and
        // would end at qtbase.qm. Such a match must not count, since that file says nothing about
        // the language.
        QTest::newRow("no bare qtbase") << "pt_PT" << QStringList{"shipped/qtbase.qm"} << "";
        // Finding the file is not enough: if it can't be loaded, the search goes on with the next
        // name instead of giving up.
        QTest::newRow("unreadable file is skipped") << "pt_PT"
                                                    << QStringList{"!shipped/qtbase_pt_PT.qm", "shipped/qtbase_pt.qm"}
                                                    << "shipped/qtbase_pt.qm";
        // An empty code must end the search before a name is built from it, or "qtbase_" plus
        // nothing would find qtbase_.qm.
        QTest::newRow("English needs none") << "" << QStringList{"shipped/qtbase_.qm", "shipped/qtbase_en.qm"} << "";
    }

    void qt_catalogue_search()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, files);
        QFETCH(QString, loaded);
        // The loop takes a copy of each name because the "!" is cut off before the name is split
        // at the slash.
        for (QString file : files) {
            const bool junk = file.startsWith(QLatin1Char('!'));
            if (junk)
                file.remove(0, 1);
            place(file.section(QLatin1Char('/'), 0, 0), file.section(QLatin1Char('/'), 1), junk);
        }
        // The order of the list is the order of the search. A row that places nothing in one of
        // the directories leaves it missing, and the search must get past that.
        const auto translator = load_qt_catalogue(code, {dir(QStringLiteral("shipped")), dir(QStringLiteral("qt"))});
        if (loaded.isEmpty()) {
            QVERIFY(!translator);
        } else {
            QVERIFY(translator);
            // Canonical paths are compared because the temporary directory may be reached through
            // a symbolic link.
            QCOMPARE(QFileInfo(translator->filePath()).canonicalFilePath(), QFileInfo(dir(loaded)).canonicalFilePath());
        }
    }

    // One call installs two translators: the program's catalogue for it_IT and Qt's, found here
    // under the bare language "it". "Annulla" can only come from the second, since the context
    // belongs to Qt.
    void italian_program_and_qt_texts()
    {
        place(QStringLiteral("qt"), QStringLiteral("qtbase_it.qm"));
        QTranslator* program = load_language(*QCoreApplication::instance(), QStringLiteral("it_IT"),
                                             {QStringLiteral(PROGRAM_CATALOGUES), {dir(QStringLiteral("qt"))}});
        QVERIFY(program);
        QVERIFY(!program->isEmpty());
        QCOMPARE(QCoreApplication::translate("CLI", "Perform a backup"), QStringLiteral("Esegui un backup"));
        // The count picks the plural form and replaces %n: 1 gives "Ripristinata 1 icona", 3 gives
        // "Ripristinate 3 icone".
        QCOMPARE(QCoreApplication::translate("IconLayoutManager", "✓ Restored %n icon(s)", nullptr, 1),
                 QStringLiteral("✓ Ripristinata 1 icona"));
        QCOMPARE(QCoreApplication::translate("IconLayoutManager", "✓ Restored %n icon(s)", nullptr, 3),
                 QStringLiteral("✓ Ripristinate 3 icone"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    // Every shipped catalogue loads and translates texts of several windows,
    // and its plural forms keep the count.
    void every_catalogue_translates_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList files = QDir(QStringLiteral(PROGRAM_CATALOGUES)).entryList({QStringLiteral("*.qm")});
        // The rows are made from the files found, so without this lower limit a wrong or nearly
        // empty directory would leave almost nothing to test.
        QVERIFY(files.size() >= 20);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << QFileInfo(file).completeBaseName();
    }

    void every_catalogue_translates()
    {
        QFETCH(QString, code);
        // The empty list means that no Qt catalogue is searched for, so whatever is translated
        // below comes from the program's own file.
        QVERIFY(load_language(*QCoreApplication::instance(), code, {QStringLiteral(PROGRAM_CATALOGUES), {}}));
        const std::pair<const char*, const char*> samples[] = {
            {"MainWindow", "Activity Log:"},
            {"MainWindow", "Confirm Restore — Live Preview"},
            {"CLI", "Perform a backup"},
            {"StatsDialog", "Statistics Dashboard"},
            {"UpdateDialog", "Check for Updates"},
        };
        for (const auto& [context, text] : samples) {
            const QString translated = QCoreApplication::translate(context, text);
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text), text);
        }
        // The counts reach the plural forms of languages with more than two: in Russian, for one,
        // 1 and 21 share a form while 2 and 5 each take another.
        for (int count : {1, 2, 5, 21}) {
            const QString restored = QCoreApplication::translate("IconLayoutManager", "✓ Restored %n icon(s)", nullptr, count);
            // A catalogue may show the number in the language's own digits or grouping, or in
            // plain digits; either will do, as long as it isn't lost.
            QVERIFY2(restored.contains(QLocale(code).toString(count)) || restored.contains(QString::number(count)),
                     qPrintable(restored));
            QVERIFY(restored.startsWith(QStringLiteral("✓")));
        }
        // Qt takes the direction of the whole interface from this text, so each catalogue has to
        // answer it. The long string is the disambiguation and belongs to the lookup key.
        const QString direction = QCoreApplication::translate(
            "QGuiApplication", "QT_LAYOUT_DIRECTION",
            "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
            "languages (such as Hebrew and Arabic) to get proper widget layout.");
        // Arabic is the only right-to-left language expected; a catalogue for another one needs
        // its code added here.
        QCOMPARE(direction, code.startsWith(QLatin1String("ar")) ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }

    // The two catalogues fall back differently. The program's needs a file for it_CH and has none,
    // so its translator is empty but still returned and installed; Qt's accepts the bare language
    // and finds qtbase_it.qm.
    void missing_catalogue_leaves_english_but_installs_qt_texts()
    {
        place(QStringLiteral("qt"), QStringLiteral("qtbase_it.qm"));
        QTranslator* program = load_language(*QCoreApplication::instance(), QStringLiteral("it_CH"),
                                             {QStringLiteral(PROGRAM_CATALOGUES), {dir(QStringLiteral("qt"))}});
        QVERIFY(program);
        QVERIFY(program->isEmpty());
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator*>().contains(program));
        QCOMPARE(QCoreApplication::translate("CLI", "Perform a backup"), QStringLiteral("Perform a backup"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    // English: no Qt catalogue, an empty program catalogue and the built-in
    // numerus forms, so counts read "1 icon" and "3 icons".
    void english_counts_in_its_own_forms_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << "IconLayoutManager" << "✓ Restored %n icon(s)" << 1 << "✓ Restored 1 icon";
        QTest::newRow("none") << "IconLayoutManager" << "✓ Restored %n icon(s)" << 0 << "✓ Restored 0 icons";
        QTest::newRow("many") << "IconLayoutManager" << "✓ Restored %n icon(s)" << 3 << "✓ Restored 3 icons";
        QTest::newRow("noun first") << "BackupComparator" << "Icon(s) Moved: %n" << 1 << "Icon Moved: 1";
        // Only the noun counted by %n gets its form. "%1 monitor(s)" stays as it is, because its
        // number is filled in later and isn't known to the translator.
        QTest::newRow("only the counted noun")
            << "MainWindow" << "⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s))." << 1
            << "⚠ Warning: Saved (1 monitor) vs Current (%1 monitor(s)).";
        // Without "(s)" in the text there is no noun to change, and the count alone is put in.
        QTest::newRow("nothing to change") << "IconLayoutManager"
                                           << "Cleanup skipped: Current count (%n) is within the limit (%1)." << 2
                                           << "Cleanup skipped: Current count (2) is within the limit (%1).";
    }

    void english_counts_in_its_own_forms()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, shown);
        // A trap: the file holds real Italian texts under the name an empty code would lead to. If
        // it were loaded, "Cancel" would read "Annulla" below.
        place(QStringLiteral("qt"), QStringLiteral("qtbase_.qm"));
        QTranslator* program = load_language(*QCoreApplication::instance(), QString(),
                                             {QStringLiteral(PROGRAM_CATALOGUES), {dir(QStringLiteral("qt"))}});
        QVERIFY(program && program->isEmpty());
        // Exactly two are installed: the empty program translator, and another one for the English
        // forms. Qt's catalogue is not among them.
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 2);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // translate() takes plain UTF-8 pointers, so the byte arrays are named variables that
        // outlive the call.
        const QByteArray context_bytes = context.toUtf8();
        const QByteArray source_bytes = source.toUtf8();
        QCOMPARE(QCoreApplication::translate(context_bytes.constData(), source_bytes.constData(), nullptr, count), shown);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
