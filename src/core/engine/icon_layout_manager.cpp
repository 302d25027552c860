/*
 * Reads the desktop's icons from the shell and writes them to backup files. Construction finds the
 * list view and prepares the backup directory, or throws. A save takes a display record, reserves
 * a file name from its resolution and the clock, scans the items, writes the document and then
 * prunes old backups. A layout already in memory takes the same route without the scan. The
 * list-view handle is shared by all reads and is replaced when the shell has restarted, which is
 * why const methods may update it.
 */
#include "core/engine/icon_layout_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <filesystem>

#include "core/backup/backup_file.h"
#include "core/settings/config.h"
#include "core/engine/desktop_items.h"
#include "platform/desktop_listview_locator.h"
#include "platform/listview_session.h"
#include "platform/shell_error.h"
#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

// Longer than one second, so a running clock is sure to reach the next second before the wait
// ends. At 50 ms a poll this allows 22 polls.
constexpr int kSameSecondWaitMs = 1100;
constexpr int kSameSecondPollMs = 50;

void create_backup_directory(const QString& directory)
{
    // The parent (the application directory) must exist; only the last level is made.
    const std::filesystem::path path = directory.toStdU16String();
    std::error_code code;
    if (std::filesystem::is_directory(path, code))
        return;
    // create_directory can return false without setting an error code, so both results are tested
    // and a reason is supplied for that case.
    if (!std::filesystem::create_directory(path, code) || code) {
        const std::string reason = code ? code.message() : std::string("File exists");
        throw EngineCreationError("Cannot create the backup directory '" + directory.toStdString() + "': " + reason);
    }
}

} // namespace

// store_ reads the member environment_, since the parameter has been moved from by then. This
// needs environment_ to be declared before store_ in the class.
IconLayoutManager::IconLayoutManager(platform::ShellApi& shell, EngineEnvironment environment)
    : shell_(shell),
      environment_(std::move(environment)),
      store_(environment_.backup_dir.isEmpty() ? Config::BACKUP_DIR() : environment_.backup_dir)
{
    // The list view is looked for before the directory is made, so a failed lookup leaves nothing
    // behind on disk.
    hwnd_listview_ = platform::find_desktop_listview(shell_);
    if (hwnd_listview_.load() == 0) {
        throw EngineCreationError(
            QCoreApplication::translate("IconLayoutManager",
                                        "Unable to find desktop ListView control. Make sure desktop icons are visible.")
                .toStdString());
    }
    create_backup_directory(store_.directory());
}

// A record handed in by the caller wins over the environment's source. With neither, the result is
// a record of no screens, where -1 stands for no primary.
DisplayRecord IconLayoutManager::displays_now(const std::optional<DisplayRecord>& handed) const
{
    if (handed)
        return *handed;
    return environment_.displays ? environment_.displays() : DisplayRecord::of_screens({}, -1);
}

// Run before each session is opened, because a restarted shell creates new windows and the stored
// handle no longer refers to the list.
platform::WindowHandle IconLayoutManager::live_listview(const LogCallback& log_callback) const
{
    const platform::ListViewLookup lookup = platform::refresh_desktop_listview(shell_, hwnd_listview_.load());
    if (!lookup.found_again)
        return lookup.handle;
    // Stored before the note is sent, so later reads start from the new handle and do not announce
    // the same restart again.
    hwnd_listview_.store(lookup.handle);
    const QString note = QCoreApplication::translate("IconLayoutManager",
                                                     "ℹ The desktop was found again after a restart of the shell.");
    get_logger().info(note);
    if (log_callback)
        log_callback(note);
    return lookup.handle;
}

std::optional<QString> IconLayoutManager::free_backup_name(const QString& resolution,
                                                          const LogCallback& log_callback) const
{
    const auto name_at = [&resolution](const QDateTime& time) {
        // The time fields are zero-padded, so a save at 14:07:09 ends in "_140709.json" and names
        // of one resolution sort in time order.
        return QStringLiteral("%1_%2_%3.json")
            .arg(resolution, time.toString(QStringLiteral("yyyyMMdd")), time.toString(QStringLiteral("HHmmss")));
    };
    // Two saves in one second would share a name: the later one waits for the
    // next second instead of replacing the earlier backup.
    const auto taken = [this](const QString& name) {
        const QFileInfo entry(store_.path_of(name));
        return entry.exists() && !entry.isSymLink();
    };
    QString filename = name_at(now());
    // The name is rebuilt from the clock after each pause. A clock that stands still yields the
    // same name each time, and the limit then ends the loop.
    for (int waited_ms = 0; taken(filename) && waited_ms < kSameSecondWaitMs; waited_ms += kSameSecondPollMs) {
        QThread::msleep(kSameSecondPollMs);
        filename = name_at(now());
    }
    // Tested again because the loop also ends when time runs out. The name is not locked, so it is
    // free only as of this check.
    if (taken(filename)) {
        if (log_callback)
            log_callback(QCoreApplication::translate("IconLayoutManager",
                                                     "✗ Error saving: a backup named '%1' already exists.")
                             .arg(filename));
        return std::nullopt;
    }
    return filename;
}

