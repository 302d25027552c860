#pragma once
// The program's only top-level window. It composes the parts that own their
// state (the operation slot, the tray presence, the preferences, auto-hide and
// the display-change response), lays out the command buttons, the tag field,
// the activity log and the menus, and routes the commands to the parts.
#include <QMainWindow>
#include <QRect>
#include <QSettings>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <optional>

#include "core/display/display_record.h"
#include "core/engine/desktop_visibility.h"
#include "core/engine/icon_layout_manager.h"
#include "core/engine/icon_worker.h"
#include "core/engine/restore_plan.h"
#include "core/lock/layout_change_watch.h"
#include "platform/shell_api.h"
#include "ui/common/user_interaction.h"
#include "ui/tray/tray_presence.h"
#include "ui/update/update_config.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace tavrino {

class AutoHide;
class BackupManagerWindow;
class DisplayChangeResponse;
class LayoutLock;
class LogPanel;
class OperationSlot;
class Preferences;
class QtTextEditHandler;
class SilentUpdateCheck;

// Everything the window talks to, so tests can run it on the stand-in shell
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
    TrayPresence::NotificationHook notify;
    QString manual_url;    // empty: the build's address
    QString donation_url;  // empty: the build's address
    QString releases_url;  // empty: the update check's releases page
    // What the shell drives, named in the About box ("Windows Explorer", "caja", ...).
    QString desktop_title;
    // The autostart entry the Settings menu writes (a desktop file on Linux, a
    // registry key holding the Run value on Windows) and the program it
    // starts; empty: the user's entry and this program as started.
    QString autostart_path;
    QString autostart_program;
    // Where the update checks look; empty: the build's addresses.
    std::optional<UpdateCheckConfig> update_config;
    // Whether a system tray can show the icon; empty: ask Qt.
    TrayPresence::AvailabilityCheck tray_available;
    // How long the displays must be quiet before a change counts, and how
    // often the last known layout is read while idle; negative: the defaults.
    int display_settle_ms = -1;
    int layout_refresh_ms = -1;
    // How often the layout lock reads the desktop, and how long it must be
    // quiet before icons are put back; negative: the defaults.
    int lock_poll_ms = -1;
    int lock_quiet_ms = -1;
    // What announces changes of the desktop's store; with any, the lock
    // reads on those notices and only rarely besides.
    LayoutChangeSources layout_changes;
};

// The central widgets, laid out by the window.
struct MainWindowWidgets {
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
};

// The File and Help menus and the window's own shortcuts (the Settings menu
// belongs to the preferences).
struct MainWindowMenus {
    QMenu* file_menu = nullptr;
    QMenu* settings_menu = nullptr;
    QMenu* help_menu = nullptr;
    QAction* action_scramble_icons = nullptr;
    QAction* action_toggle_icons = nullptr;
    QAction* action_show_icons = nullptr;
    QAction* action_hide_icons = nullptr;
    QAction* action_remove_all = nullptr;
    QAction* action_export = nullptr;
    QAction* action_import = nullptr;
    QAction* action_exit = nullptr;
    QAction* action_manual = nullptr;
    QAction* action_shortcuts = nullptr;
    QAction* action_stats = nullptr;
    QAction* action_check_updates = nullptr;
    QAction* action_about = nullptr;
    QAction* action_kofi = nullptr;
    QAction* action_save_shortcut = nullptr;
    QAction* action_backup_manager_shortcut = nullptr;
    QAction* action_open_settings_menu = nullptr;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static const QRect DEFAULT_GEOMETRY;

    // Throws EngineCreationError when the desktop list view cannot be found.
    explicit MainWindow(MainWindowContext context = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    IconLayoutManager& manager() { return *manager_; }
    DesktopVisibilityManager& visibility_manager() { return *visibility_manager_; }
    QSettings& settings() { return *settings_; }
    UserInteraction& interaction() { return *interaction_; }
    QString current_resolution() const { return current_resolution_; }
    QString log_path() const { return log_path_; }
    std::optional<double> last_manual_backup_time() const { return last_manual_backup_time_; }

    // The parts.
    OperationSlot& operations() { return *slot_; }
    TrayPresence& tray() { return *tray_; }
    Preferences& preferences() { return *preferences_; }
    AutoHide& autohide() { return *autohide_; }
    DisplayChangeResponse& display_change() { return *display_change_; }
    LayoutLock& layout_lock() { return *layout_lock_; }
    const MainWindowWidgets& widgets() const { return widgets_; }
    const MainWindowMenus& menus() const { return menus_; }

    IconWorker* worker() const;
    bool is_busy() const;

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
    // Shows the restore preview of `filename` and restores it when confirmed.
    void preview_and_restore(const QString& filename);
    // "Exit" was chosen: closing ends the program instead of hiding it.
    bool quitting() const { return force_quit_; }
    // The final clean-up has begun: results still arriving are logged only.
    bool closing() const { return closing_; }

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
    void _on_tray_message_clicked();

    void restart_autohide_if_icons_visible();
    void stop_autohide_timer();

signals:
    // The slot's operation has been completed (after its messages and counters).
    void operation_completed(const QString& mode, bool success);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menu_bar();
    void build_central_widget();
    void register_window_actions();
    void connect_tray();
    void _populate_profile_combo();
    void _on_profile_selected(int index);
    void restore_geometry();
public:
    // Where the window opens: the stored geometry when it is on a screen, else
    // the default. The splash centres on it before the window exists.
    static QRect initial_geometry(const QSettings& settings);
private:

    // Runs the backup manager modally; `flow` (export or import) starts once its event loop runs.
    void run_backup_manager(const QString& list_changed_line, void (BackupManagerWindow::*flow)() = nullptr);
    void _start_restore(const QString& filename);
    bool _show_restore_preview_dialog(const QString& filename);
    void start_worker(const QString& mode, const QString& filename, const QString& description);
    void on_operation_finished(const QString& mode, bool success, const MaybeMetadata& saved_metadata);
    void _check_display_metadata(const MaybeMetadata& saved_metadata);
    void _run_final_cleanup();
    // The layout lock may read and move icons: nothing else runs, the icons
    // are shown, and no display change is being dealt with.
    bool layout_lock_may_act() const;
    void apply_layout_lock_preferences();

    void show_message(MessageIcon icon, const QString& title, const QString& text);
    void store_geometry();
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
    std::optional<double> last_manual_backup_time_;
    bool force_quit_ = false;
    bool closing_ = false;
    QString manual_url_;
    QString donation_url_;
    QString releases_url_;
    UpdateCheckConfig update_config_;
    SilentUpdateCheck* silent_check_ = nullptr;
    std::shared_ptr<QtTextEditHandler> gui_log_handler_;
    MainWindowWidgets widgets_;
    MainWindowMenus menus_;
    // The parts, each destroyed before what it uses: the slot waits for its
    // workers before the engine goes, the response for its layout read.
    std::unique_ptr<OperationSlot> slot_;
    TrayPresence* tray_ = nullptr;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AutoHide> autohide_;
    std::unique_ptr<DisplayChangeResponse> display_change_;
    std::unique_ptr<LayoutChangeWatch> layout_watch_;
    std::unique_ptr<LayoutLock> layout_lock_;
};

} // namespace tavrino
