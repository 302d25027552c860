#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>

#include "ui/autohide/autohide.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/autohide/autohide_icons.h"
#include "build_addresses.h"
#include "core/settings/config.h"
#include "core/os/file_locations.h"
#include "ui/display/screens_now.h"
#include "core/settings/settings_keys.h"
#include "ui/about/about_dialogs.h"
#include "ui/display/display_change_response.h"
#include "ui/main_window/log_panel.h"
#include "ui/stats/stats_dialog.h"
#include "ui/update/silent_update_check.h"
#include "ui/update/update_dialog.h"
#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

// Texts kept in the tables below, marked for extraction where they are defined.
QString translated(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString in_settings_directory(const QString& given, const char* file_name)
{
    if (!given.isEmpty())
        return given;
    return QDir(file_locations().settings_directory).filePath(QString::fromLatin1(file_name));
}

QAction* add_menu_action(QMenu* menu, const QString& text, QObject* receiver, const std::function<void()>& handler)
{
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, receiver, [handler] { handler(); });
    return action;
}

QAction* add_check_action(QMenu* menu, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    return action;
}

} // namespace

const QRect MainWindow::DEFAULT_GEOMETRY(100, 100, 800, 650);

MainWindow::MainWindow(MainWindowContext context, QWidget* parent) : QMainWindow(parent), context_(std::move(context))
{
    interaction_ = context_.interaction;
    if (!interaction_) {
        own_interaction_ = std::make_unique<WidgetInteraction>();
        interaction_ = own_interaction_.get();
    }
    manual_url_ = context_.manual_url.isEmpty() ? QString::fromUtf8(TAVRINO_MANUAL_URL) : context_.manual_url;
    donation_url_ = context_.donation_url.isEmpty() ? QString::fromUtf8(TAVRINO_DONATION_URL) : context_.donation_url;
    update_config_ = context_.update_config ? *context_.update_config : UpdateCheckConfig::from_build();
    releases_url_ = context_.releases_url.isEmpty() ? update_config_.releases_url.toString() : context_.releases_url;

    // 1. The engine finds the desktop list view now; without one the window cannot exist.
    if (!context_.shell)
        throw EngineCreationError("no shell was handed to the window");
    platform::ShellApi& shell = *context_.shell;
    manager_ = std::make_unique<IconLayoutManager>(shell, context_.engine);
    visibility_manager_ = std::make_unique<DesktopVisibilityManager>(shell);

    // 2. The resolution shown in the status label; never refreshed.
    current_resolution_ = current_displays().primary_resolution_text();

    // 3. The window's own settings object and the log file.
    settings_ = std::make_unique<QSettings>(in_settings_directory(context_.settings_path, "settings.ini"),
                                            QSettings::IniFormat);
    log_path_ = in_settings_directory(context_.log_path, "history.log");

    // 4. Timers of the auto-hide countdown.
    autohide_timer = new QTimer(this);
    autohide_timer->setSingleShot(true);
    connect(autohide_timer, &QTimer::timeout, this, [this] { guarded("autohide", [this] { on_autohide_timeout(*this); }); });
    autohide_tick_timer = new QTimer(this);
    autohide_tick_timer->setInterval(1000);
    connect(autohide_tick_timer, &QTimer::timeout, this, [this] { on_autohide_tick(*this); });

    // 5. The tray icon exists before the widgets, also when the window is never shown.
    create_tray_icon();

    // 6. - 7.
    setWindowTitle(QStringLiteral("Tavrino"));
    setWindowIcon(QIcon(resource_path(QStringLiteral("icon.ico"))));
    setGeometry(DEFAULT_GEOMETRY);
    const QColor window_colour = QApplication::palette().color(QPalette::Window);
    stop_icon_colour_ = window_colour.value() < 128 ? QStringLiteral("#FFFFFF") : QStringLiteral("#0C447C");
    build_menu_bar();
    build_central_widget();

    // 8. From now on every logged line also reaches the panel.
    _gui_log_handler = attach_gui_handler(log_area);

    // 9.
    register_window_actions();

    // 10. Check marks and geometry; from now on a toggle by the user writes its key.
    load_settings();
    connect_preferences();

    // 11. - 12.
    if (read_bool_setting(*settings_, SettingsKeys::AUTOHIDE_ENABLED)
        && visibility_manager_->get_current_visibility_state() == std::optional<bool>(true))
        start_autohide_timer(*this);
    update_statusbar_countdown(*this);
    update_tray_autohide_tooltip(*this);

    // Display changes: watched always, acted on only when the user chose to.
    display_change_ = std::make_unique<DisplayChangeResponse>(
        *this, context_.display_settle_ms >= 0 ? context_.display_settle_ms : Config::DISPLAY_SETTLE_MS,
        context_.layout_refresh_ms >= 0 ? context_.layout_refresh_ms : Config::LAYOUT_REFRESH_MS);
    connect(this, &MainWindow::operation_completed, display_change_.get(), &DisplayChangeResponse::after_operation);

    // 13. The automatic restore, once, a second after the window exists.
    if (read_bool_setting(*settings_, SettingsKeys::AUTO_RESTORE_ON_STARTUP))
        QTimer::singleShot(1000, this, [this] { guarded("auto-restore", [this] { start_restore_latest(); }); });

    // 14. The silent update check, once.
    if (read_bool_setting(*settings_, SettingsKeys::CHECK_UPDATES_ON_STARTUP))
        QTimer::singleShot(Config::UPDATE_CHECK_DELAY_MS, this, [this] { _silent_update_check(); });
}

