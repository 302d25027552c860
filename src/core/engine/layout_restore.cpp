// IconLayoutManager::restore: moves the icons named in a backup back to
// their saved positions, scaled when the resolution changed and asked to.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>

#include "core/backup/backup_reader.h"
#include "core/engine/desktop_items.h"
#include "core/json/exact_text.h"
#include "core/engine/first_failure.h"
#include "core/engine/icon_layout_manager.h"
#include "core/engine/restore_plan.h"
#include "platform/listview_records.h"
#include "platform/listview_session.h"
#include "platform/win32_constants.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// Raised while a saved position is being packed, which happens inside restore()'s guarded step:
// one bad position ends the loop, its text reaches the log, and the icons moved before it stay
// where they were put.
class PositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The low 16 bits of a scaled coordinate (restore_plan.h decides it), as two's complement.
std::int64_t low16_of_scaled(double saved, double factor)
{
    const double value = scaled_coordinate(saved, factor);
    // Must come before the cast below, because converting NaN or an infinity to an integer is
    // undefined behaviour.
    if (!std::isfinite(value))
        throw PositionError("a scaled position is not a finite number");
    // fmod keeps the sign of its first argument, hence the correction for negative values: -100
    // stays -100, then becomes 65436, which is 0xFF9C, the 16-bit pattern of -100.
    double wrapped = std::fmod(value, 65536.0);  // exact for every double
    if (wrapped < 0)
        wrapped += 65536.0;
    return static_cast<std::int64_t>(wrapped);
}

std::int64_t integer_coordinate(const nlohmann::ordered_json& value)
{
    // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so
    // both kinds turn up in an ordinary backup.
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(value.get<std::uint64_t>());  // wraps; the low bits are kept
    return value.get<std::int64_t>();
}

// What counts as a valid coordinate depends on the scaling. With it active, any JSON number will
// do, since the product is reduced to an integer anyway. Without it only integers pass, so 10.5 is
// refused, and so is 10.0, which the parser stores as floating point.
std::intptr_t packed_position(const std::string& name, const nlohmann::ordered_json& position,
                              const RestoreScaling& scaling)
{
    // The size is checked before indexing, since reading past the end of a const JSON array is
    // undefined.
    if (!position.is_array() || position.size() != 2)
        throw PositionError("the position of '" + name + "' is not a pair of coordinates");
    const auto& x = position[0];
    const auto& y = position[1];
    if (scaling.active) {
        if (!x.is_number() || !y.is_number())
            throw PositionError("the position of '" + name + "' is not a pair of numbers");
        return platform::pack_item_position(low16_of_scaled(x.get<double>(), scaling.sx),
                                            low16_of_scaled(y.get<double>(), scaling.sy));
    }
    if (!x.is_number_integer() || !y.is_number_integer())
        throw PositionError("the position of '" + name + "' is not a pair of integers");
    return platform::pack_item_position(integer_coordinate(x), integer_coordinate(y));
}

// Never refuses a backup over its description: a missing one reads "N/A", and a value that is not
// a string is shown as its JSON text, so null gives "null" and the number 5 gives "5".
QString description_text(const nlohmann::ordered_json& document)
{
    const auto found = document.find("description");
    if (found == document.end())
        return QStringLiteral("N/A");
    if (found->is_string())
        return text_from_utf8(found->get_ref<const std::string&>());
    return QString::fromStdString(found->dump());
}

} // namespace

std::optional<QString> IconLayoutManager::backup_to_restore(const QString& filename,
                                                           const LogCallback& log_callback) const
{
    std::optional<QString> path;
    if (filename.isEmpty())
        path = store_.get_latest_backup_path();
    else
        path = QDir::isAbsolutePath(filename) ? filename : store_.path_of(filename);
    // An empty store and a named file that does not exist end here alike, with the same message.
    if (!path || !QFileInfo::exists(*path)) {
        if (log_callback)
            log_callback(QCoreApplication::translate("IconLayoutManager", "✗ Error: Backup file not found."));
        return std::nullopt;
    }
    return path;
}

