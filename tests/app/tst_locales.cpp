// Available locales from the catalogue files, display names, matching the
// system locale, and the picker's entries.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "app/language_dialog.h"
#include "app/locales.h"
#include "support/screenshots.h"

using namespace tavrino;

// Each name_data slot fills a table and Qt Test runs the slot called name once per row of it. The
// tests keep no members: directories and dialogs are locals, so a row can't see what another one
// did.
class TestLocales : public QObject {
    Q_OBJECT

    static void touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Returns the picker's texts in the order the user sees them, so comparing the list also
    // checks the sorting. findChild() gives the first combo box among the dialog's children and
    // the pointer is used unchecked, so the dialog must contain one.
    static QStringList entries(const LanguageDialog& dialog)
    {
        const auto* combo = dialog.findChild<QComboBox*>();
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names.append(combo->itemText(i));
        return names;
    }

private slots:
    // A catalogue's code is its file name without .qm, and the empty code stands for English,
    // which needs no file. English must therefore come first in the list whatever the directory
    // holds.
    void available_locales_from_the_catalogue_files()
    {
        QTemporaryDir directory;
        // A directory that doesn't exist is no error: English is still offered, as the only entry.
        QCOMPARE(available_locales(directory.filePath(QStringLiteral("missing"))), QStringList{QString()});
        // The last four names must be left out: two have another suffix, xx.QM has the suffix in
        // the wrong case (on Windows too), and .qm has nothing before the suffix, so it would add
        // a second empty code.
        for (const char* name : {"pt_PT.qm", "it_IT.qm", "IT_it.qm", "de_DE.qm", "notes.txt", "fr_FR.ts", "xx.QM", ".qm"})
            touch(directory.filePath(QLatin1String(name)));
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("es_ES.qm")));  // a directory, not a catalogue
        const QStringList available = available_locales(directory.path());
#ifdef Q_OS_WIN
        // File names ignore case on Windows: IT_it.qm is it_IT.qm again.
        QCOMPARE(available, (QStringList{QString(), "de_DE", "it_IT", "pt_PT"}));
#else
        // Plain character order: upper case before lower case.
        QCOMPARE(available, (QStringList{QString(), "IT_it", "de_DE", "it_IT", "pt_PT"}));