MainWindow::~MainWindow()
{
    display_change_.reset();  // waits for a layout read still running
    delete silent_check_;  // aborts a running check and waits for its thread
    silent_check_ = nullptr;
    if (_gui_log_handler)
        get_logger().remove_destination(_gui_log_handler);
    // A worker still running finishes before the engine it uses goes away.
    if (worker_)
        worker_->wait();
    if (_autohide_worker)
        _autohide_worker->wait();
    delete worker_.data();
    delete _autohide_worker.data();
}

void MainWindow::create_tray_icon()
{
    tray_icon = new QSystemTrayIcon(QIcon(resource_path(QStringLiteral("icon.ico"))), this);
    auto* menu = new QMenu(this);
    action_tray_save = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Quick Save"), this,
                                       [this] { start_save(QCoreApplication::translate("MainWindow", "Quick Save (Tray)")); });
    action_tray_restore = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Restore Latest"), this, [this] { start_restore_latest(); });
    menu->addSeparator();
    action_tray_toggle_icons =
        add_menu_action(menu, QCoreApplication::translate("MainWindow", "Show/Hide Desktop Icons"), this, [this] { toggle_icon_visibility(); });
    action_tray_show_icons = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Show Desktop Icons"), this, [this] { show_desktop_icons(); });
    action_tray_hide_icons = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Hide Desktop Icons"), this, [this] { hide_desktop_icons(); });
    menu->addSeparator();
    action_tray_autohide = add_check_action(menu, QCoreApplication::translate("MainWindow", "⏱️ Auto-Hide Timer"));
    connect(action_tray_autohide, &QAction::triggered, this, [this](bool checked) { toggle_autohide(*this, checked); });
    menu->addSeparator();
    action_tray_show = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Show Window"), this, [this] { show_window(); });
    action_tray_exit = add_menu_action(menu, QCoreApplication::translate("MainWindow", "Exit"), this, [this] { exit_application(); });
    tray_icon->setContextMenu(menu);
    tray_icon->setToolTip(QStringLiteral("Tavrino"));
    connect(tray_icon, &QSystemTrayIcon::activated, this, &MainWindow::tray_icon_activated);
    connect(tray_icon, &QSystemTrayIcon::messageClicked, this, &MainWindow::_on_tray_message_clicked);
    _tray_message_is_update = false;
    tray_icon->show();
}

