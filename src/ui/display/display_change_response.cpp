/*
 * Reacts to a changed set of displays by saving the layout being left and then offering or
 * restoring the newest backup made on the new set. The monitor's first signal makes the keeper
 * hold the layout it knows; its settled signal leads to the response, after which the keeper is
 * released. Between changes a timer refreshes the keeper while no operation runs and the icons are
 * not hidden. The stored setting decides the mode and is read afresh each time.
 */
#include "ui/display/display_change_response.h"

#include <QCoreApplication>

#include "ui/display/display_change_monitor.h"
#include "core/display/display_configuration.h"
#include "core/display/layout_for_display.h"
#include "core/display/layout_keeper.h"
#include "core/settings/settings_keys.h"
#include "core/engine/desktop_visibility.h"
#include "ui/main_window/operation_slot.h"
#include "ui/tray/tray_presence.h"

namespace tavrino {
namespace {

QString describe(const DisplayRecord& metadata)
{
    const auto configuration = display_configuration_of(metadata);
    return configuration ? configuration->describe()
                         : QCoreApplication::translate("DisplayChangeResponse", "unknown displays");
}

} // namespace

DisplayChangeMode display_change_mode_from(const QString& stored)
{
    if (stored == QLatin1String("ask"))
        return DisplayChangeMode::Ask;
    if (stored == QLatin1String("auto"))
        return DisplayChangeMode::Automatically;
    // Any other text, including an empty or misspelt value, turns the feature off, so icons are
    // never moved because of a setting that was not understood. The comparison minds case: "Auto"
    // means off.
    return DisplayChangeMode::Off;
}

QString display_change_mode_name(DisplayChangeMode mode)
{
    switch (mode) {
    case DisplayChangeMode::Ask:
        return QStringLiteral("ask");
    case DisplayChangeMode::Automatically:
        return QStringLiteral("auto");
    case DisplayChangeMode::Off:
        break;
    }
    return QStringLiteral("off");
}

DisplayChangeResponse::DisplayChangeResponse(DisplayChangeHost host, int settle_ms, int refresh_ms)
    : host_(std::move(host))
{
    // The monitor reads the displays as it is built, so later changes are measured against the
    // state at this moment.
    monitor_ = std::make_unique<DisplayChangeMonitor>(host_.displays, settle_ms);
    keeper_ = std::make_unique<LayoutKeeper>(host_.engine, host_.displays);
    connect(monitor_.get(), &DisplayChangeMonitor::change_noticed, this, &DisplayChangeResponse::on_change_noticed);
    connect(monitor_.get(), &DisplayChangeMonitor::configuration_changed, this,
            &DisplayChangeResponse::on_configuration_changed);
    // Screens are watched in every mode, Off included, so the monitor's baseline is up to date
    // when the feature is turned on later. The signals are connected first so that none is missed.
    monitor_->watch_screens();

    refresh_timer_.setInterval(refresh_ms);
    connect(&refresh_timer_, &QTimer::timeout, this, &DisplayChangeResponse::refresh_when_idle);
    if (mode() != DisplayChangeMode::Off) {
        refresh_timer_.start();
        // The timer first fires after a full interval; reading now means that a change before then
        // already finds a layout to keep.
        refresh_when_idle();
    }
}

// The keeper waits for a read still running before the engine can go.
DisplayChangeResponse::~DisplayChangeResponse() = default;

DisplayChangeMode DisplayChangeResponse::mode() const
{
    return display_change_mode_from(read_text_setting(host_.settings, SettingsKeys::RESTORE_ON_DISPLAY_CHANGE));
}

void DisplayChangeResponse::set_mode(DisplayChangeMode mode)
{
    // Stored before anything else, because refresh_when_idle asks mode(), which reads the setting.
    // With the old value still there, switching on from Off would skip the first refresh.
    host_.settings.setValue(QLatin1String(SettingsKeys::RESTORE_ON_DISPLAY_CHANGE), display_change_mode_name(mode));
    if (mode == DisplayChangeMode::Off) {
        refresh_timer_.stop();
        // An offer made earlier must not be opened once the feature is off.
        offered_.reset();
        return;
    }
    if (!refresh_timer_.isActive())
        refresh_timer_.start();
    refresh_when_idle();
}

bool DisplayChangeResponse::icons_hidden() const
{
    // Only a state known to be false counts as hidden; an unknown state does not block refreshing
    // or restoring.
    return host_.visibility.get_current_visibility_state() == std::optional<bool>(false);
}

void DisplayChangeResponse::refresh_when_idle()
{
    // While an operation runs, the icons may be halfway through a move, and a layout read then
    // would be neither the old nor the new one.
    if (mode() == DisplayChangeMode::Off || host_.slot.busy() || icons_hidden())
        return;
    keeper_->refresh();
}

void DisplayChangeResponse::after_operation()
{
    // While the keeper is held, its layout is the one from before a display change, and that must
    // survive until the change has been handled.
    if (!keeper_->held())
        refresh_when_idle();
}

void DisplayChangeResponse::on_change_noticed()
{
    // From now until the change is dealt with, what is read may already be
    // the shell's rearrangement: the layout known before it stays.
    if (mode() != DisplayChangeMode::Off)
        keeper_->hold();
}

void DisplayChangeResponse::on_configuration_changed(const DisplayRecord& before,
                                                     const DisplayRecord& after)
{
    // Read once, so the whole response follows one mode even if the setting changes meanwhile.
    const DisplayChangeMode current = mode();
    if (current != DisplayChangeMode::Off) {
        // An exception must not leave a slot and pass into Qt's event loop. Catching it here also
        // lets the release below take place.
        try {
            respond(before, after, current);
        } catch (const std::exception& failure) {
            host_.log(QCoreApplication::translate("DisplayChangeResponse", "✗ Error handling the display change: %1")
                            .arg(QString::fromUtf8(failure.what())));
        }
    }
    // Done in Off mode too, since the mode may have been switched off after the hold began.
    keeper_->release();
    // If an operation is running, which may be a restore just started, the refresh is left to
    // after_operation or the timer.
    if (!host_.slot.busy())
        refresh_when_idle();
}

// Order matters here: the old layout is saved before anything can move icons. Going from two
// monitors to one, the two-monitor layout is stored first, then the newest backup made on the
// single monitor is looked up and, depending on the mode, offered or restored. Each early return
// logs why nothing was restored, and by then the old layout has been dealt with.
void DisplayChangeResponse::respond(const DisplayRecord& before, const DisplayRecord& after,
                                    DisplayChangeMode mode)
{
    host_.log(QCoreApplication::translate("DisplayChangeResponse", "ℹ Displays changed: %1 → %2")
                    .arg(describe(before), describe(after)));
    // Kept also while an operation runs: the layout known is from before the change.
    keep_layout_being_left(before);
    if (host_.slot.busy()) {
        host_.log(QCoreApplication::translate("DisplayChangeResponse",
                                                "⚠ Display change not acted on: another operation is still running."));
        return;
    }

    const auto configuration = display_configuration_of(after);
    // Without a configuration there is nothing to look up, so that case joins the one where no
    // backup matches.
    const auto match = configuration ? newest_backup_for(host_.engine.store(), *configuration) : std::nullopt;
    if (!match) {
        host_.log(QCoreApplication::translate("DisplayChangeResponse", "ℹ No backup was saved on these displays (%1).")
                        .arg(describe(after)));
        return;
    }
    if (icons_hidden()) {
        host_.log(QCoreApplication::translate("DisplayChangeResponse",
                                                "⚠ Layout '%1' for these displays not restored: the desktop icons are hidden.")
                        .arg(*match));
        return;
    }
    const QString title = QCoreApplication::translate("DisplayChangeResponse", "Displays Changed");
    // Asking restores nothing by itself: the name is remembered and open_offer acts on it later. A
    // newer offer replaces an older one, so at most one is pending.
    if (mode == DisplayChangeMode::Ask) {
        host_.log(QCoreApplication::translate("DisplayChangeResponse", "ℹ Layout '%1' matches these displays.")
                        .arg(*match));
        host_.tray.notify(title,
                                  QCoreApplication::translate("DisplayChangeResponse",
                                                              "A layout saved on these displays exists: %1\n"
                                                              "Click here to preview and restore it.")
                                      .arg(*match),
                                  QSystemTrayIcon::Information, 15000);
        offered_ = *match;
        return;
    }
    host_.tray.notify(title,
                              QCoreApplication::translate("DisplayChangeResponse",
                                                          "Restoring the layout saved on these displays: %1")
                                  .arg(*match),
                              QSystemTrayIcon::Information, 5000);
    host_.restore(*match);
}

void DisplayChangeResponse::keep_layout_being_left(const DisplayRecord& before)
{
    const auto& known = keeper_->known();
    const auto left = display_configuration_of(before);
    // The known layout must have been read on the very displays being left. Otherwise its icon
    // positions would be filed under a configuration they do not belong to, and a later restore
    // there would use them.
    if (!known || !left || display_configuration_of(known->metadata) != left)
        return;
    const BackupStore& store = host_.engine.store();
    nlohmann::ordered_json newest;
    // The search fills newest, so the layouts are compared only after a backup was found. Only the
    // newest backup for these displays counts: an equal layout in an older one does not prevent a
    // new save.
    if (newest_backup_for(store, *left, &newest) && backup_holds_layout(newest, known->icons))
        return;  // already kept
    const auto log = [this](const QString& line) { host_.log(line); };
    // The metadata saved is what was read along with the icons, not the current displays, so the
    // backup is found again when the old configuration returns. The cleanup limit from the
    // settings goes along with it.
    const auto saved = host_.engine.save_layout(
        known->icons, known->metadata, QCoreApplication::translate("DisplayChangeResponse", "Before Display Change"),
        read_int_setting(host_.settings, SettingsKeys::CLEANUP_LIMIT), log);
    if (saved)
        host_.log(QCoreApplication::translate("DisplayChangeResponse",
                                                "✓ Saved the layout of the displays being left as '%1'.")
                        .arg(*saved));
}

void DisplayChangeResponse::open_offer()
{
    if (!offered_)
        return;
    // Copied and cleared before the call, so one offer opens at most once, even if the preview
    // leads back here or a new offer arrives while it is open.
    const QString offered = *offered_;
    offered_.reset();
    host_.preview_and_restore(offered);
}

} // namespace tavrino
