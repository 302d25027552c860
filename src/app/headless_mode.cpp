/*
 * Carries out one command-line operation and turns its outcome into an exit status: 0 when it
 * worked, 1 when it failed. run_headless builds the engine first, then tries backup, restore and
 * list in that order and returns from the first that applies. Both ways of naming a backup, by
 * file or by tag, end in one file name, which goes to either the real restore or the dry run. The
 * engine reports progress through print_silent on standard output, while the text of a caught
 * exception goes to standard error.
 */
#include "app/headless_mode.h"

#include <QCoreApplication>

#include "app/console_output.h"
#include "app/script_output.h"
#include "core/backup/backup_listing.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/engine/icon_layout_manager.h"
#include "core/settings/settings_keys.h"

namespace tavrino {
namespace {

// Lines of the engine name backups and quote their descriptions: a control
// character in them reaches the terminal as \xNN, never as itself.
void print_silent(const QString& message)
{
    // The line break is added after the escaping, because console_safe would escape it too; a
    // break inside the message therefore cannot start a second line.
    write_console(stdout, QCoreApplication::translate("CLI", "[SILENT]") + QLatin1Char(' ') + console_safe(message)
                              + QLatin1Char('\n'));
}

int run_backup(const IconLayoutManager& engine, const QSettings& settings, const DisplayRecord& displays,
               const std::optional<QString>& tag)
{
    write_console(stdout, QCoreApplication::translate("CLI", "Starting silent backup...") + QLatin1Char('\n'));
    // A tag of nothing but spaces counts as no tag and gets the default description; "  Work " is
    // saved as "Work".
    const QString description = tag && !tag->trimmed().isEmpty()
                                    ? tag->trimmed()
                                    : QCoreApplication::translate("CLI", "Silent CLI Backup");
    const bool saved = engine.save(print_silent, {}, description,
                                   read_int_setting(settings, SettingsKeys::CLEANUP_LIMIT), displays);
    return saved ? 0 : 1;
}

// The backup a restore names: "latest" (any case) is the newest.
std::optional<QString> backup_named(const IconLayoutManager& engine, const QString& requested)
{
    // Any other name is handed on as typed, without a check here that such a backup exists.
    if (requested.compare(QLatin1String("latest"), Qt::CaseInsensitive) != 0)
        return requested;
    const auto latest = engine.get_latest_backup_filename();
    if (!latest)
        write_console(stdout, QCoreApplication::translate("CLI", "Error: No backup files found for latest restore.")
                                  + QLatin1Char('\n'));
    return latest;
}

int run_restore(const IconLayoutManager& engine, const QSettings& settings, const QString& filename,
                const DisplayRecord& displays)
{
    const bool scaling = read_bool_setting(settings, SettingsKeys::ADAPTIVE_SCALING_ENABLED);
    write_console(stdout, QCoreApplication::translate("CLI", "Starting silent restore from: %1").arg(console_safe(filename))
                              + QLatin1Char('\n'));
    try {
        // Failure comes by two routes, the result's success flag and BackupEncodingError, and both
        // must end in status 1 for scripts.
        return engine.restore(print_silent, filename, {}, scaling, displays).success ? 0 : 1;
    } catch (const BackupEncodingError& failure) {
        write_console(stderr, QString::fromUtf8(failure.what()) + QLatin1Char('\n'));
        return 1;
    }
}

// What the restore would do, by the same plan the preview shows; nothing moves.
int run_dry_run(const IconLayoutManager& engine, const QSettings& settings, const QString& filename,
                const DisplayRecord& displays)
{
    const bool scaling = read_bool_setting(settings, SettingsKeys::ADAPTIVE_SCALING_ENABLED);
    try {
        const auto outlook = engine.restore_outlook(print_silent, filename, scaling, displays);
        if (!outlook)
            return 1;
        write_console(stdout, restore_outlook_text(*outlook));
        return 0;
    } catch (const BackupEncodingError& failure) {
        write_console(stderr, QString::fromUtf8(failure.what()) + QLatin1Char('\n'));
        return 1;
    }
}

// Prints without the [SILENT] prefix of print_silent, so that the JSON stays parseable. An empty
// list still returns 0.
int run_list(const IconLayoutManager& engine, bool json)
{
    const std::vector<BackupListing> listings = list_backups(engine.store());
    if (json)
        write_console(stdout, QString::fromStdString(backup_list_json(listings)));
    else
        write_console(stdout, backup_list_text(listings));
    return 0;
}

} // namespace

int run_headless(const CommandLineOptions& options, const QSettings& settings, platform::ShellApi& shell,
                 const DisplayRecord& displays)
{
    // The optional lets the constructor run inside the try block while the engine lives on for the
    // operations below.
    std::optional<IconLayoutManager> engine;
    try {
        engine.emplace(shell);
    } catch (const std::exception& failure) {
        write_console(stderr, QString::fromUtf8(failure.what()) + QLatin1Char('\n'));
        return 1;
    }
    if (options.backup)
        return run_backup(*engine, settings, displays, options.tag);
    std::optional<QString> restore;
    // A non-empty --restore wins over --restore-tag; an empty one falls through, so --restore=
    // with --restore-tag Work restores by the tag.
    if (options.restore && !options.restore->isEmpty()) {
        restore = backup_named(*engine, *options.restore);
        if (!restore)
            return 1;
    } else if (options.restore_tag) {
        restore = newest_backup_tagged(list_backups(engine->store()), *options.restore_tag);
        if (!restore) {
            write_console(stdout, QCoreApplication::translate("CLI", "Error: No backup has the description '%1'.")
                                          .arg(console_safe(*options.restore_tag))
                                      + QLatin1Char('\n'));
            return 1;
        }
    }
    // dry_run counts only once a backup has been named. A restore also comes before --list, which
    // is then not carried out.
    if (restore)
        return options.dry_run ? run_dry_run(*engine, settings, *restore, displays)
                               : run_restore(*engine, settings, *restore, displays);
    if (options.list)
        return run_list(*engine, options.json);
    return 0;  // --silent alone
}

} // namespace tavrino