void MainWindow::build_menu_bar()
{
    QMenuBar* bar = menuBar();

    file_menu = bar->addMenu(QCoreApplication::translate("MainWindow", "&File"));
    action_scramble_icons =
        add_menu_action(file_menu, QCoreApplication::translate("MainWindow", "Scramble Desktop Icons (Random)"), this, [this] { start_scramble(); });
    action_scramble_icons->setToolTip(
        QCoreApplication::translate("MainWindow", "Randomizes the position of all desktop icons after creating a mandatory backup."));
    file_menu->addSeparator();
    QMenu* visibility = file_menu->addMenu(QCoreApplication::translate("MainWindow", "👁️ Desktop Icons Visibility"));
    action_toggle_icons =
        add_menu_action(visibility, QCoreApplication::translate("MainWindow", "Show/Hide Desktop Icons"), this, [this] { toggle_icon_visibility(); });
    action_toggle_icons->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    action_toggle_icons->setToolTip(QCoreApplication::translate("MainWindow", "Toggle visibility of all desktop icons (Ctrl+H)"));
    action_show_icons = add_menu_action(visibility, QCoreApplication::translate("MainWindow", "Show Icons"), this, [this] { show_desktop_icons(); });
    action_hide_icons = add_menu_action(visibility, QCoreApplication::translate("MainWindow", "Hide Icons"), this, [this] { hide_desktop_icons(); });
    file_menu->addSeparator();
    action_remove_all =
        add_menu_action(file_menu, QCoreApplication::translate("MainWindow", "Remove All Backups..."), this, [this] { confirm_and_delete_all_backups(); });
    file_menu->addSeparator();
    action_export = add_menu_action(file_menu, QCoreApplication::translate("MainWindow", "📤 Export Backups..."), this,
                                    [this] { _open_backup_manager_for_export(); });
    action_export->setToolTip(QCoreApplication::translate("MainWindow", "Export backups to a folder or ZIP archive"));
    action_import = add_menu_action(file_menu, QCoreApplication::translate("MainWindow", "📥 Import Backups..."), this,
                                    [this] { _import_backups_direct(); });
    action_import->setToolTip(QCoreApplication::translate("MainWindow", "Import backup files (.json) or a ZIP archive"));
    file_menu->addSeparator();
    action_exit = add_menu_action(file_menu, QCoreApplication::translate("MainWindow", "E&xit"), this, [this] { exit_application(); });
    action_exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    settings_menu = bar->addMenu(QCoreApplication::translate("MainWindow", "&Settings"));
    action_auto_save = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Auto-Save on Exit"));
    action_auto_restore = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Auto-Restore on Startup"));
    action_check_updates_on_startup = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Check for Updates on Startup"));
    settings_menu->addSeparator();
    action_adaptive_scaling = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Enable Adaptive Scaling on Restore"));
    settings_menu->addSeparator();
    action_start_minimized = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Start Minimized to Tray"));
    action_close_to_tray = add_check_action(settings_menu, QCoreApplication::translate("MainWindow", "Minimize to Tray on Close ('X' button)"));
    add_autostart_action();
    settings_menu->addSeparator();
    QMenu* cleanup_group = settings_menu->addMenu(QCoreApplication::translate("MainWindow", "🗑️ Automatic Backup Cleanup Limit"));
    const std::pair<int, const char*> cleanup_entries[] = {
        {0, QT_TRANSLATE_NOOP("MainWindow", "Disabled (Keep All)")},
        {5, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 5")},
        {10, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 10")},
        {25, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 25")},
        {50, QT_TRANSLATE_NOOP("MainWindow", "Keep Last 50")},
    };
    for (const auto& [limit, text] : cleanup_entries)
        cleanup_actions[limit] = add_check_action(cleanup_group, translated(text));
    settings_menu->addSeparator();
    QMenu* autohide_group = settings_menu->addMenu(QCoreApplication::translate("MainWindow", "⏱️ Auto-Hide Desktop Icons"));
    action_autohide_enabled = add_check_action(autohide_group, QCoreApplication::translate("MainWindow", "Enable Auto-Hide Timer"));
    autohide_group->addSeparator();
    QMenu* autohide_time_group = autohide_group->addMenu(QCoreApplication::translate("MainWindow", "Hide After..."));
    const std::pair<int, const char*> time_entries[] = {
        {30, QT_TRANSLATE_NOOP("MainWindow", "30 seconds")}, {60, QT_TRANSLATE_NOOP("MainWindow", "1 minute")},
        {120, QT_TRANSLATE_NOOP("MainWindow", "2 minutes")}, {300, QT_TRANSLATE_NOOP("MainWindow", "5 minutes")},
        {600, QT_TRANSLATE_NOOP("MainWindow", "10 minutes")}, {900, QT_TRANSLATE_NOOP("MainWindow", "15 minutes")},
        {1800, QT_TRANSLATE_NOOP("MainWindow", "30 minutes")},
    };
    for (const auto& [seconds, text] : time_entries)
        autohide_time_actions[seconds] = add_check_action(autohide_time_group, translated(text));
    autohide_time_group->addSeparator();
    action_autohide_custom = add_check_action(autohide_time_group, QCoreApplication::translate("MainWindow", "Custom..."));
    autohide_group->addSeparator();
    action_autohide_backup = add_check_action(autohide_group, QCoreApplication::translate("MainWindow", "Backup Before Auto-Hide"));
    action_autohide_notify = add_check_action(autohide_group, QCoreApplication::translate("MainWindow", "Notify Before Hiding (1 min / 10 s)"));
    settings_menu->addSeparator();
    QMenu* display_group = settings_menu->addMenu(QCoreApplication::translate("MainWindow", "💻 Restore Layout on Display Change"));
    display_change_actions[QStringLiteral("off")] = add_check_action(display_group, QCoreApplication::translate("MainWindow", "Off"));
    display_change_actions[QStringLiteral("ask")] = add_check_action(display_group, QCoreApplication::translate("MainWindow", "Ask"));
    display_change_actions[QStringLiteral("auto")] = add_check_action(display_group, QCoreApplication::translate("MainWindow", "Automatically"));
    settings_menu->addSeparator();
    QMenu* theme_group = settings_menu->addMenu(QCoreApplication::translate("MainWindow", "🎨 Theme"));
    _theme_actions[QStringLiteral("system")] = add_check_action(theme_group, QCoreApplication::translate("MainWindow", "Use System Setting"));
    _theme_actions[QStringLiteral("light")] = add_check_action(theme_group, QCoreApplication::translate("MainWindow", "Light"));
    _theme_actions[QStringLiteral("dark")] = add_check_action(theme_group, QCoreApplication::translate("MainWindow", "Dark"));

    help_menu = bar->addMenu(QCoreApplication::translate("MainWindow", "&Help"));
    action_manual = add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "Online User Manual"), this, [this] { open_online_manual(); });
    action_manual->setShortcut(QKeySequence(QStringLiteral("F1")));
    help_menu->addSeparator();
    action_shortcuts =
        add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "Keyboard Shortcuts"), this, [this] { show_shortcuts_dialog(); });
    action_stats = add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "Statistics Dashboard"), this, [this] { show_stats_dialog(); });
    help_menu->addSeparator();
    action_check_updates =
        add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "Check for Updates..."), this, [this] { show_update_dialog(); });
    help_menu->addSeparator();
    action_about = add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "&About"), this, [this] { show_about_dialog(); });
    help_menu->addSeparator();
    action_kofi = add_menu_action(help_menu, QCoreApplication::translate("MainWindow", "Support on Ko-fi..."), this, [this] { open_kofi(); });

    action_open_settings_menu = new QAction(QCoreApplication::translate("MainWindow", "Open Settings Menu"), this);
    action_open_settings_menu->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(action_open_settings_menu, &QAction::triggered, this, [this] { show_settings_menu(); });
    addAction(action_open_settings_menu);
}