#endif
        QVERIFY(available.first().isEmpty());
    }

    // A known code shows its English name with the native one in parentheses; an unknown code is
    // shown as it stands. The lookup is exact: IT_it stays IT_it, although autodetect_locale()
    // would accept such a file for an it_IT system.
    void display_names_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << QString() << "English";
        QTest::newRow("Italian") << "it_IT" << "Italian (Italiano)";
        QTest::newRow("Chinese Traditional") << "zh_TW" << QString::fromUtf8("Chinese Traditional (中文 繁體)");
        QTest::newRow("Norwegian") << "nb_NO" << QString::fromUtf8("Norwegian (Norsk bokmål)");
        QTest::newRow("Ukrainian") << "uk_UA" << QString::fromUtf8("Ukrainian (Українська)");
        QTest::newRow("unknown code") << "xx_YY" << "xx_YY";
        QTest::newRow("case matters") << "IT_it" << "IT_it";
    }

    void display_names()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(locale_display_name(code), name);
    }

    // The result is always an entry of the available list, spelled as there, because the code has
    // to lead back to the catalogue file. An empty result means English and covers every case
    // without a match.
    void autodetection_data()
    {
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("detected");
        const QStringList italian{QString(), "it_IT"};
        QTest::newRow("exact") << italian << "it_IT" << "it_IT";
        // Sharing the language is not enough: it_CH must not get it_IT. Only a catalogue without a
        // territory serves the whole language, as de does for de_AT below.
        QTest::newRow("other territory") << italian << "it_CH" << "";
        QTest::newRow("case-insensitive, written as the file") << QStringList{QString(), "IT_it"} << "it_IT" << "IT_it";
        QTest::newRow("bare language catalogue") << QStringList{QString(), "de", "it_IT"} << "de_AT" << "de";
        // PT_pt is listed first on purpose: a single scan ignoring case would stop there and never
        // reach the exact pt_PT.
        QTest::newRow("exact wins over case") << QStringList{QString(), "PT_pt", "pt_PT"} << "pt_PT" << "pt_PT";
        QTest::newRow("C locale") << italian << "C" << "";
        QTest::newRow("nothing available") << QStringList{QString()} << "it_IT" << "";
        QTest::newRow("empty system name") << italian << "" << "";
    }

    void autodetection()
    {
        QFETCH(QStringList, available);
        QFETCH(QString, system);
        QFETCH(QString, detected);
        QCOMPARE(autodetect_locale(available, system), detected);
    }

    void picker_entries_data()
    {
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("preselect");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("selected");
        // The codes are out of order so that the dialog has to sort them. English stays on top
        // although "Arabic" would sort before it. "Hu" has no display name and lands between
        // German and Italian by its capital H, while the lower-case zz_ZZ goes last.
        const QStringList some{QString(), "de_DE", "it_IT", "zz_ZZ", "ar_SA", "Hu"};
        // By display name in plain character order; bare codes sort among the names.
        const QStringList sorted{"English", "Arabic (العربية)", "German (Deutsch)", "Hu", "Italian (Italiano)", "zz_ZZ"};
        QTest::newRow("preselected") << some << "it_IT" << sorted << "it_IT";
        QTest::newRow("unknown code selects English") << some << "fr_FR" << sorted << "";
        QTest::newRow("English preselected") << some << "" << sorted << "";
        // Without the empty code the picker adds no English entry. The fallback is then the first
        // entry after sorting, so de_DE is chosen although it_IT comes first in the argument.
        QTest::newRow("without English, the first") << QStringList{"it_IT", "de_DE"} << "fr_FR"
                                                    << QStringList{"German (Deutsch)", "Italian (Italiano)"} << "de_DE";
    }

    // The dialog is read straight after construction, without being shown: the entries, the
    // preselected code and the ticked "remember" box must all be in place by then.
    void picker_entries()
    {
        QFETCH(QStringList, available);
        QFETCH(QString, preselect);
        QFETCH(QStringList, names);
        QFETCH(QString, selected);
        LanguageDialog dialog(available, preselect);
        QCOMPARE(entries(dialog), names);
        QCOMPARE(dialog.chosen_locale(), selected);
        QVERIFY(dialog.remember_choice());
    }

    void picker_layout_and_choice()
    {
        LanguageDialog dialog({QString(), "it_IT"}, QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Language"));
        QCOMPARE(dialog.objectName(), QStringLiteral("LanguageDialog"));
        // Equal minimum and maximum make the width fixed, so long language names can't widen the
        // dialog.
        QCOMPARE(dialog.minimumWidth(), 280);
        QCOMPARE(dialog.maximumWidth(), 280);
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Select language:"));
        // The cast gives null for any other kind of layout, so it is checked before the spacing
        // and margins are read.
        auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 12);
        QCOMPARE(layout->contentsMargins(), QMargins(20, 20, 20, 20));
        auto* remember = dialog.findChild<QCheckBox*>();
        QCOMPARE(remember->text(), QStringLiteral("Remember this choice"));
        auto* ok = dialog.findChild<QPushButton*>();
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 1);  // no cancel button

        // Index 1 is Italian, since English takes index 0. click() runs the connected slots before
        // it returns, so the result and the choice can be read at once without an event loop.
        dialog.findChild<QComboBox*>()->setCurrentIndex(1);
        remember->setChecked(false);
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosen_locale(), QStringLiteral("it_IT"));
        QVERIFY(!dialog.remember_choice());

        // Rejection is tried on a second dialog, as the first one already holds Accepted.
        LanguageDialog escaped({QString(), "it_IT"}, QString());
        escaped.show();
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QCOMPARE(escaped.result(), int(QDialog::Rejected));

        // The lambda is a factory: each call builds a new dialog and hands its ownership to the
        // caller, so the pictures don't depend on the dialogs changed above.
        test::save_screenshots(QStringLiteral("language_dialog"), [] {
            return std::make_unique<LanguageDialog>(QStringList{QString(), "it_IT", "de_DE", "zh_TW"},
                                                    QStringLiteral("it_IT"));
        });
    }
};

QTEST_MAIN(TestLocales)
#include "tst_locales.moc"