// Saves icons that were read earlier, together with the displays they belong to, so the shell is
// not consulted. Returns the new file's name, or nothing after logging why the name or the write
// failed.
std::optional<QString> IconLayoutManager::save_layout(const IconMap& icons, const DisplayRecord& displays,
                                                      const QString& description, int max_backup_count,
                                                      const LogCallback& log_callback) const
{
    const auto filename = free_backup_name(displays.primary_resolution_text(), log_callback);
    if (!filename)
        return std::nullopt;
    const auto document = make_backup_document(format_backup_timestamp(now()), description, displays.to_json(), icons);
    QString io_error;
    if (!write_backup_document(store_.path_of(*filename), document, &io_error)) {
        if (log_callback)
            log_callback(QCoreApplication::translate("IconLayoutManager", "✗ Error saving (I/O): %1").arg(io_error));
        return std::nullopt;
    }
    // Pruning follows a successful write, so a failed save removes no older backup. The new file's
    // name is passed along to identify the one just written.
    store_.cleanup_old_backups(max_backup_count, log_callback, *filename);
    return filename;
}

QDateTime IconLayoutManager::now() const
{
    return environment_.clock ? environment_.clock() : QDateTime::currentDateTime();
}

// Fills the caller's map and does not return one, so the items read before an exception remain
// available to the caller.
void IconLayoutManager::read_desktop_into(IconMap& icons, const LogCallback& log_callback) const
{
    platform::ListViewSession session(shell_, live_listview(log_callback));
    const int count = session.item_count();
    icons.reserve(count);
    for (int index = 0; index < count; ++index)
        read_item_into(session, index, icons);
}

// Never reports a failure through its result: the map may be empty or partial, and the cause is
// found only in the application log.
IconMap IconLayoutManager::get_current_icon_positions() const
{
    IconMap icons;  // what was read before a failure is kept
    try {
        read_desktop_into(icons, {});
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Error reading current icon positions: ") + QString::fromUtf8(failure.what()));
    }
    return icons;
}

bool IconLayoutManager::save(const LogCallback& log_callback, const ProgressCallback& progress_callback,
                             const QString& description, int max_backup_count,
                             const std::optional<DisplayRecord>& displays) const
{
    const auto log = [&](const QString& message) {
        if (log_callback)
            log_callback(message);
    };
    const DisplayRecord record = displays_now(displays);
    const QString resolution = record.primary_resolution_text();
    // Settled before the scan, so a name conflict costs no shell reads. The timestamp inside the
    // document is taken after the scan and can be a little later than the time in the name.
    const auto free_name = free_backup_name(resolution, log_callback);
    if (!free_name)
        return false;
    const QString& filename = *free_name;

    std::optional<platform::ListViewSession> session;
    bool saved = false;
    // An exception during the scan skips the write, so unlike get_current_icon_positions a save
    // does not store a partial layout.
    try {
        session.emplace(shell_, live_listview(log_callback));
        const int count = session->item_count();
        log(QCoreApplication::translate("IconLayoutManager", "Monitor Resolution: %1").arg(resolution));
        log(QCoreApplication::translate("IconLayoutManager", "Found %n icon(s). Starting scan...", nullptr, count));

        IconMap icons;
        for (int index = 0; index < count; ++index) {
            // Reported before the item is read: with 4 icons the values are 0, 25, 50 and 75. An
            // empty desktop skips the loop, so there is no division by zero.
            if (progress_callback)
                progress_callback(static_cast<int>(static_cast<double>(index) / count * 100));
            read_item_into(*session, index, icons);
        }

        const auto document = make_backup_document(format_backup_timestamp(now()), description, record.to_json(), icons);
        QString io_error;
        if (!write_backup_document(store_.path_of(filename), document, &io_error)) {
            log(QCoreApplication::translate("IconLayoutManager", "✗ Error saving (I/O): %1").arg(io_error));
        } else {
            log(QCoreApplication::translate("IconLayoutManager", "✓ Saved %n icon(s) to backup file '%1'", nullptr,
                                            icons.size())
                    .arg(filename));
            if (!description.isEmpty())
                log(QCoreApplication::translate("IconLayoutManager", "  (Description: %1)").arg(description));
            store_.cleanup_old_backups(max_backup_count, log_callback, filename);
            // 100 is sent only once the file is written and the cleanup has run, so a failed save
            // never reports completion.
            if (progress_callback)
                progress_callback(100);
            saved = true;
        }
    } catch (const std::exception& failure) {
        log(QCoreApplication::translate("IconLayoutManager", "✗ Error saving: %1").arg(QString::fromUtf8(failure.what())));
    }
    session.reset();
    return saved;
}

} // namespace tavrino