QWidget* MainWindow::build_autohide_status_row()
{
    autohide_status_frame = new QFrame;
    autohide_status_frame->setObjectName(QStringLiteral("autohideStatusFrame"));
    autohide_status_frame->setStyleSheet(QStringLiteral(
        "QFrame#autohideStatusFrame { background-color: rgba(0, 120, 215, 180); border: 1px solid #0078D7; "
        "border-radius: 6px;}"));
    auto* row = new QHBoxLayout(autohide_status_frame);
    row->setContentsMargins(10, 6, 6, 6);
    row->setSpacing(10);
    autohide_status_label = new QLabel;
    autohide_status_label->setTextFormat(Qt::PlainText);
    autohide_status_label->setStyleSheet(QStringLiteral(
        "QLabel { color: palette(window-text); font-weight: 600; background: transparent; border: none; }"));
    autohide_status_bar = new QProgressBar;
    autohide_status_bar->setTextVisible(false);
    autohide_status_bar->setFixedHeight(8);
    autohide_status_bar->setMinimumWidth(160);
    autohide_status_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    autohide_status_bar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid rgba(255, 255, 255, 60); border-radius: 4px; background-color: rgba(0, "
        "0, 0, 60); }QProgressBar::chunk { background-color: #4DA3E8; border-radius: 3px; }"));
    autohide_status_stop_btn = new QToolButton;
    autohide_status_stop_btn->setIcon(make_stop_icon(18, QColor(stop_icon_colour_)));
    autohide_status_stop_btn->setIconSize(QSize(18, 18));
    autohide_status_stop_btn->setFixedSize(26, 26);
    autohide_status_stop_btn->setAutoRaise(true);
    autohide_status_stop_btn->setCursor(Qt::PointingHandCursor);
    autohide_status_stop_btn->setToolTip(QCoreApplication::translate("MainWindow", "Disable Auto-Hide"));
    autohide_status_stop_btn->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; background: transparent; border-radius: 13px; padding: 0; }"
        "QToolButton:hover { background: #CC0000; }"));
    connect(autohide_status_stop_btn, &QToolButton::clicked, this, [this] { toggle_autohide(*this, false); });
    row->addWidget(autohide_status_label);
    row->addWidget(autohide_status_bar, 1);
    row->addWidget(autohide_status_stop_btn);
    autohide_status_frame->hide();
    return autohide_status_frame;
}

