#pragma once
// The program's only top-level window: the command buttons, the tag field,
// the activity log, the menus and shortcuts, the tray icon, and the one
// operation slot that runs a save, restore or scramble on a worker thread.
#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/engine/desktop_visibility.h"
#include "core/engine/icon_layout_manager.h"
#include "ui/update/update_config.h"
#include "platform/shell_api.h"
#include "ui/common/user_interaction.h"
#include "core/engine/icon_worker.h"
#include "core/engine/restore_plan.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tavrino {

class BackupManagerWindow;
class DisplayChangeResponse;
class LogPanel;
class QtTextEditHandler;

struct TrayNotification {
    QString title;
    QString text;
    QSystemTrayIcon::MessageIcon icon;
    int duration_ms;
};

// Everything the window talks to, so tests can run it on the simulated shell
// with a private application directory and scripted answers.
struct MainWindowContext {
    platform::ShellApi* shell = nullptr;  // required: the entry point chooses it
    EngineEnvironment engine;             // backup directory, wall clock
    // The displays now, read on the GUI thread and handed to each operation;
    // empty: the screens Qt reports.
    std::function<DisplayRecord()> displays;
    QString settings_path;                // empty: settings.ini in the settings directory
    QString log_path;                     // empty: history.log in the settings directory
    UserInteraction* interaction = nullptr;  // null: the real dialogs
    std::function<double()> monotonic_seconds;  // empty: a steady clock
    // Every tray notification passes here first; empty: shown by the tray icon.
    std::function<void(const TrayNotification&)> notify;
    QString manual_url;    // empty: the build's address
    QString donation_url;  // empty: the build's address
    QString releases_url;  // empty: the update check's releases page
    // The autostart entry the Settings menu writes (a desktop file on Linux, a
    // registry key holding the Run value on Windows) and the program it
    // starts; empty: the user's entry and this program as started.
    QString autostart_path;
    QString autostart_program;
    // Where the update checks look; empty: the build's addresses.
    std::optional<UpdateCheckConfig> update_config;
    // Whether a system tray can show the icon; empty: ask Qt.
    std::function<bool()> tray_available;
    // How long the displays must be quiet before a change counts, and how
    // often the last known layout is read while idle; negative: the defaults.
    int display_settle_ms = -1;
    int layout_refresh_ms = -1;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static const QRect DEFAULT_GEOMETRY;

