/*
 * Builds the Settings menu, connects its entries to the stored settings and sets the check marks
 * from what is stored. build_menu has to run first: it fills actions_ with the entries that load
 * and set_autostart use without a null check, and it connects their handlers as its last step.
 * After that a click arrives as `triggered`, and its handler writes through host_.settings,
 * announces the choice with a signal, or does both. load works in the other direction, from the
 * stored values to the marks. The autostart mark is different, because it is read from the
 * autostart entry itself and not from the settings. The auto-hide switch and its delays are
 * created here but get neither handler nor mark; autohide_menu hands them on.
 */
#include "ui/main_window/preferences.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "core/os/autostart.h"
#include "core/lock/layout_corrections.h"
#include "core/settings/settings_keys.h"
#include "ui/common/theme.h"
#include "ui/common/user_interaction.h"
#include "ui/display/display_change_response.h"
#include "ui/common/main_window_texts.h"

namespace tavrino {
namespace {

// Texts kept in the tables below, marked for extraction where they are defined.
QString translated(const char* text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP entries of the tables; with
    // another context the lookup finds nothing and the source text is shown.
    return QCoreApplication::translate("MainWindow", text);
}

// The menu owns the returned action, so the pointers kept in actions_ are valid only as long as
// the menu exists.
QAction* add_check_action(QMenu* menu, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    return action;
}

// The entries of one choice (theme, interval, limit): an exclusive group, so
// the menu marks them as radio items.
template <typename Map> void make_exclusive(QObject* parent, const Map& actions, QAction* extra = nullptr)
{
    // The group is a child of the submenu and goes with it. It ties the marks together: checking
    // one entry clears the previous one, and a click on the marked entry cannot clear it.
    auto* group = new QActionGroup(parent);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const auto& entry : actions)
        group->addAction(entry.second);
    // Takes in an entry that has no key in the map, as "Custom..." has no fixed number of seconds,
    // so that it shares the single mark with the others.
    if (extra)
        group->addAction(extra);
}

} // namespace

// Moving the host transfers the callback and the strings, while its reference members stay bound
// to the caller's objects.
Preferences::Preferences(PreferencesHost host, QObject* parent) : QObject(parent), host_(std::move(host)) {}