void MainWindow::build_central_widget()
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(10);

    layout->addWidget(build_autohide_status_row());

    progress_bar = new QProgressBar;
    progress_bar->setRange(0, 100);
    progress_bar->hide();
    layout->addWidget(progress_bar);

    auto* tag_row = new QHBoxLayout;
    tag_row->addWidget(new QLabel(QCoreApplication::translate("MainWindow", "Save Tag:")));
    save_tag_input = new QLineEdit;
    save_tag_input->setPlaceholderText(QCoreApplication::translate("MainWindow", "Optional: Enter a descriptive tag/description..."));
    tag_row->addWidget(save_tag_input, 1);
    profile_combo = new QComboBox;
    profile_combo->setToolTip(QCoreApplication::translate("MainWindow", "Select a profile to auto-fill the tag field"));
    _populate_profile_combo();
    connect(profile_combo, &QComboBox::currentIndexChanged, this, [this](int index) { _on_profile_selected(index); });
    tag_row->addWidget(profile_combo);
    layout->addLayout(tag_row);

    auto* command_row = new QHBoxLayout;
    command_row->setSpacing(10);
    auto make_button = [&](const QString& label, const char* object_name, const QString& tooltip,
                           const std::function<void()>& handler) {
        auto* button = new QPushButton(label);
        button->setObjectName(QString::fromLatin1(object_name));
        button->setToolTip(tooltip);
        button->setMinimumHeight(50);
        connect(button, &QPushButton::clicked, this, [handler] { handler(); });
        command_row->addWidget(button, 1);
        return button;
    };
    btn_save_latest = make_button(
        QCoreApplication::translate("MainWindow", "💾 SAVE QUICK BACKUP"), "saveButton",
        QCoreApplication::translate("MainWindow", "Save current desktop icon positions to a new file, using the tag above.\n\nShortcut: Ctrl+S"),
        [this] { quick_save_with_tag(); });
    btn_restore_latest = make_button(QCoreApplication::translate("MainWindow", "↺ RESTORE LATEST"), "restoreButton",
                                     QCoreApplication::translate("MainWindow", "Restore icon positions from the LATEST backup file found."),
                                     [this] { start_restore_latest(); });
    btn_restore_select = make_button(
        QStringLiteral("↺ BACKUP MANAGER"), "backupManagerButton",
        QCoreApplication::translate("MainWindow", "Opens a window to select a specific backup file to restore or delete.\n\nShortcut: Ctrl+M"), [this] { open_backup_manager(); });
    btn_toggle_icons = make_button(QCoreApplication::translate("MainWindow", "👁️ SHOW/HIDE ICONS"), "toggleIconsButton",
                                   QCoreApplication::translate("MainWindow", "Show or hide all desktop icons.\n\nShortcut: Ctrl+H"),
                                   [this] { toggle_icon_visibility(); });
    layout->addLayout(command_row);

    layout->addWidget(new QLabel(QCoreApplication::translate("MainWindow", "Activity Log:")));
    log_area = new LogPanel;
    log_area->setMinimumHeight(300);
    log_area->setMaximumHeight(600);
    layout->addWidget(log_area);

    auto* bottom_row = new QHBoxLayout;
    status_label = new QLabel(QCoreApplication::translate("MainWindow", "Current Resolution: %1").arg(current_resolution_));
    status_label->setTextFormat(Qt::PlainText);
    bottom_row->addWidget(status_label);
    bottom_row->addStretch();
    kofi_label = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color: #FF5E5B; text-decoration: none;\">%2</a>")
                                .arg(donation_url_.toHtmlEscaped(), QCoreApplication::translate("MainWindow", "Support on Ko-fi").toHtmlEscaped()));
    kofi_label->setTextFormat(Qt::RichText);
    kofi_label->setToolTip(donation_url_);
    kofi_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(kofi_label, &QLabel::linkActivated, this, [this] { open_kofi(); });
    bottom_row->addWidget(kofi_label);
    btn_clear_log = new QPushButton(QCoreApplication::translate("MainWindow", "Clear Log"));
    btn_clear_log->setObjectName(QStringLiteral("clearLogButton"));
    btn_clear_log->setMaximumWidth(150);
    connect(btn_clear_log, &QPushButton::clicked, this, [this] { clear_log(); });
    bottom_row->addWidget(btn_clear_log);
    layout->addLayout(bottom_row);

    setCentralWidget(central);
}

