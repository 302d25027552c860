/*
 * Turns an argument list into a CommandLineResult for the caller to act on, in either of two
 * passes that share one interpreter. Each pass builds an OptionParser from its own option table;
 * interpret() then maps the parse status to help text, an error or filled-in options, and refuses
 * options that have nothing to qualify. Both tables take the language options from the same two
 * helpers, so the passes cannot describe them differently. The full pass translates its help texts
 * while it builds the table, so the language must be installed before that call.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>

#include "core/os/autostart_entry.h"
#include "core/settings/config.h"
#include "core/os/file_locations.h"

namespace tavrino {
namespace {

// The help text is a plain literal, not a translated one, so it reads the same in the pass that
// runs before a language is installed and in the full help.
OptionSpec lang_option()
{
    return {QStringLiteral("lang"), QStringLiteral("LANG"),
            QStringLiteral("Set UI language for this session (e.g. en, it_IT)")};
}

// The empty second field means the option takes no value; interpret() accordingly reads it with
// has_flag(), not value().
OptionSpec choose_lang_option()
{
    return {QStringLiteral("choose-lang"), {}, QStringLiteral("Show language picker at startup")};
}

// Where this copy keeps its files, below the option list of the help.
QString file_locations_text()
{
    const FileLocations& locations = file_locations();
    return QLatin1Char('\n')
           + QCoreApplication::translate("CLI", "Settings and log: %1")
                 .arg(QDir::toNativeSeparators(locations.settings_directory))
           + QLatin1Char('\n')
           + QCoreApplication::translate("CLI", "Backups: %1").arg(QDir::toNativeSeparators(Config::BACKUP_DIR()))
           + QLatin1Char('\n');
}

// Serves both passes, so it asks for every option whichever table the parser was built from. The
// names used here carry no dashes and must match those in the tables.
CommandLineResult interpret(const OptionParser& parser, const QStringList& arguments)
{
    const ParsedOptions parsed = parser.parse(arguments);
    CommandLineResult result;
    // Help and errors return before any option is read, so in those results the options keep their
    // defaults and only the action and text count.
    switch (parsed.status) {
    case ParsedOptions::Status::Help:
        result.action = CommandLineResult::Action::PrintHelp;
        result.text = parser.help_text() + file_locations_text();
        return result;
    case ParsedOptions::Status::Error:
        result.action = CommandLineResult::Action::Fail;
        result.text = parser.error_text(parsed.error);
        return result;
    case ParsedOptions::Status::Ok:
        break;
    }
    CommandLineOptions& options = result.options;
    options.backup = parsed.has_flag(QStringLiteral("backup"));
    options.silent = parsed.has_flag(QStringLiteral("silent"));
    options.minimized = parsed.has_flag(QStringLiteral("minimized"));
    options.choose_lang = parsed.has_flag(QStringLiteral("choose-lang"));
    // An absent option stays nullopt, which is distinct from one given with an empty value. The
    // check for --dry-run below and is_headless() both rely on that difference.
    if (parsed.has_value(QStringLiteral("restore")))
        options.restore = parsed.value(QStringLiteral("restore"));
    if (parsed.has_value(QStringLiteral("lang")))
        options.lang = parsed.value(QStringLiteral("lang"));
    options.list = parsed.has_flag(QStringLiteral("list"));
    options.json = parsed.has_flag(QStringLiteral("json"));
    options.dry_run = parsed.has_flag(QStringLiteral("dry-run"));
    if (parsed.has_value(QStringLiteral("restore-tag")))
        options.restore_tag = parsed.value(QStringLiteral("restore-tag"));
    if (parsed.has_value(QStringLiteral("tag")))
        options.tag = parsed.value(QStringLiteral("tag"));

    // Options that only qualify another: alone they would silently do
    // something else (a --dry-run that restores, a --tag that is dropped).
    const auto misuse = [&](const QString& error) {
        // Changes the result in place and returns a copy. The options already read stay filled in,
        // so a caller must look at the action before using them.
        result.action = CommandLineResult::Action::Fail;
        result.text = parser.error_text(error);
        return result;
    };
    // An empty --restore value does not count as a restore, in line with is_headless() and
    // run_headless(), so adding --dry-run to it is an error. A --restore-tag counts even when its
    // text is empty.
    const bool restoring = (options.restore && !options.restore->isEmpty()) || options.restore_tag;
    if (options.json && !options.list)
        return misuse(QStringLiteral("argument --json: only with --list"));
    // --backup is refused here because run_headless() handles a backup first and returns, so the
    // dry run would never be reached and a backup would be written instead.
    if (options.dry_run && (!restoring || options.backup))
        return misuse(QStringLiteral("argument --dry-run: only with --restore or --restore-tag, without --backup"));
    if (options.tag && !options.backup)
        return misuse(QStringLiteral("argument --tag: only with --backup"));
    return result;
}

} // namespace

// lastIndexOf() gives -1 when a separator is missing, so a bare name starts at 0 and is kept
// whole. For `C:\apps/tavrino.exe` the separators are at 2 and 7, the name starts at 8, and
// dropping the four characters of ".exe" leaves "tavrino".
QString program_name_for_usage(const QString& argv0)
{
    // Both separators: a Windows path may use either.
    QString name = argv0.mid(std::max(argv0.lastIndexOf(u'/'), argv0.lastIndexOf(u'\\')) + 1);
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

CommandLineResult parse_language_options(const QString& program, const QStringList& arguments)
{
    const OptionParser parser(program, QStringLiteral("Tavrino CLI"), {lang_option(), choose_lang_option()}, false);
    return interpret(parser, arguments);
}

CommandLineResult parse_command_line(const QString& program, const QStringList& arguments)
{
    // A new option needs a row here, a field in CommandLineOptions and a line in interpret(). The
    // row built from MINIMIZED_OPTION drops the constant's first two characters, and what remains
    // must be "minimized", the name interpret() asks for.
    const OptionParser parser(
        program, QStringLiteral("Tavrino CLI"),
        {
            {QStringLiteral("backup"), {}, QCoreApplication::translate("CLI", "Perform a backup")},
            {QStringLiteral("restore"), QStringLiteral("FILENAME"),
             QCoreApplication::translate("CLI", "Restore a specific backup or latest")},
            {QStringLiteral("silent"), {}, QCoreApplication::translate("CLI", "Run without showing the GUI")},
            lang_option(),
            choose_lang_option(),
            {QString::fromLatin1(MINIMIZED_OPTION).mid(2), {},
             QCoreApplication::translate("CLI", "Start with the window hidden in the system tray"), false},
            {QStringLiteral("tag"), QStringLiteral("TEXT"),
             QCoreApplication::translate("CLI", "With --backup: the backup's description"), false},
            {QStringLiteral("restore-tag"), QStringLiteral("TAG"),
             QCoreApplication::translate("CLI", "Restore the newest backup whose description is TAG"), false},
            {QStringLiteral("dry-run"), {},
             QCoreApplication::translate("CLI", "With a restore: print what it would do and change nothing"), false},
            {QStringLiteral("list"), {},
             QCoreApplication::translate("CLI", "List the backups, newest first: file, description, resolution, icons"),
             false},
            {QStringLiteral("json"), {}, QCoreApplication::translate("CLI", "With --list: print one JSON array"), false},
        },
        true);
    return interpret(parser, arguments);
}

} // namespace tavrino