// Has three outcomes: a document whose "icons" is certain to be an object, nothing after a line in
// the log, or a thrown BackupEncodingError. Both callers call it outside their own exception
// handling, so that error passes through them to whoever asked for the restore.
std::optional<nlohmann::ordered_json> IconLayoutManager::read_backup_to_restore(const QString& path,
                                                                              const LogCallback& log_callback) const
{
    const auto log = [&](const QString& message) {
        if (log_callback)
            log_callback(message);
    };
    auto read = read_backup(path);
    if (const auto* failure = std::get_if<BackupReadError>(&read)) {
        switch (failure->kind) {
        case BackupReadError::Kind::Encoding:
            throw BackupEncodingError(failure->message.toStdString());
        case BackupReadError::Kind::Syntax:
        case BackupReadError::Kind::Structure:
            log(QCoreApplication::translate("IconLayoutManager", "✗ Error: Invalid backup file format: %1").arg(failure->message));
            break;
        default:
            log(QCoreApplication::translate("IconLayoutManager", "✗ Error reading backup file (I/O): %1").arg(failure->message));
        }
        return std::nullopt;
    }
    nlohmann::ordered_json& document = std::get<nlohmann::ordered_json>(read);
    // The order of the tests matters: operator[] on a document that is not const would insert a
    // missing "icons" as null, so contains() has to come first. The callers index "icons" through
    // a const document without asking again, which is defined only because of this check.
    if (!document.is_object() || !document.contains("icons") || !document["icons"].is_object()) {
        log(QCoreApplication::translate("IconLayoutManager",
                                        "✗ Error: Invalid backup structure (missing 'icons' dictionary)."));
        return std::nullopt;
    }
    // The name is a reference into the variant, so without the move the whole document would be
    // copied.
    return std::move(document);
}

// The saved resolution is taken from the backup's file name, not from the display metadata inside
// it, so renaming a backup can change how it is scaled. It expects the bare file name, without
// directories.
RestoreScaling IconLayoutManager::scaling_for(const QString& name, bool enable_scaling,
                                              const std::optional<DisplayRecord>& displays) const
{
    return restore_scaling(parse_backup_filename(name).resolution, displays_now(displays).primary_resolution_text(),
                           enable_scaling);
}

std::optional<RestoreOutlook> IconLayoutManager::restore_outlook(const LogCallback& log_callback,
                                                                 const QString& filename, bool enable_scaling,
                                                                 const std::optional<DisplayRecord>& displays) const
{
    const std::optional<QString> path = backup_to_restore(filename, log_callback);
    if (!path)
        return std::nullopt;
    const std::optional<nlohmann::ordered_json> document = read_backup_to_restore(*path, log_callback);
    if (!document)
        return std::nullopt;
    RestoreOutlook outlook;
    outlook.file = QFileInfo(*path).fileName();
    // The backup has already been read by now, so a bad file is reported without querying the
    // desktop. Only the desktop reading is guarded here.
    try {
        read_desktop_into(outlook.desktop, log_callback);
    } catch (const std::exception& failure) {
        if (log_callback)
            log_callback(QCoreApplication::translate("IconLayoutManager", "✗ Error reading the desktop: %1")
                             .arg(QString::fromUtf8(failure.what())));
        return std::nullopt;
    }
    // Uses the same scaling_for() as restore(), so the forecast and the real move start from the
    // same factors.
    outlook.plan = plan_restore((*document)["icons"], outlook.desktop,
                                scaling_for(outlook.file, enable_scaling, displays));
    return outlook;
}

