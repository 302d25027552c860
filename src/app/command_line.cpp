#include "app/command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>

#include "core/os/autostart_entry.h"
#include "core/settings/config.h"
#include "core/os/file_locations.h"

namespace tavrino {
namespace {

OptionSpec lang_option()
{
    return {QStringLiteral("lang"), QStringLiteral("LANG"),
            QStringLiteral("Set UI language for this session (e.g. en, it_IT)")};
}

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

CommandLineResult interpret(const OptionParser& parser, const QStringList& arguments)
{
    const ParsedOptions parsed = parser.parse(arguments);
    CommandLineResult result;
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
    if (parsed.has_value(QStringLiteral("restore")))
        options.restore = parsed.value(QStringLiteral("restore"));
    if (parsed.has_value(QStringLiteral("lang")))
        options.lang = parsed.value(QStringLiteral("lang"));
    return result;
}

} // namespace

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
        },
        true);
    return interpret(parser, arguments);
}

} // namespace tavrino