QMenu* Preferences::build_menu(QMenuBar* bar)
{
    menu_ = bar->addMenu(MainWindowTexts::tr("&Settings"));
    // An alias of the member, not a copy: the assignments below fill actions_ itself.
    PreferenceActions& a = actions_;
    a.action_auto_save = add_check_action(menu_, MainWindowTexts::tr("Auto-Save on Exit"));
    a.action_auto_restore = add_check_action(menu_, MainWindowTexts::tr("Auto-Restore on Startup"));
    a.action_check_updates_on_startup = add_check_action(menu_, MainWindowTexts::tr("Check for Updates on Startup"));
    menu_->addSeparator();
    a.action_adaptive_scaling = add_check_action(menu_, MainWindowTexts::tr("Enable Adaptive Scaling on Restore"));
    menu_->addSeparator();
    a.action_lock_layout = add_check_action(menu_, MainWindowTexts::tr("🔒 Lock Layout"));
    QMenu* placement_group = menu_->addMenu(MainWindowTexts::tr("Place New Icons"));
    // The map keys of the placement entries are also the values written to the setting and
    // compared with it, so changing a key changes what is stored.
    a.placement_actions[QStringLiteral("leave")] = add_check_action(placement_group, MainWindowTexts::tr("Where the Desktop Puts Them"));
    a.placement_actions[QStringLiteral("top_left")] = add_check_action(placement_group, MainWindowTexts::tr("Top Left Free Cell"));
    a.placement_actions[QStringLiteral("bottom_right")] =
        add_check_action(placement_group, MainWindowTexts::tr("Bottom Right Free Cell"));
    menu_->addSeparator();
    a.action_start_minimized = add_check_action(menu_, MainWindowTexts::tr("Start Minimized to Tray"));
    a.action_close_to_tray = add_check_action(menu_, MainWindowTexts::tr("Minimize to Tray on Close ('X' button)"));
    // The entry is the setting: its mark is read again each time the menu opens.
    a.action_autostart = add_check_action(menu_, MainWindowTexts::tr("Start Automatically at Login"));
    connect(menu_, &QMenu::aboutToShow, this,
            [this] { actions_.action_autostart->setChecked(autostart_enabled(host_.autostart_place)); });
    menu_->addSeparator();
    QMenu* cleanup_group = menu_->addMenu(MainWindowTexts::tr("🗑️ Automatic Backup Cleanup Limit"));
    // The number is the map key and, once chosen, the stored limit; the text is only its label.
    // Nothing derives one from the other, so both have to be edited together.
    const std::pair<int, const char*> cleanup_entries[] = {
        {0, QT_TRANSLATE_NOOP("MainWindow", "Disabled (Keep All)")},
        {5, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 5")},
        {10, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 10")},
        {25, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 25")},
        {50, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 50")},
    };
    for (const auto& [limit, text] : cleanup_entries)
        a.cleanup_actions[limit] = add_check_action(cleanup_group, translated(text));
    menu_->addSeparator();
    QMenu* autohide_group = menu_->addMenu(MainWindowTexts::tr("⏱️ Auto-Hide Desktop Icons"));
    a.action_autohide_enabled = add_check_action(autohide_group, MainWindowTexts::tr("Enable Auto-Hide Timer"));
    autohide_group->addSeparator();
    QMenu* autohide_time_group = autohide_group->addMenu(MainWindowTexts::tr("Hide After..."));
    // The keys are seconds, so 300 stands beside "5 minutes" and 1800 beside "30 minutes".
    const std::pair<int, const char*> time_entries[] = {
        {30, QT_TRANSLATE_NOOP("MainWindow", "30 seconds")}, {60, QT_TRANSLATE_NOOP("MainWindow", "1 minute")},
        {120, QT_TRANSLATE_NOOP("MainWindow", "2 minutes")}, {300, QT_TRANSLATE_NOOP("MainWindow", "5 minutes")},
        {600, QT_TRANSLATE_NOOP("MainWindow", "10 minutes")}, {900, QT_TRANSLATE_NOOP("MainWindow", "15 minutes")},
        {1800, QT_TRANSLATE_NOOP("MainWindow", "30 minutes")},
    };
    for (const auto& [seconds, text] : time_entries)
        a.autohide_time_actions[seconds] = add_check_action(autohide_time_group, translated(text));
    autohide_time_group->addSeparator();
    a.action_autohide_custom = add_check_action(autohide_time_group, MainWindowTexts::tr("Custom..."));
    autohide_group->addSeparator();
    a.action_autohide_backup = add_check_action(autohide_group, MainWindowTexts::tr("Backup Before Auto-Hide"));
    a.action_autohide_notify = add_check_action(autohide_group, MainWindowTexts::tr("Notify Before Hiding (1 min / 10 s)"));
    menu_->addSeparator();
    QMenu* display_group = menu_->addMenu(MainWindowTexts::tr("💻 Restore Layout on Display Change"));
    a.display_change_actions[QStringLiteral("off")] = add_check_action(display_group, MainWindowTexts::tr("Off"));
    a.display_change_actions[QStringLiteral("ask")] = add_check_action(display_group, MainWindowTexts::tr("Ask"));
    a.display_change_actions[QStringLiteral("auto")] = add_check_action(display_group, MainWindowTexts::tr("Automatically"));
    menu_->addSeparator();
    QMenu* theme_group = menu_->addMenu(MainWindowTexts::tr("🎨 Theme"));
    a.theme_actions[QStringLiteral("system")] = add_check_action(theme_group, MainWindowTexts::tr("Use System Setting"));
    a.theme_actions[QStringLiteral("light")] = add_check_action(theme_group, MainWindowTexts::tr("Light"));
    a.theme_actions[QStringLiteral("dark")] = add_check_action(theme_group, MainWindowTexts::tr("Dark"));
    make_exclusive(cleanup_group, a.cleanup_actions);
    make_exclusive(autohide_time_group, a.autohide_time_actions, a.action_autohide_custom);
    make_exclusive(display_group, a.display_change_actions);
    make_exclusive(theme_group, a.theme_actions);
    make_exclusive(placement_group, a.placement_actions);
    // Has to come after every entry exists, since it reads the pointers and walks the maps filled
    // above.
    connect_toggles();
    return menu_;
}

// Useful only after build_menu; before it the two pointers are null and the map of delays is
// empty.
AutoHideMenu Preferences::autohide_menu() const
{
    return {actions_.action_autohide_enabled, actions_.autohide_time_actions, actions_.action_autohide_custom};
}

void Preferences::connect_toggles()
{
    // Plain on/off settings whose handler does nothing but store the new mark. An entry that needs
    // a further effect, such as the layout lock, is connected separately below.
    const std::pair<QAction*, const char*> toggles[] = {
        {actions_.action_auto_save, SettingsKeys::AUTO_SAVE_ON_EXIT},
        {actions_.action_auto_restore, SettingsKeys::AUTO_RESTORE_ON_STARTUP},
        {actions_.action_check_updates_on_startup, SettingsKeys::CHECK_UPDATES_ON_STARTUP},
        {actions_.action_adaptive_scaling, SettingsKeys::ADAPTIVE_SCALING_ENABLED},
        {actions_.action_start_minimized, SettingsKeys::START_MINIMIZED},
        {actions_.action_close_to_tray, SettingsKeys::CLOSE_TO_TRAY},
        {actions_.action_autohide_backup, SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE},
        {actions_.action_autohide_notify, SettingsKeys::AUTOHIDE_NOTIFY_ENABLED},
    };
    // `triggered` comes only from the user, so setting a mark from code writes nothing.
    for (const auto& [action, key] : toggles) {
        // The handler captures this string by value, because the loop's variables are gone by the
        // time the user clicks.
        const QString name = QString::fromLatin1(key);
        connect(action, &QAction::triggered, this, [this, name](bool checked) { host_.settings.setValue(name, checked); });
    }
    // `limit = limit` gives each handler its own copy of the key, so clicking "Keep Last 10" calls
    // set_cleanup_limit(10) however the loop went on.
    for (const auto& [limit, action] : actions_.cleanup_actions)
        connect(action, &QAction::triggered, this, [this, limit = limit] { set_cleanup_limit(limit); });
    for (const auto& [mode, action] : actions_.theme_actions)
        connect(action, &QAction::triggered, this, [this, mode = mode] { set_theme_mode(mode); });
    for (const auto& [mode, action] : actions_.display_change_actions) {
        // Stores nothing itself: it moves the mark and then emits the chosen name, leaving the
        // rest to whoever is connected to the signal.
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            update_display_change_menu_check(mode);
            emit display_change_mode_chosen(mode);
        });
    }
    connect(actions_.action_lock_layout, &QAction::triggered, this, [this](bool checked) {
        // Written before the signal goes out, so a directly connected slot that reads the setting
        // finds the new value.
        host_.settings.setValue(QLatin1String(SettingsKeys::LOCK_LAYOUT), checked);
        emit layout_lock_toggled(checked);
    });
    for (const auto& [placement, action] : actions_.placement_actions) {
        connect(action, &QAction::triggered, this, [this, placement = placement] {
            host_.settings.setValue(QLatin1String(SettingsKeys::NEW_ICON_PLACEMENT), placement);
            update_placement_menu_check(placement);
            emit new_icon_placement_chosen(placement);
        });
    }
    connect(actions_.action_autostart, &QAction::triggered, this, [this](bool checked) {
        // Exceptions must not travel out of a slot into Qt's signal delivery, so a std::exception
        // ends here as a log line.
        try {
            set_autostart(checked);
        } catch (const std::exception& failure) {
            host_.log(QStringLiteral("✗ %1").arg(QString::fromUtf8(failure.what())));
        }
    });
}

// Needs the entries from build_menu. It can be repeated, because setChecked does not emit
// `triggered` and so none of the handlers above writes anything back.
void Preferences::load()
{
    QSettings& settings = host_.settings;
    actions_.action_start_minimized->setChecked(read_bool_setting(settings, SettingsKeys::START_MINIMIZED));
    actions_.action_auto_save->setChecked(read_bool_setting(settings, SettingsKeys::AUTO_SAVE_ON_EXIT));
    actions_.action_auto_restore->setChecked(read_bool_setting(settings, SettingsKeys::AUTO_RESTORE_ON_STARTUP));
    actions_.action_adaptive_scaling->setChecked(read_bool_setting(settings, SettingsKeys::ADAPTIVE_SCALING_ENABLED));
    actions_.action_close_to_tray->setChecked(read_bool_setting(settings, SettingsKeys::CLOSE_TO_TRAY));
    actions_.action_check_updates_on_startup->setChecked(read_bool_setting(settings, SettingsKeys::CHECK_UPDATES_ON_STARTUP));
    actions_.action_autostart->setChecked(autostart_enabled(host_.autostart_place));
    update_cleanup_menu_check(read_int_setting(settings, SettingsKeys::CLEANUP_LIMIT));
    // The stored text is compared as it is: a value other than system, light or dark leaves no
    // theme marked.
    update_theme_menu_check(read_text_setting(settings, SettingsKeys::THEME_MODE));
    // The stored text goes through the mode type and back to a name before it is compared with the
    // map keys; the placement below is treated the same way.
    update_display_change_menu_check(display_change_mode_name(
        display_change_mode_from(read_text_setting(settings, SettingsKeys::RESTORE_ON_DISPLAY_CHANGE))));
    actions_.action_autohide_backup->setChecked(read_bool_setting(settings, SettingsKeys::AUTOHIDE_BACKUP_BEFORE_HIDE));
    actions_.action_lock_layout->setChecked(read_bool_setting(settings, SettingsKeys::LOCK_LAYOUT));
    update_placement_menu_check(new_icon_placement_text(
        new_icon_placement_from_text(read_text_setting(settings, SettingsKeys::NEW_ICON_PLACEMENT))));
    actions_.action_autohide_notify->setChecked(read_bool_setting(settings, SettingsKeys::AUTOHIDE_NOTIFY_ENABLED));
}

void Preferences::set_cleanup_limit(int limit)
{
    host_.settings.setValue(QLatin1String(SettingsKeys::CLEANUP_LIMIT), limit);
    // Needed for calls that come from code, where no click has moved the mark.
    update_cleanup_menu_check(limit);
    // The limit is passed as the count, which replaces %n: 10 gives "10 backup(s)" in the
    // untranslated text.
    host_.log(MainWindowTexts::tr("Automatic cleanup limit set to: %n backup(s) (0 = Disabled).", nullptr, limit));
}

// Visits every entry, so old marks are cleared too. With 10, the entries 0, 5, 25 and 50 are
// unchecked and 10 is checked; with a limit not in the menu, such as 7, none stays marked.
void Preferences::update_cleanup_menu_check(int current_limit)
{
    for (const auto& [limit, action] : actions_.cleanup_actions)
        action->setChecked(limit == current_limit);
}

void Preferences::set_theme_mode(const QString& mode)
{
    host_.settings.setValue(QLatin1String(SettingsKeys::THEME_MODE), mode);
    update_theme_menu_check(mode);
    // The cast gives null when there is no application object or it is not a QApplication; the
    // choice is then stored and logged, but no theme is applied.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        apply_theme(*app, mode);
    // Used only for the log line; a mode other than dark or light is reported as "System".
    const QString name = mode == QLatin1String("dark")    ? MainWindowTexts::tr("Dark")
                         : mode == QLatin1String("light") ? MainWindowTexts::tr("Light")
                                                          : MainWindowTexts::tr("System");
    host_.log(MainWindowTexts::tr("Theme changed to: %1").arg(name));
}

void Preferences::update_theme_menu_check(const QString& current_mode)
{
    for (const auto& [mode, action] : actions_.theme_actions)
        action->setChecked(mode == current_mode);
}

void Preferences::update_display_change_menu_check(const QString& current_mode)
{
    for (const auto& [mode, action] : actions_.display_change_actions)
        action->setChecked(mode == current_mode);
}

void Preferences::update_placement_menu_check(const QString& current_placement)
{
    for (const auto& [placement, action] : actions_.placement_actions)
        action->setChecked(placement == current_placement);
}

// Changes the entry, reads the state back for the mark, then reports the outcome. A failure is
// both logged and shown in a warning box with the same text.
void Preferences::set_autostart(bool enabled)
{
    const QString& place = host_.autostart_place;
    QString error;
    const bool done = enabled ? enable_autostart(place, host_.autostart_program, &error) : disable_autostart(place, &error);
    // A click has already flipped the mark before this runs. Reading the real state back corrects
    // it when the change failed, and also sets it when the call came from code.
    actions_.action_autostart->setChecked(autostart_enabled(place));
    if (done) {
        host_.log(enabled ? MainWindowTexts::tr("✓ Tavrino will start in the tray at login (%1).").arg(place)
                          : MainWindowTexts::tr("✓ Tavrino will no longer start at login."));
        return;
    }
    // Both values go in through one arg call, so a "%2" that happens to be in the path is kept as
    // text and not replaced by the error.
    const QString text = MainWindowTexts::tr("✗ Could not change the autostart entry %1: %2").arg(place, error);
    host_.log(text);
    host_.interaction.message(host_.dialog_parent, MessageIcon::Warning, MainWindowTexts::tr("Autostart Error"), text);
}

} // namespace tavrino