    // Throws EngineCreationError when the desktop list view cannot be found.
    explicit MainWindow(MainWindowContext context = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Fields other parts of the program and the tests address by name.
    IconLayoutManager& manager() { return *manager_; }
    DesktopVisibilityManager& visibility_manager() { return *visibility_manager_; }
    QSettings& settings() { return *settings_; }
    UserInteraction& interaction() { return *interaction_; }
    QString current_resolution() const { return current_resolution_; }
    QString log_path() const { return log_path_; }
    IconWorker* worker() const { return worker_; }
    bool is_busy() const { return worker_ != nullptr; }
    std::optional<double> last_manual_backup_time() const { return last_manual_backup_time_; }
    QString manual_url() const { return manual_url_; }
    QString donation_url() const { return donation_url_; }

    QFrame* autohide_status_frame = nullptr;
    QLabel* autohide_status_label = nullptr;
    QProgressBar* autohide_status_bar = nullptr;
    QToolButton* autohide_status_stop_btn = nullptr;
    QProgressBar* progress_bar = nullptr;
    QLineEdit* save_tag_input = nullptr;
    QComboBox* profile_combo = nullptr;
    QPushButton* btn_save_latest = nullptr;
    QPushButton* btn_restore_latest = nullptr;
    QPushButton* btn_restore_select = nullptr;
    QPushButton* btn_toggle_icons = nullptr;
    LogPanel* log_area = nullptr;
    QLabel* status_label = nullptr;
    QLabel* kofi_label = nullptr;
    QPushButton* btn_clear_log = nullptr;

    QAction* action_scramble_icons = nullptr;
    QAction* action_toggle_icons = nullptr;
    QAction* action_show_icons = nullptr;
    QAction* action_hide_icons = nullptr;
    QAction* action_remove_all = nullptr;
    QAction* action_export = nullptr;
    QAction* action_import = nullptr;
    QAction* action_exit = nullptr;
    QAction* action_auto_save = nullptr;
    QAction* action_auto_restore = nullptr;
    QAction* action_check_updates_on_startup = nullptr;
    QAction* action_adaptive_scaling = nullptr;
    QAction* action_start_minimized = nullptr;
    QAction* action_close_to_tray = nullptr;
    QAction* action_autostart = nullptr;
    std::map<int, QAction*> cleanup_actions;
    QAction* action_autohide_enabled = nullptr;
    std::map<int, QAction*> autohide_time_actions;
    QAction* action_autohide_custom = nullptr;
    QAction* action_autohide_backup = nullptr;
    QAction* action_autohide_notify = nullptr;
    std::map<QString, QAction*> _theme_actions;
    std::map<QString, QAction*> display_change_actions;  // by stored name: off, ask, auto
    QAction* action_manual = nullptr;
    QAction* action_shortcuts = nullptr;
    QAction* action_stats = nullptr;
    QAction* action_check_updates = nullptr;
    QAction* action_about = nullptr;
    QAction* action_kofi = nullptr;
    QAction* action_save_shortcut = nullptr;
    QAction* action_backup_manager_shortcut = nullptr;
    QAction* action_open_settings_menu = nullptr;

    QSystemTrayIcon* tray_icon = nullptr;
    QAction* action_tray_save = nullptr;
    QAction* action_tray_restore = nullptr;
    QAction* action_tray_toggle_icons = nullptr;
    QAction* action_tray_show_icons = nullptr;
    QAction* action_tray_hide_icons = nullptr;
    QAction* action_tray_autohide = nullptr;
    QAction* action_tray_show = nullptr;
    QAction* action_tray_exit = nullptr;

    QMenu* file_menu = nullptr;
    QMenu* settings_menu = nullptr;
    QMenu* help_menu = nullptr;

    QTimer* autohide_timer = nullptr;
    QTimer* autohide_tick_timer = nullptr;

    // The icon colour of the auto-hide stop button, chosen once at construction.
    QString stop_icon_colour() const { return stop_icon_colour_; }

    // Auto-hide state, kept here and driven by the functions of autohide.h.
    QPointer<IconWorker> _autohide_worker;
    int _autohide_remaining_sec = 0;
    int _autohide_total_sec = 0;
    QSet<int> _autohide_notified;
    // The countdown ended while the operation slot was busy: its backup
    // starts once the slot's worker has finished.
    bool _autohide_backup_pending = false;
    bool _force_quit = false;
    bool _tray_message_is_update = false;

    // Without a tray the window cannot hide into it: it stays shown, and closing ends the program.
    bool tray_available() const;
    // Every tray notification of the program passes here.
    void show_tray_message(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                           int duration_ms);
    double monotonic_now() const;
    // The displays now, as a backup records them (GUI thread).
    DisplayRecord current_displays() const;
    // The adaptive-scaling preference and the displays now, as a restore plans with them.
    RestoreSettings restore_settings() const;
    DisplayChangeResponse& display_change() { return *display_change_; }
    // Shows the restore preview of `filename` and restores it when confirmed.
    void preview_and_restore(const QString& filename);
    QString releases_url() const { return releases_url_; }

public slots:
    void log(const QString& message);
    void clear_log();
    void toggle_buttons(bool enabled);
    void show_progress(bool show);
    void update_progress(int value);
    void show_settings_menu();

    void start_save(const std::optional<QString>& description = std::nullopt);
    void quick_save_with_tag();
    void start_restore_latest();
    void start_restore_specific(const QString& filename);
    void start_scramble();
    void confirm_and_delete_all_backups();

    void toggle_icon_visibility();
    void show_desktop_icons();
    void hide_desktop_icons();

    void open_backup_manager();
    void _open_backup_manager_for_export();
    void _import_backups_direct();
    void open_online_manual();
    void open_kofi();
    void show_shortcuts_dialog();
    void show_about_dialog();
    void show_stats_dialog();
    void show_update_dialog();
    void _silent_update_check();
    void _on_silent_update_result(const QString& remote);

    void show_window();
    void exit_application();
    void tray_icon_activated(QSystemTrayIcon::ActivationReason reason);

    void restart_autohide_if_icons_visible();
    void stop_autohide_timer();

    void load_settings();
    void _set_cleanup_limit(int limit);
    void _update_cleanup_menu_check(int current_limit);
    void _set_theme_mode(const QString& mode);
    void _update_theme_menu_check(const QString& current_mode);
    void _update_display_change_menu_check(const QString& current_mode);
    void _run_final_cleanup();
    // Writes or removes the autostart entry; the check mark then shows the file.
    void _set_autostart(bool enabled);
    void _on_tray_message_clicked();

signals:
    // The slot's operation has been completed (after its messages and counters).
    void operation_completed(const QString& mode, bool success);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void create_tray_icon();
    void build_menu_bar();
    void add_autostart_action();
    void build_central_widget();
    QWidget* build_autohide_status_row();
    void register_window_actions();
    void _populate_profile_combo();
    void _on_profile_selected(int index);

    // Runs the backup manager modally; `flow` (export or import) starts once its event loop runs.
    void run_backup_manager(const QString& list_changed_line, void (BackupManagerWindow::*flow)() = nullptr);
    void _start_restore(const QString& filename);
    bool _show_restore_preview_dialog(const QString& filename);
    void start_worker(const QString& mode, const QString& filename, const QString& description);
    void on_worker_finished(IconWorker* finished, bool success, const MaybeMetadata& saved_metadata);
    void on_operation_finished(const QString& mode, bool success, const MaybeMetadata& saved_metadata);
    void _check_display_metadata(const MaybeMetadata& saved_metadata);
    void increment_counter(const char* key);

    void show_message(MessageIcon icon, const QString& title, const QString& text);
    void connect_preferences();
    void store_geometry();
    void wait_for_workers();
    // Runs a slot's body; an exception is logged instead of ending the program.
    void guarded(const char* what, const std::function<void()>& body);

    MainWindowContext context_;
    std::unique_ptr<WidgetInteraction> own_interaction_;
    UserInteraction* interaction_ = nullptr;
    std::unique_ptr<IconLayoutManager> manager_;
    std::unique_ptr<DesktopVisibilityManager> visibility_manager_;
    QString current_resolution_;
    std::unique_ptr<QSettings> settings_;
    QString log_path_;
    QPointer<IconWorker> worker_;
    std::optional<double> last_manual_backup_time_;
    QString stop_icon_colour_;
    QString manual_url_;
    QString donation_url_;
    QString releases_url_;
    UpdateCheckConfig update_config_;
    class SilentUpdateCheck* silent_check_ = nullptr;
    std::shared_ptr<QtTextEditHandler> _gui_log_handler;
    // Declared after the engine: destroyed first, it waits for its own reads.
    std::unique_ptr<DisplayChangeResponse> display_change_;
};

} // namespace tavrino
