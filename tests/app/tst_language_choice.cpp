// Which language a start settles on, when the picker shows, what it is
// preselected on, and when the choice is remembered.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/language_choice.h"

using namespace tavrino;

namespace {

// An empty string is a real value in these columns, meaning English, so "absent" needs a marker of
// its own. The angle brackets keep both markers from matching any language code used in the table.
constexpr const char* NOT_SET = "<not set>";
constexpr const char* NO_PICKER = "<no picker>";

} // namespace

// Each row of rules_data() drives one pass of rules(), which builds the options and a settings
// file from the row and calls settle_language() once with a scripted picker. It then checks three
// results: the returned locale, what the picker was shown, and what the file holds afterwards.
class TestLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with rules() through the _data suffix. The values in a row must follow
    // the column order, and the QFETCH names and types must match the columns.
    void rules_data()
    {
        QTest::addColumn<QString>("lang");       // --lang value, or NOT_SET
        QTest::addColumn<bool>("choose");         // --choose-lang
        QTest::addColumn<QString>("saved");      // `language`, or NOT_SET
        QTest::addColumn<QString>("picked");     // the picker's choice, "" for English, NOT_SET when closed
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("preselected"); // what the picker showed first, or NO_PICKER
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");     // `language` afterwards, or NOT_SET

        // The autodetected locale is "de_DE" throughout.
        QTest::newRow("--lang wins over --choose-lang") << "it_IT" << true << "fr_FR" << "es_ES" << true << NO_PICKER
                                                        << "it_IT" << "fr_FR";
        // The code "en" comes back as the empty string, the same form a picked or saved English
        // takes.
        QTest::newRow("--lang en is English, not remembered") << "en" << false << "it_IT" << "" << true << NO_PICKER
                                                              << "" << "it_IT";
        // The unknown code is returned unchanged; it is not replaced by the detected de_DE.
        QTest::newRow("--lang without catalogue") << "xx_YY" << false << NOT_SET << "" << true << NO_PICKER << "xx_YY"
                                                  << NOT_SET;
        QTest::newRow("saved language, no dialog") << NOT_SET << false << "it_IT" << "" << true << NO_PICKER << "it_IT"
                                                   << "it_IT";
        // A stored empty value counts as a choice already made, so no picker appears. Only a
        // missing key, as in the next row, makes a first start.
        QTest::newRow("saved English, no dialog") << NOT_SET << false << "" << "it_IT" << true << NO_PICKER << ""
                                                  << "";
        QTest::newRow("first start, OK and remember") << NOT_SET << false << NOT_SET << "it_IT" << true << "de_DE"
                                                      << "it_IT" << "it_IT";
        QTest::newRow("first start, English remembered") << NOT_SET << false << NOT_SET << "" << true << "de_DE" << ""
                                                         << "";
        QTest::newRow("first start, OK without remember") << NOT_SET << false << NOT_SET << "it_IT" << false << "de_DE"
                                                          << "it_IT" << NOT_SET;
        // Closing the picker falls back to de_DE and stores nothing, so the key is still missing
        // at the next start.
        QTest::newRow("first start, closed") << NOT_SET << false << NOT_SET << NOT_SET << true << "de_DE" << "de_DE"
                                             << NOT_SET;
        QTest::newRow("--choose-lang preselects the saved one") << NOT_SET << true << "it_IT" << "de_DE" << true
                                                                << "it_IT" << "de_DE" << "de_DE";
        QTest::newRow("--choose-lang closed keeps the saved one") << NOT_SET << true << "it_IT" << NOT_SET << true
                                                                  << "it_IT" << "it_IT" << "it_IT";
        // Closing over a saved English gives the detected de_DE, unlike the saved it_IT above,
        // which is used again. The stored empty value stays.
        QTest::newRow("--choose-lang closed, saved English") << NOT_SET << true << "" << NOT_SET << true << ""
                                                             << "de_DE" << "";
        // With --choose-lang and nothing saved the picker starts on English, whereas a first start
        // without the option preselects de_DE.
        QTest::newRow("--choose-lang closed, nothing saved") << NOT_SET << true << NOT_SET << NOT_SET << true << ""
                                                             << "de_DE" << NOT_SET;
        // The pick applies to this run alone: the locale is English while it_IT stays stored.
        QTest::newRow("--choose-lang, OK without remember") << NOT_SET << true << "it_IT" << "" << false << "it_IT"
                                                            << "" << "it_IT";
    }

    void rules()
    {
        QFETCH(QString, lang);
        QFETCH(bool, choose);
        QFETCH(QString, saved);
        QFETCH(QString, picked);
        QFETCH(bool, remember);
        QFETCH(QString, preselected);
        QFETCH(QString, locale);
        QFETCH(QString, stored);

        // Declared before the settings so that it is destroyed after them, and the directory still
        // exists when they write their last changes.
        QTemporaryDir directory;
        QSettings settings(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // An empty saved value is still written, which creates the key and sets saved English
        // apart from nothing saved.
        if (saved != QLatin1String(NOT_SET))
            settings.setValue(QStringLiteral("language"), saved);
        CommandLineOptions options;
        if (lang != QLatin1String(NOT_SET))
            options.lang = lang;
        options.choose_lang = choose;

        QStringList shown;
        // Records every call before answering, so even a picker that is closed leaves a trace. On
        // closing, the remember column is never read.
        const LanguagePicker picker = [&](const QString& preselect) -> std::optional<PickedLanguage> {
            shown.append(preselect);
            if (picked == QLatin1String(NOT_SET))
                return std::nullopt;
            return PickedLanguage{picked, remember};
        };
        QCOMPARE(settle_language(options, settings, QStringLiteral("de_DE"), picker), locale);
        // Comparing the whole list checks the number of calls too. A picker preselected on English
        // gives a list with one empty string, which differs from the empty list of NO_PICKER.
        QCOMPARE(shown, preselected == QLatin1String(NO_PICKER) ? QStringList() : QStringList{preselected});

        // Pending changes are written out before a second object opens the same path.
        settings.sync();
        QSettings reread(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // toString() gives an empty string for a missing key as well, so contains() has to tell
        // the two cases apart.
        const QString after = reread.contains(QStringLiteral("language"))
                                  ? reread.value(QStringLiteral("language")).toString()
                                  : QString::fromLatin1(NOT_SET);
        QCOMPARE(after, stored);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_language_choice.moc"
