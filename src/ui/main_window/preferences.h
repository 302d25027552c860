#pragma once
// The Settings menu: every preference as a check mark that shows the
// setting and writes it the moment the user toggles it (setting a mark from
// code writes nothing). The auto-hide entries are made here and driven by
// AutoHide; the display-change choice is announced for its response.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "ui/autohide/autohide.h"

class QAction;
class QMenu;
class QMenuBar;
class QSettings;
class QWidget;

namespace tavrino {

class UserInteraction;

struct PreferenceActions {
    QAction* action_auto_save = nullptr;
    QAction* action_auto_restore = nullptr;
    QAction* action_check_updates_on_startup = nullptr;
    QAction* action_adaptive_scaling = nullptr;
    QAction* action_start_minimized = nullptr;
    QAction* action_close_to_tray = nullptr;
    QAction* action_autostart = nullptr;
    std::map<int, QAction*> cleanup_actions;  // by limit
    QAction* action_autohide_enabled = nullptr;
    std::map<int, QAction*> autohide_time_actions;  // by seconds
    QAction* action_autohide_custom = nullptr;
    QAction* action_autohide_backup = nullptr;
    QAction* action_autohide_notify = nullptr;
    std::map<QString, QAction*> display_change_actions;  // by stored name: off, ask, auto
    std::map<QString, QAction*> theme_actions;           // system, light, dark
    QAction* action_lock_layout = nullptr;
    std::map<QString, QAction*> placement_actions;  // by stored name: leave, top_left, bottom_right
};

// What the preferences work with; all of it outlives them.
struct PreferencesHost {
    QSettings& settings;
    UserInteraction& interaction;
    QWidget* dialog_parent;
    std::function<void(const QString&)> log;
    QString autostart_place;    // the autostart file or Run key
    QString autostart_program;  // the program it starts
};

class Preferences : public QObject {
    Q_OBJECT

public:
    explicit Preferences(PreferencesHost host, QObject* parent = nullptr);

    // Adds the Settings menu to `bar`.
    QMenu* build_menu(QMenuBar* bar);
    QMenu* menu() const { return menu_; }
    const PreferenceActions& actions() const { return actions_; }
    AutoHideMenu autohide_menu() const;

    // Check marks as stored.
    void load();
    void set_cleanup_limit(int limit);
    void set_theme_mode(const QString& mode);
    // Writes or removes the autostart entry; the check mark then shows it.
    void set_autostart(bool enabled);
    void update_cleanup_menu_check(int current_limit);
    void update_theme_menu_check(const QString& current_mode);
    void update_display_change_menu_check(const QString& current_mode);
    void update_placement_menu_check(const QString& current_placement);

signals:
    // The user chose how to respond to display changes ("off", "ask", "auto").
    void display_change_mode_chosen(const QString& mode);
    // The user turned the layout lock on or off (the setting is written).
    void layout_lock_toggled(bool locked);
    // The user chose where new icons go (the setting is written).
    void new_icon_placement_chosen(const QString& placement);

private:
    void connect_toggles();

    PreferencesHost host_;
    QMenu* menu_ = nullptr;
    PreferenceActions actions_;
};

} // namespace tavrino
