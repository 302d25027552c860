/*
 * Feeds argument lists to the two command-line passes and compares the action, the options and the
 * text that come back. The first pass, parse_language_options(), understands only the language
 * options and skips the rest, even --help; the second, parse_command_line(), knows them all and
 * ends in Run, PrintHelp or Fail. The options are compared only after Run, the text only for help
 * and errors. The program name is cut out of argv[0] by a separate function and passed in, so
 * nothing here depends on how the test itself was started.
 */
#include <QDir>
#include <QtTest>

#include "app/command_line.h"

using namespace tavrino;
using Action = CommandLineResult::Action;

// The parsers are called as plain functions with the arguments after argv[0]. They return their
// outcome instead of printing or exiting, which is why help and errors can be tested in the same
// process.
class TestOptionParser : public QObject {
    Q_OBJECT

private slots:
    // For rows that end in help or failure the last four columns are only fillers: second_pass()
    // returns before it compares them.
    void second_pass_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("restore");  // "<none>" when not given
        QTest::addColumn<bool>("headless");
        QTest::addColumn<QString>("lang");

        const QString none = QStringLiteral("<none>");
        const int run = int(Action::Run), help = int(Action::PrintHelp), fail = int(Action::Fail);
        QTest::newRow("nothing") << QStringList{} << run << false << none << false << none;
        QTest::newRow("backup") << QStringList{"--backup"} << run << true << none << true << none;
        QTest::newRow("restore latest") << QStringList{"--restore", "latest"} << run << false << "latest" << true << none;
        QTest::newRow("equals") << QStringList{"--restore=LATEST"} << run << false << "LATEST" << true << none;
        // A prefix may stand for the full name. "--rest" also begins the longer option that
        // "--restore-t" selects further down, yet it means --restore: when one match is itself the
        // start of the others, the shortest wins.
        QTest::newRow("prefix") << QStringList{"--rest", "latest"} << run << false << "latest" << true << none;
        QTest::newRow("prefix with equals") << QStringList{"--re=a.json"} << run << false << "a.json" << true << none;
        QTest::newRow("both") << QStringList{"--backup", "--restore", "latest"} << run << true << "latest" << true << none;
        // An empty value still counts as given, but there is nothing to restore, so it doesn't
        // make the run headless. The next row expects the same when the empty value is a separate
        // argument.
        QTest::newRow("empty value is not headless") << QStringList{"--restore="} << run << false << "" << false << none;
        QTest::newRow("empty separate value") << QStringList{"--restore", ""} << run << false << "" << false << none;
        QTest::newRow("silent") << QStringList{"--silent"} << run << false << none << true << none;
        // Unknown options and stray words don't stop the parsing: --backup is found between them,
        // and --zz=1 is dropped together with its value.
        QTest::newRow("unknown ignored") << QStringList{"-x", "--frobnicate", "stray", "--backup", "--zz=1"} << run
                                         << true << none << true << none;
        // Everything after "--" is positional and thus ignored, even if it looks like a known
        // option.
        QTest::newRow("after --") << QStringList{"--", "--backup"} << run << false << none << false << none;
        // Both ways of giving a value write to the same option, so the later "en" replaces
        // "de_DE".
        QTest::newRow("last value wins") << QStringList{"--lang", "de_DE", "--lang=en"} << run << false << none << false
                                         << "en";
        // A leading dash alone doesn't make an option: "-5", and "-" in the next row, are taken as
        // values, while "--backup" after --restore is not and leaves the value missing.
        QTest::newRow("negative number is a value") << QStringList{"--restore", "-5"} << run << false << "-5" << true
                                                    << none;
        QTest::newRow("dash is a value") << QStringList{"--restore", "-"} << run << false << "-" << true << none;
        // Help wins over the work asked for before it: the action is PrintHelp, not a run with a
        // backup.
        QTest::newRow("help") << QStringList{"--backup", "-h"} << help << false << none << false << none;
        QTest::newRow("help prefix") << QStringList{"--he"} << help << false << none << false << none;
        // Arguments are handled from left to right and help ends the parsing, so the missing value
        // behind it is never noticed.
        QTest::newRow("help before a missing value") << QStringList{"--help", "--restore"} << help << false << none
                                                     << false << none;
        QTest::newRow("missing value at end") << QStringList{"--restore"} << fail << false << none << false << none;
        QTest::newRow("option as value") << QStringList{"--restore", "--backup"} << fail << false << none << false
                                         << none;
        QTest::newRow("lang without value") << QStringList{"--lang"} << fail << false << none << false << none;
        // A flag given a value is an error, unlike the unknown --zz=1 above, because here the
        // option was recognised.
        QTest::newRow("flag with value") << QStringList{"--backup=yes"} << fail << false << none << false << none;
        // "--l" begins both --lang and --list, and neither is the start of the other, so no choice
        // can be made and the parse fails.
        QTest::newRow("prefix of two unrelated options") << QStringList{"--l", "x"} << fail << false << none << false
                                                         << none;
        QTest::newRow("restore by tag is headless") << QStringList{"--restore-t", "Work"} << run << false << none << true
                                                    << none;
        QTest::newRow("listing is headless") << QStringList{"--list", "--json"} << run << false << none << true << none;
    }

    void second_pass()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(bool, backup);
        QFETCH(QString, restore);
        QFETCH(bool, headless);
        QFETCH(QString, lang);
        const CommandLineResult result = parse_command_line(QStringLiteral("tavrino"), arguments);
        QCOMPARE(int(result.action), action);
        // Anything but Run has no options worth comparing, so the row is finished once the action
        // is right.
        if (result.action != Action::Run)
            return;
        QCOMPARE(result.options.backup, backup);
        QCOMPARE(result.options.restore.value_or(QStringLiteral("<none>")), restore);
        QCOMPARE(result.options.is_headless(), headless);
        QCOMPARE(result.options.lang.value_or(QStringLiteral("<none>")), lang);
    }

    // -h, --backup and "--rest x" are skipped here, x as a stray word, and are left to the second
    // pass. --list is unknown to this pass, so "--l" can only mean --lang, although the same
    // prefix is ambiguous in the second pass.
    void first_pass_knows_only_the_language_options()
    {
        CommandLineResult result = parse_language_options(QStringLiteral("tavrino"),
                                                          {"-h", "--backup", "--rest", "x", "--l=it_IT", "--choose"});
        QCOMPARE(result.action, Action::Run);
        QCOMPARE(result.options.lang.value(), QStringLiteral("it_IT"));
        QVERIFY(result.options.choose_lang);
        QVERIFY(!result.options.backup);
        QVERIFY(!result.options.restore);

        // --help doesn't hide the missing value here as it does in the second pass: it is just
        // another unknown argument, and the parser goes on to --lang. The message spells out the
        // option's full name.
        result = parse_language_options(QStringLiteral("tavrino"), {"--help", "--lang"});
        QCOMPARE(result.action, Action::Fail);
        QVERIFY(result.text.contains(QStringLiteral("tavrino: error: argument --lang: expected one argument")));
    }

    void minimized_option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("headless");
        QTest::newRow("not given") << QStringList{} << false << false;
        QTest::newRow("given") << QStringList{"--minimized"} << true << false;
        QTest::newRow("prefix") << QStringList{"--min"} << true << false;
        // --minimized stays set, but it neither makes a run headless nor prevents it: --backup
        // alone decides that here.
        QTest::newRow("with --backup, the backup runs") << QStringList{"--minimized", "--backup"} << true << true;
    }

    void minimized_option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, minimized);
        QFETCH(bool, headless);
        const CommandLineResult result = parse_command_line(QStringLiteral("tavrino"), arguments);
        QCOMPARE(result.action, Action::Run);
        QCOMPARE(result.options.minimized, minimized);
        QCOMPARE(result.options.is_headless(), headless);
    }

    // The option is listed, but the usage line keeps to the everyday options;
    // the help ends with where this copy keeps its files.
    void program_name_in_the_usage_line_data()
    {
        // Both kinds of slash separate folders on every platform, so the Windows rows hold on Unix
        // too. The .exe suffix goes whatever its case, only once, and only from the last part of
        // the path; the rest keeps its case, as in TAVRINO.
        QTest::addColumn<QString>("argv0");
        QTest::addColumn<QString>("name");
        QTest::newRow("bare name") << "tavrino" << "tavrino";
        QTest::newRow("Unix path") << "/usr/local/bin/tavrino" << "tavrino";
        QTest::newRow("Windows path") << "C:\\Program Files\\Tavrino\\tavrino.exe" << "tavrino";
        QTest::newRow("mixed separators, upper-case suffix") << "D:/Tools\\TAVRINO.EXE" << "TAVRINO";
        QTest::newRow("only the last .exe goes") << "tavrino.exe.exe" << "tavrino.exe";
        QTest::newRow("an exe in a folder's name stays") << "/opt/x.exe/tavrino" << "tavrino";
    }

    void program_name_in_the_usage_line()
    {
        QFETCH(QString, argv0);
        QFETCH(QString, name);
        QCOMPARE(program_name_for_usage(argv0), name);
        // The parser receives the shortened name, the way a caller has to pass it, and must put it
        // unchanged after "usage: ".
        const CommandLineResult help = parse_command_line(program_name_for_usage(argv0), {"--help"});
        QVERIFY(help.text.startsWith(QStringLiteral("usage: ") + name + QStringLiteral(" [-h] [--backup]")));
    }

    void help_lists_the_minimized_option_and_the_files()
    {
        const CommandLineResult help = parse_command_line(QStringLiteral("tavrino"), {"--help"});
        // Two spaces, the option and padding make 22 characters before each description. Leading
        // and trailing line breaks in the text make sure that the whole line matches.
        QVERIFY(help.text.contains(QStringLiteral("\n  --minimized         Start with the window hidden in the system tray\n")));
        // Section 0 is the text up to the first line break, that is, the usage line.
        QVERIFY(!help.text.section(u'\n', 0, 0).contains(QStringLiteral("--minimized")));
        QVERIFY2(help.text.contains(QStringLiteral("\nSettings and log: ")), qPrintable(help.text));
        // The path ends in the platform's own separator style, so the expected text is converted
        // too. Its line break shows that the folder name ends the line.
        QVERIFY(help.text.contains(QDir::toNativeSeparators(QStringLiteral("/icon_backups\n"))));
    }

    void help_and_error_texts()
    {
        const CommandLineResult help = parse_command_line(QStringLiteral("tavrino"), {"--help"});
        QVERIFY(help.text.startsWith(QStringLiteral(
            "usage: tavrino [-h] [--backup] [--restore FILENAME] [--silent] [--lang LANG] [--choose-lang]\n\nTavrino CLI\n")));
        // These lines include their indent, padding and line break, so a change in the column
        // width or a wrapped description fails here. The line that is missing is printed as the
        // failure message.
        for (const char* line : {"  -h, --help          show this help message and exit\n",
                                 "  --backup            Perform a backup\n",
                                 "  --restore FILENAME  Restore a specific backup or latest\n",
                                 "  --silent            Run without showing the GUI\n",
                                 "  --lang LANG         Set UI language for this session (e.g. en, it_IT)\n",
                                 "  --choose-lang       Show language picker at startup\n"})
            QVERIFY2(help.text.contains(QString::fromUtf8(line)), line);

        // An error text is the usage first and the reason last, in the form "program: error:
        // argument option: reason", ending with a line break.
        const CommandLineResult error = parse_command_line(QStringLiteral("tavrino"), {"--restore"});
        QVERIFY(error.text.startsWith(QStringLiteral("usage: tavrino [-h]")));
        QVERIFY(error.text.endsWith(QStringLiteral("tavrino: error: argument --restore: expected one argument\n")));
    }
};

// Parsing needs no windows, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestOptionParser)
#include "tst_option_parser.moc"