// Everything up to the scaling is worked out before the shell is sent anything, so an unusable
// backup leaves the desktop untouched. From there on failures are collected rather than thrown,
// the closing steps run, and the first failure decides the result. A failed move still returns the
// backup's display metadata; a backup that could not be read returns an empty result.
RestoreResult IconLayoutManager::restore(const LogCallback& log_callback, const QString& filename,
                                         const ProgressCallback& progress_callback, bool enable_scaling,
                                         const std::optional<DisplayRecord>& displays) const
{
    const auto log = [&](const QString& message) {
        if (log_callback)
            log_callback(message);
    };
    const auto progress = [&](int percent) {
        if (progress_callback)
            progress_callback(percent);
    };

    const std::optional<QString> path = backup_to_restore(filename, log_callback);
    if (!path)
        return {};

    const QString name = QFileInfo(*path).fileName();
    const ParsedBackupName parsed = parse_backup_filename(name);
    log(QCoreApplication::translate("IconLayoutManager", "Attempting to restore from backup: '%1'").arg(name));
    log(QCoreApplication::translate("IconLayoutManager", "Saved Resolution (from filename): %1").arg(parsed.resolution));

    const std::optional<nlohmann::ordered_json> read = read_backup_to_restore(*path, log_callback);
    if (!read)
        return {};
    const nlohmann::ordered_json& document = *read;
    const nlohmann::ordered_json& saved_icons = document["icons"];
    RestoreResult result;
    // A missing entry and an explicit null are treated alike: the result carries no metadata.
    const auto metadata = document.find("display_metadata");
    if (metadata != document.end() && !metadata->is_null())
        result.display_metadata = DisplayRecord::from_json(*metadata);

    log(QCoreApplication::translate("IconLayoutManager", "Restoring layout (saved: %1)").arg(parsed.readable_date));
    log(QCoreApplication::translate("IconLayoutManager", "  Description: %1").arg(description_text(document)));

    const RestoreScaling scaling = scaling_for(name, enable_scaling, displays);
    // The mismatch warning is given only when scaling was not asked for. Scaling that was asked
    // for but is not active logs nothing here.
    if (!enable_scaling) {
        if (scaling.resolutions_differ)
            log(QCoreApplication::translate("IconLayoutManager", "⚠ Warning: Resolution mismatch!"));
    } else if (scaling.active) {
        log(QCoreApplication::translate("IconLayoutManager", "✓ Adaptive Scaling enabled: X=%1, Y=%2")
                .arg(QString::number(scaling.sx, 'f', 3), QString::number(scaling.sy, 'f', 3)));
    }

    FirstFailure failure;
    // Starts from the handle held so far, so the closing steps below have a window to address even
    // when live_listview() throws.
    platform::WindowHandle list = hwnd_listview_.load();
    std::optional<platform::ListViewSession> session;
    int moved = 0;
    int skipped = 0;
    failure.attempt([&] {
        list = live_listview(log_callback);
        shell_.send_message(list, win32::WM_SETREDRAW, 0, 0);
        session.emplace(shell_, hwnd_listview_);
        // Reading the names fills the first half of the progress: index 5 of 20 gives 5 / 40 *
        // 100, reported as 12.
        const QHash<QString, int> live = read_item_indexes(*session, [&](int index, int count) {
            progress(static_cast<int>(static_cast<double>(index) / (2.0 * count) * 100));
        });

        const auto total = static_cast<double>(saved_icons.size());
        int position_index = 0;
        for (const auto& [key, position] : saved_icons.items()) {
            // Moving fills the second half: entry 3 of 8 gives 50 + 18 = 68. An empty backup never
            // enters the loop, so there is no division by zero. The index rises before the lookup,
            // so skipped icons count as progress too.
            progress(50 + static_cast<int>(position_index / total * 50));
            ++position_index;
            const auto item = live.constFind(text_from_utf8(key));
            // An icon no longer on the desktop is passed over before its position is examined, so
            // a malformed position stops the restore only if its icon is present.
            if (item == live.constEnd()) {
                ++skipped;
                continue;
            }
            // The position is packed while the arguments are evaluated, so when it throws no
            // message goes out for this icon and it is not counted as moved.
            shell_.send_message(list, win32::LVM_SETITEMPOSITION, static_cast<std::uintptr_t>(*item),
                                packed_position(key, position, scaling));
            ++moved;
        }
    });
    // Redrawing comes back on every path, before the process resources go;
    // a failure of these closing calls fails the restore like any other.
    failure.attempt([&] { shell_.send_message(list, win32::WM_SETREDRAW, 1, 0); });
    // An attempt of its own, so it runs even if the message before it threw; the text kept is
    // still that of the earliest failure.
    failure.attempt([&] { shell_.invalidate_rect(list, true); });
    session.reset();
    if (failure) {
        log(QCoreApplication::translate("IconLayoutManager", "✗ Error restoring: %1").arg(failure.text()));
        // Nothing is rolled back: icons moved before the failure keep their new places.
        return result;
    }
    log(QCoreApplication::translate("IconLayoutManager", "✓ Restored %n icon(s)", nullptr, moved));
    if (skipped > 0)
        log(QCoreApplication::translate("IconLayoutManager", "⚠ Skipped %n icon(s) (not found on desktop)", nullptr,
                                        skipped));
    // Reaches 100 only on success, as the loop's last report stays below it.
    progress(100);
    result.success = true;
    return result;
}

} // namespace tavrino
