#include "app/headless_mode.h"

#include <QCoreApplication>

#include "app/console_output.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/engine/icon_layout_manager.h"
#include "core/settings/settings_keys.h"

namespace tavrino {
namespace {

void print_silent(const QString& message)
{
    write_console(stdout, QCoreApplication::translate("CLI", "[SILENT]") + QLatin1Char(' ') + message + QLatin1Char('\n'));
}

int run_backup(const IconLayoutManager& engine, const QSettings& settings, const DisplayRecord& displays)
{
    write_console(stdout, QCoreApplication::translate("CLI", "Starting silent backup...") + QLatin1Char('\n'));
    const bool saved = engine.save(print_silent, {}, QCoreApplication::translate("CLI", "Silent CLI Backup"),
                                   read_int_setting(settings, SettingsKeys::CLEANUP_LIMIT), displays);
    return saved ? 0 : 1;
}

int run_restore(const IconLayoutManager& engine, const QSettings& settings, const QString& requested,
                const DisplayRecord& displays)
{
    const bool scaling = read_bool_setting(settings, SettingsKeys::ADAPTIVE_SCALING_ENABLED);
    QString filename = requested;
    if (requested.compare(QLatin1String("latest"), Qt::CaseInsensitive) == 0) {
        const auto latest = engine.get_latest_backup_filename();
        if (!latest) {
            write_console(stdout, QCoreApplication::translate("CLI", "Error: No backup files found for latest restore.")
                                      + QLatin1Char('\n'));
            return 1;
        }
        filename = *latest;
    }
    write_console(stdout, QCoreApplication::translate("CLI", "Starting silent restore from: %1").arg(filename)
                              + QLatin1Char('\n'));
    try {
        return engine.restore(print_silent, filename, {}, scaling, displays).success ? 0 : 1;
    } catch (const BackupEncodingError& failure) {
        write_console(stderr, QString::fromUtf8(failure.what()) + QLatin1Char('\n'));
        return 1;
    }
}

} // namespace

int run_headless(const CommandLineOptions& options, const QSettings& settings, platform::ShellApi& shell,
                 const DisplayRecord& displays)
{
    std::optional<IconLayoutManager> engine;
    try {
        engine.emplace(shell);
    } catch (const std::exception& failure) {
        write_console(stderr, QString::fromUtf8(failure.what()) + QLatin1Char('\n'));
        return 1;
    }
    if (options.backup)
        return run_backup(*engine, settings, displays);
    if (options.restore && !options.restore->isEmpty())
        return run_restore(*engine, settings, *options.restore, displays);
    return 0;  // --silent alone
}

} // namespace tavrino