void MainWindow::register_window_actions()
{
    action_save_shortcut = new QAction(QCoreApplication::translate("MainWindow", "Save"), this);
    action_save_shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(action_save_shortcut, &QAction::triggered, this,
            [this] { start_save(QCoreApplication::translate("MainWindow", "Quick Backup (Shortcut)")); });
    addAction(action_save_shortcut);

    action_backup_manager_shortcut = new QAction(QStringLiteral("Backup Manager"), this);
    action_backup_manager_shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(action_backup_manager_shortcut, &QAction::triggered, this, [this] { open_backup_manager(); });
    addAction(action_backup_manager_shortcut);
}

void MainWindow::_populate_profile_combo()
{
    static const char* const presets[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Work"),          QT_TRANSLATE_NOOP("MainWindow", "Gaming"),
        QT_TRANSLATE_NOOP("MainWindow", "Presentation"),  QT_TRANSLATE_NOOP("MainWindow", "Dev / Coding"),
        QT_TRANSLATE_NOOP("MainWindow", "Meeting"),       QT_TRANSLATE_NOOP("MainWindow", "Home"),
        QT_TRANSLATE_NOOP("MainWindow", "Office"),        QT_TRANSLATE_NOOP("MainWindow", "Laptop"),
        QT_TRANSLATE_NOOP("MainWindow", "Docked / External Monitor"),
        QT_TRANSLATE_NOOP("MainWindow", "Clean Desktop"), QT_TRANSLATE_NOOP("MainWindow", "Pre-Update"),
        QT_TRANSLATE_NOOP("MainWindow", "Pre-Reboot"),    QT_TRANSLATE_NOOP("MainWindow", "Favourite"),
        QT_TRANSLATE_NOOP("MainWindow", "Test"),
    };
    const QSignalBlocker blocker(profile_combo);
    profile_combo->addItem(QCoreApplication::translate("MainWindow", "— Profiles —"));
    for (const char* preset : presets) {
        const QString text = translated(preset);
        profile_combo->addItem(text, text);
    }
}

void MainWindow::_on_profile_selected(int index)
{
    if (index <= 0)
        return;
    const QVariant data = profile_combo->itemData(index);
    if (data.isValid())
        save_tag_input->setText(data.toString());
    const QSignalBlocker blocker(profile_combo);
    profile_combo->setCurrentIndex(0);
}

void MainWindow::log(const QString& message)
{
    get_logger().info(message);
    if (!isVisible() && (message.contains(QStringLiteral("✗")) || message.contains(QLatin1String("CRITICAL ERROR"))))
        show_tray_message(QStringLiteral("Tavrino"), message, QSystemTrayIcon::Warning, 5000);
}

void MainWindow::clear_log()
{
    log_area->clear();
    clear_log_file(log_path_);
}

void MainWindow::toggle_buttons(bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(btn_save_latest), static_cast<QWidget*>(btn_restore_latest),
                            static_cast<QWidget*>(btn_restore_select), static_cast<QWidget*>(btn_clear_log)})
        widget->setEnabled(enabled);
    for (QAction* action : {action_remove_all, action_scramble_icons, action_tray_save, action_tray_restore})
        action->setEnabled(enabled);
}

void MainWindow::show_progress(bool show)
{
    if (show)
        progress_bar->setValue(0);
    progress_bar->setVisible(show);
}

void MainWindow::update_progress(int value)
{
    progress_bar->setValue(value);
}

void MainWindow::show_settings_menu()
{
    const QString title = QCoreApplication::translate("MainWindow", "&Settings");
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() && action->text() == title) {
            action->menu()->exec(QCursor::pos());
            return;
        }
    }
    log(QStringLiteral("Settings menu not found"));
}

void MainWindow::toggle_icon_visibility()
{
    log(QCoreApplication::translate("MainWindow", "Updating desktop icon visibility..."));
    if (visibility_manager_->toggle_icon_visibility([this](const QString& line) { log(line); })) {
        log(QCoreApplication::translate("MainWindow", "Desktop icon visibility updated."));
        restart_autohide_if_icons_visible();
    } else {
        log(QCoreApplication::translate("MainWindow", "✗ Failed to show/hide desktop icons."));
    }
}

void MainWindow::show_desktop_icons()
{
    log(QCoreApplication::translate("MainWindow", "Attempting to show desktop icons..."));
    if (visibility_manager_->show_icons([this](const QString& line) { log(line); })) {
        log(QCoreApplication::translate("MainWindow", "Desktop icons are now visible."));
        restart_autohide_if_icons_visible();
    } else {
        log(QCoreApplication::translate("MainWindow", "✗ Failed to show desktop icons."));
    }
}

void MainWindow::hide_desktop_icons()
{
    log(QCoreApplication::translate("MainWindow", "Attempting to hide desktop icons..."));
    if (visibility_manager_->hide_icons([this](const QString& line) { log(line); })) {
        log(QCoreApplication::translate("MainWindow", "Desktop icons are now hidden."));
        stop_autohide_timer();
    } else {
        log(QCoreApplication::translate("MainWindow", "✗ Failed to hide desktop icons."));
    }
}

void MainWindow::open_backup_manager()
{
    run_backup_manager(QCoreApplication::translate("MainWindow", "Backup list updated (item deleted)."));
}

void MainWindow::_open_backup_manager_for_export()
{
    run_backup_manager(QCoreApplication::translate("MainWindow", "Backup list updated."),
                       &BackupManagerWindow::export_backups);
}

void MainWindow::_import_backups_direct()
{
    run_backup_manager(QCoreApplication::translate("MainWindow", "Backup list updated (imported)."),
                       &BackupManagerWindow::import_backups);
}

void MainWindow::run_backup_manager(const QString& list_changed_line, void (BackupManagerWindow::*flow)())
{
    guarded("backup manager", [&] {
        BackupManagerWindow window(*manager_, *interaction_, restore_settings(), this);
        connect(&window, &BackupManagerWindow::restore_requested, this, &MainWindow::start_restore_specific);
        connect(&window, &BackupManagerWindow::list_changed_signal, this,
                [this, list_changed_line] { log(list_changed_line); });
        if (flow)
            QTimer::singleShot(0, &window, flow);
        interaction_->run_dialog(window);
    });
}

void MainWindow::open_online_manual()
{
    if (QDesktopServices::openUrl(QUrl(manual_url_))) {
        log(QCoreApplication::translate("MainWindow", "Opening online user manual in browser..."));
        return;
    }
    log(QCoreApplication::translate("MainWindow", "✗ Failed to open manual URL"));
    show_message(MessageIcon::Warning, QCoreApplication::translate("MainWindow", "Error"),
                 QCoreApplication::translate("MainWindow", "Could not open the online manual.\n\nPlease visit manually:\n%1").arg(manual_url_));
}

void MainWindow::open_kofi()
{
    QDesktopServices::openUrl(QUrl(donation_url_));
}

void MainWindow::show_shortcuts_dialog()
{
    tavrino::show_shortcuts_dialog(*this);
}

void MainWindow::show_about_dialog()
{
    tavrino::show_about_dialog(*this);
}

void MainWindow::show_stats_dialog()
{
    guarded("show_stats_dialog", [this] {
        StatsDialog dialog(*settings_, manager_->backup_dir(), this);
        interaction_->run_dialog(dialog);
    });
}

void MainWindow::show_update_dialog()
{
    // Destroying the dialog aborts a check still running and waits for its thread.
    UpdateDialog dialog(this, update_config_);
    interaction_->run_dialog(dialog);
}

void MainWindow::_silent_update_check()
{
    if (!silent_check_) {
        silent_check_ = new SilentUpdateCheck(update_config_, this);
        connect(silent_check_, &SilentUpdateCheck::new_version_available, this,
                &MainWindow::_on_silent_update_result);
    }
    silent_check_->start();
}

void MainWindow::_on_silent_update_result(const QString& remote)
{
    show_tray_message(QStringLiteral("Tavrino"), QCoreApplication::translate("MainWindow", "A new version is available! (%1)").arg(remote),
                      QSystemTrayIcon::Information, 8000);
    _tray_message_is_update = true;  // after showing: a click answers this notification
    log(QCoreApplication::translate("MainWindow", "🔔 A new version is available: %1 (current: %2)").arg(remote, update_config_.local_version));
}

void MainWindow::show_window()
{
    showNormal();
    activateWindow();
    raise();
}

void MainWindow::exit_application()
{
    _force_quit = true;
    close();
}

void MainWindow::tray_icon_activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        show_window();
}

void MainWindow::restart_autohide_if_icons_visible()
{
    tavrino::restart_autohide_if_icons_visible(*this);
}

void MainWindow::stop_autohide_timer()
{
    tavrino::stop_autohide_timer(*this);
}

bool MainWindow::tray_available() const
{
    return context_.tray_available ? context_.tray_available() : QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::show_tray_message(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                                   int duration_ms)
{
    // A click answers the newest notification only.
    _tray_message_is_update = false;
    if (display_change_)
        display_change_->forget_offer();
    if (context_.notify) {
        context_.notify({title, text, icon, duration_ms});
        return;
    }
    if (tray_icon && tray_icon->isVisible())
        tray_icon->showMessage(title, text, icon, duration_ms);
}

void MainWindow::show_message(MessageIcon icon, const QString& title, const QString& text)
{
    interaction_->message(this, icon, title, text);
}

RestoreSettings MainWindow::restore_settings() const
{
    return {read_bool_setting(*settings_, SettingsKeys::ADAPTIVE_SCALING_ENABLED),
            current_displays().primary_resolution_text()};
}

DisplayRecord MainWindow::current_displays() const
{
    return context_.displays ? context_.displays() : get_display_metadata();
}

double MainWindow::monotonic_now() const
{
    if (context_.monotonic_seconds)
        return context_.monotonic_seconds();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void MainWindow::guarded(const char* what, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        get_logger().error(QStringLiteral("Unexpected error in %1: %2")
                               .arg(QString::fromLatin1(what), QString::fromUtf8(failure.what())));
    } catch (...) {
        get_logger().error(QStringLiteral("Unexpected error in %1").arg(QString::fromLatin1(what)));
    }
}

} // namespace tavrino
