/*
 * Builds the program's main window, wires its parts together and carries user commands from the
 * menus, buttons, shortcuts and tray to the part that does the work. The constructor creates the
 * engine first, then the parts that use it, then the widgets, and last the watchers for display
 * and layout changes; later steps dereference what earlier ones made, so the order is part of the
 * design. Parts report back through signals and a shared log callback, which lead to the logger
 * and from there to the log panel. The destructor takes the watchers down before it waits for the
 * operation slot's workers.
 */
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
#include "ui/common/main_window_texts.h"
#include "ui/common/display_text.h"
#include "ui/common/transfer_icons.h"
#include "ui/main_window/operation_slot.h"
#include "ui/main_window/preferences.h"
#include "core/os/autostart.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/autohide/autohide_icons.h"
#include "build_addresses.h"
#include "core/settings/config.h"
#include "core/os/file_locations.h"
#include "ui/display/screens_now.h"
#include "core/settings/settings_keys.h"
#include "ui/about/about_dialogs.h"
#include "ui/display/display_change_response.h"
#include "core/display/layout_keeper.h"
#include "core/lock/layout_lock.h"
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
    // The lookup happens at the moment of the call, so a table may be static and hold plain
    // literals while its texts still come out in the language in use when they are shown.
    return MainWindowTexts::tr(text);
}

// A path handed in through the context is used whole and unchanged; an empty one means the default
// file name inside the settings directory. Both settings.ini and history.log go through here, so
// one can be redirected without the other.
QString in_settings_directory(const QString& given, const char* file_name)
{
    if (!given.isEmpty())
        return given;
    return QDir(file_locations().settings_directory).filePath(QString::fromLatin1(file_name));
}

// The handler is copied into the connection, so callers may pass a temporary lambda. The receiver
// is the connection's context object: when it is destroyed the connection goes too, and a handler
// that captured it can no longer run. The checked flag of triggered() is dropped, because handlers
// take no arguments.
QAction* add_menu_action(QMenu* menu, const QString& text, QObject* receiver, const std::function<void()>& handler)
{
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, receiver, [handler] { handler(); });
    return action;
}

} // namespace

// Position 100,100 and size 800 by 650. The constructor applies it before it calls
// restore_geometry(), so whatever that call sets takes precedence.
const QRect MainWindow::DEFAULT_GEOMETRY(100, 100, 800, 650);

// The context carries replacements for what the window would otherwise choose itself. An empty
// string, a null pointer, an empty function or a negative number of milliseconds means that the
// default applies; zero milliseconds is a real value and is kept. The shell has no default:
// without one the constructor throws, and no window comes into being.
MainWindow::MainWindow(MainWindowContext context, QWidget* parent) : QMainWindow(parent), context_(std::move(context))
{
    // interaction_ is a plain pointer that owns nothing. It points either to the object from the
    // context, which must then outlive the window, or to a WidgetInteraction that own_interaction_
    // keeps alive. Code further down uses it without a null check, so it is settled before
    // anything else.
    interaction_ = context_.interaction;
    if (!interaction_) {
        own_interaction_ = std::make_unique<WidgetInteraction>();
        interaction_ = own_interaction_.get();
    }
    manual_url_ = context_.manual_url.isEmpty() ? QString::fromUtf8(TAVRINO_MANUAL_URL) : context_.manual_url;
    donation_url_ = context_.donation_url.isEmpty() ? QString::fromUtf8(TAVRINO_DONATION_URL) : context_.donation_url;
    // Must come before releases_url_, whose fallback is read from this configuration.
    update_config_ = context_.update_config ? *context_.update_config : UpdateCheckConfig::from_build();
    releases_url_ = context_.releases_url.isEmpty() ? update_config_.releases_url.toString() : context_.releases_url;

    // 1. The engine finds the desktop list view now; without one the window cannot exist.
    if (!context_.shell)
        throw EngineCreationError("no shell was handed to the window");
    // The layout engine and the visibility manager share this one shell object by reference, and
    // the window does not own it, so it has to stay alive for as long as the window does.
    platform::ShellApi& shell = *context_.shell;
    manager_ = std::make_unique<IconLayoutManager>(shell, context_.engine);
    visibility_manager_ = std::make_unique<DesktopVisibilityManager>(shell);

    // 2. The resolution shown in the status label; never refreshed.
    current_resolution_ = current_displays().primary_resolution_text();

    // 3. The window's own settings object and the log file.
    settings_ = std::make_unique<QSettings>(in_settings_directory(context_.settings_path, "settings.ini"),
                                            QSettings::IniFormat);
    log_path_ = in_settings_directory(context_.log_path, "history.log");

    // 4. The parts: the operation slot, the tray icon (before the widgets,
    // also when the window is never shown), the preferences and auto-hide.
    slot_ = std::make_unique<OperationSlot>(*manager_, *settings_);
    connect(slot_.get(), &OperationSlot::log_line, this, &MainWindow::log);
    connect(slot_.get(), &OperationSlot::progress, this, &MainWindow::update_progress);
    // The result goes through guarded() because an exception must not travel out of a slot into
    // Qt's event delivery. The reference captures inside are fine, since guarded() runs its body
    // before it returns.
    connect(slot_.get(), &OperationSlot::finished, this,
            [this](const QString& mode, bool success, const MaybeMetadata& metadata) {
                guarded("on_operation_finished", [&] { on_operation_finished(mode, success, metadata); });
            });
    // Owned by the window through Qt's parent mechanism. It has to exist before anything can log a
    // failure: the window is not visible during construction, so a line with ✗ would go straight
    // to log()'s tray branch, which uses this pointer unchecked.
    tray_ = new TrayPresence(this, context_.notify, context_.tray_available);
    connect_tray();
    const auto log_line = [this](const QString& line) { log(line); };
    // This host and the ones below are filled by position, so the order of the values must follow
    // the order of the struct's fields. They also take dereferenced parts, which is why each part
    // is created only after those it is given.
    preferences_ = std::make_unique<Preferences>(PreferencesHost{
        *settings_, *interaction_, this, log_line,
        context_.autostart_path.isEmpty() ? default_autostart_place() : context_.autostart_path,
        context_.autostart_program.isEmpty() ? program_file() : context_.autostart_program});
    autohide_ = std::make_unique<AutoHide>(AutoHideHost{*settings_, *visibility_manager_, *slot_, *tray_, *interaction_,
                                                        this, log_line, [this] { return current_displays(); }});

    // 6. - 7.
    setWindowTitle(QStringLiteral("Tavrino"));
    setWindowIcon(QIcon(resource_path(QStringLiteral("icon.ico"))));
    setGeometry(DEFAULT_GEOMETRY);
    // The two builders need the parts made above: the menu bar gets its Settings menu from
    // preferences_, and the central widget gets its first row from autohide_. The central widget
    // in turn creates the log panel that the log handler is attached to next.
    build_menu_bar();
    build_central_widget();

    // 8. From now on every logged line also reaches the panel.
    gui_log_handler_ = attach_gui_handler(widgets_.log_area);

    // 9.
    register_window_actions();

    // 10. Check marks and geometry; a toggle by the user writes its key.
    preferences_->load();
    autohide_->attach_menu(preferences_->autohide_menu());
    restore_geometry();

    // 11. - 12.
    if (read_bool_setting(*settings_, SettingsKeys::AUTOHIDE_ENABLED)
        && visibility_manager_->get_current_visibility_state() == std::optional<bool>(true))
        autohide_->start();
    autohide_->update_status_row();
    autohide_->update_tray_tooltip();

    // Display changes: watched always, acted on only when the user chose to.
    display_change_ = std::make_unique<DisplayChangeResponse>(
        DisplayChangeHost{*manager_, *settings_, *visibility_manager_, *slot_, *tray_, log_line,
                          [this] { return current_displays(); },
                          [this](const QString& name) { start_restore_specific(name); },
                          [this](const QString& name) { preview_and_restore(name); }},
        context_.display_settle_ms >= 0 ? context_.display_settle_ms : Config::DISPLAY_SETTLE_MS,
        context_.layout_refresh_ms >= 0 ? context_.layout_refresh_ms : Config::LAYOUT_REFRESH_MS);
    // Any notification about to be shown withdraws the earlier offer, so a click on an unrelated
    // message cannot open the preview of a backup offered before it.
    connect(tray_, &TrayPresence::showing, display_change_.get(), &DisplayChangeResponse::forget_offer);
    connect(preferences_.get(), &Preferences::display_change_mode_chosen, this,
            [this](const QString& mode) { display_change_->set_mode(display_change_mode_from(mode)); });
    // Connected to the window's own operation_completed signal and not to the slot's finished
    // signal, so the response hears of an operation through the window.
    connect(this, &MainWindow::operation_completed, display_change_.get(), &DisplayChangeResponse::after_operation);

    // The layout lock and the placement of new icons, while the user wants
    // them: woken by the store's notices where it gives any, else reading at
    // short intervals.
    if (!context_.layout_changes.empty())
        layout_watch_ = std::make_unique<LayoutChangeWatch>(context_.layout_changes);
    // False in two cases: the context names no places to watch, so there is no watch at all, or
    // the watch exists but reports that it is not watching. Either way the lock depends on polling
    // alone.
    const bool noticed = layout_watch_ && layout_watch_->watching();
    // An interval from the context wins whatever the watch says. For example, a lock_poll_ms of 50
    // gives 50; with -1 the result is LOCK_WATCHED_POLL_MS when notices arrive and LOCK_POLL_MS
    // when they do not. Polling therefore goes on beside the notices, just at another interval.
    const int poll_ms = context_.lock_poll_ms >= 0 ? context_.lock_poll_ms
                        : noticed                  ? Config::LOCK_WATCHED_POLL_MS
                                                   : Config::LOCK_POLL_MS;
    // Created after display_change_ because its predicate, layout_lock_may_act(), dereferences
    // that part without a null check. The predicate is asked again as the lock runs, so it has to
    // reflect the state of the moment and must not be replaced by a value computed here.
    layout_lock_ = std::make_unique<LayoutLock>(
        *manager_, [this] { return layout_lock_may_act(); },
        LayoutLockTiming{poll_ms, context_.lock_quiet_ms >= 0 ? context_.lock_quiet_ms : Config::LOCK_QUIET_MS});
    if (layout_watch_)
        connect(layout_watch_.get(), &LayoutChangeWatch::changed, layout_lock_.get(), &LayoutLock::check);
    connect(layout_lock_.get(), &LayoutLock::log_line, this, &MainWindow::log);
    connect(preferences_.get(), &Preferences::layout_lock_toggled, this, [this](bool locked) {
        log(locked ? MainWindowTexts::tr("🔒 Layout locked: icons that something else moves are put back.")
                   : MainWindowTexts::tr("Layout unlocked: icons stay where they are moved."));
        apply_layout_lock_preferences();
    });
    connect(preferences_.get(), &Preferences::new_icon_placement_chosen, this,
            [this] { apply_layout_lock_preferences(); });
    // The first call brings the lock in line with the stored settings; the two connections above
    // repeat it when the user changes either one.
    apply_layout_lock_preferences();

    // 13. The automatic restore, once, a second after the window exists.
    if (read_bool_setting(*settings_, SettingsKeys::AUTO_RESTORE_ON_STARTUP))
        QTimer::singleShot(1000, this, [this] { guarded("auto-restore", [this] { start_restore_latest(); }); });

    // 14. The silent update check, once.
    if (read_bool_setting(*settings_, SettingsKeys::CHECK_UPDATES_ON_STARTUP))
        QTimer::singleShot(Config::UPDATE_CHECK_DELAY_MS, this, [this] { _silent_update_check(); });
}

// The order matters. The lock goes first because its predicate still reads display_change_ and the
// slot. The log handler is detached here because the panel it writes to is a child widget,
// destroyed only after this body and the members are done, and a line logged in between would
// reach a dying panel. Waiting for the slot comes last, while the engine its workers use still
// exists.
MainWindow::~MainWindow()
{
    layout_lock_.reset();  // waits for a read or move still running
    layout_watch_.reset();
    display_change_.reset();  // waits for a layout read still running
    // The check is also a child of the window, but leaving it to Qt would end it only after the
    // members it may report to are gone. Deleting it removes it from the parent's list, so it is
    // not deleted twice, and the pointer is simply null if no check ever ran.
    delete silent_check_;  // aborts a running check and waits for its thread
    silent_check_ = nullptr;
    if (gui_log_handler_)
        get_logger().remove_destination(gui_log_handler_);
    // Workers still running finish before the engine they use goes away.
    slot_->wait();
}

// Runs early in the constructor, long before display_change_ is created. That works because the
// lambdas capture the window and read its members at the time of the click. Capturing a part
// directly here would freeze a null pointer.
void MainWindow::connect_tray()
{
    const TrayActions& actions = tray_->actions();
    connect(actions.save, &QAction::triggered, this, [this] { start_save(MainWindowTexts::tr("Quick Save (Tray)")); });
    connect(actions.restore, &QAction::triggered, this, [this] { start_restore_latest(); });
    connect(actions.toggle_icons, &QAction::triggered, this, [this] { toggle_icon_visibility(); });
    connect(actions.show_icons, &QAction::triggered, this, [this] { show_desktop_icons(); });
    connect(actions.hide_icons, &QAction::triggered, this, [this] { hide_desktop_icons(); });
    connect(actions.show_window, &QAction::triggered, this, [this] { show_window(); });
    connect(actions.exit, &QAction::triggered, this, [this] { exit_application(); });
    connect(tray_, &TrayPresence::show_window_requested, this, &MainWindow::show_window);
    connect(tray_, &TrayPresence::message_clicked, this,
            [this] { guarded("display change offer", [this] { display_change_->open_offer(); }); });
    connect(tray_, &TrayPresence::update_message_clicked, this, [this] { QDesktopServices::openUrl(QUrl(releases_url_)); });
}

void MainWindow::build_menu_bar()
{
    QMenuBar* bar = menuBar();

    menus_.file_menu = bar->addMenu(MainWindowTexts::tr("&File"));
    menus_.action_scramble_icons =
        add_menu_action(menus_.file_menu, MainWindowTexts::tr("Scramble Desktop Icons (Random)"), this, [this] { start_scramble(); });
    menus_.action_scramble_icons->setToolTip(
        MainWindowTexts::tr("Randomizes the position of all desktop icons after creating a mandatory backup."));
    menus_.file_menu->addSeparator();
    QMenu* visibility = menus_.file_menu->addMenu(MainWindowTexts::tr("👁️ Desktop Icons Visibility"));
    menus_.action_toggle_icons =
        add_menu_action(visibility, MainWindowTexts::tr("Show/Hide Desktop Icons"), this, [this] { toggle_icon_visibility(); });
    menus_.action_toggle_icons->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    menus_.action_toggle_icons->setToolTip(MainWindowTexts::tr("Toggle visibility of all desktop icons (Ctrl+H)"));
    menus_.action_show_icons = add_menu_action(visibility, MainWindowTexts::tr("Show Icons"), this, [this] { show_desktop_icons(); });
    menus_.action_hide_icons = add_menu_action(visibility, MainWindowTexts::tr("Hide Icons"), this, [this] { hide_desktop_icons(); });
    menus_.file_menu->addSeparator();
    menus_.action_remove_all =
        add_menu_action(menus_.file_menu, MainWindowTexts::tr("Remove All Backups..."), this, [this] { confirm_and_delete_all_backups(); });
    menus_.file_menu->addSeparator();
    // Drawn icons in place of the texts' pictographs, which look alike in some emoji fonts.
    menus_.action_export = add_menu_action(menus_.file_menu,
                                           without_leading_pictograph(MainWindowTexts::tr("📤 Export Backups...")),
                                           this, [this] { _open_backup_manager_for_export(); });
    menus_.action_export->setIcon(transfer_icon(TransferDirection::Export));
    menus_.action_export->setToolTip(MainWindowTexts::tr("Export backups to a folder or ZIP archive"));
    menus_.action_import = add_menu_action(menus_.file_menu,
                                           without_leading_pictograph(MainWindowTexts::tr("📥 Import Backups...")),
                                           this, [this] { _import_backups_direct(); });
    menus_.action_import->setIcon(transfer_icon(TransferDirection::Import));
    menus_.action_import->setToolTip(MainWindowTexts::tr("Import backup files (.json) or a ZIP archive"));
    menus_.file_menu->addSeparator();
    menus_.action_exit = add_menu_action(menus_.file_menu, MainWindowTexts::tr("E&xit"), this, [this] { exit_application(); });
    menus_.action_exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    // Preferences adds its menu to the bar at this point, so the place of this call puts Settings
    // between File and Help.
    menus_.settings_menu = preferences_->build_menu(bar);

    menus_.help_menu = bar->addMenu(MainWindowTexts::tr("&Help"));
    menus_.action_manual = add_menu_action(menus_.help_menu, MainWindowTexts::tr("Online User Manual"), this, [this] { open_online_manual(); });
    menus_.action_manual->setShortcut(QKeySequence(QStringLiteral("F1")));
    menus_.help_menu->addSeparator();
    menus_.action_shortcuts =
        add_menu_action(menus_.help_menu, MainWindowTexts::tr("Keyboard Shortcuts"), this, [this] { show_shortcuts_dialog(); });
    menus_.action_stats = add_menu_action(menus_.help_menu, MainWindowTexts::tr("Statistics Dashboard"), this, [this] { show_stats_dialog(); });
    menus_.help_menu->addSeparator();
    menus_.action_check_updates =
        add_menu_action(menus_.help_menu, MainWindowTexts::tr("Check for Updates..."), this, [this] { show_update_dialog(); });
    menus_.help_menu->addSeparator();
    menus_.action_about = add_menu_action(menus_.help_menu, MainWindowTexts::tr("&About"), this, [this] { show_about_dialog(); });
    menus_.help_menu->addSeparator();
    menus_.action_kofi = add_menu_action(menus_.help_menu, MainWindowTexts::tr("Support on Ko-fi..."), this, [this] { open_kofi(); });

    menus_.action_open_settings_menu = new QAction(MainWindowTexts::tr("Open Settings Menu"), this);
    menus_.action_open_settings_menu->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(menus_.action_open_settings_menu, &QAction::triggered, this, [this] { show_settings_menu(); });
    // Having the window as parent only settles ownership. The shortcut works once the action is
    // added to a widget, and this one appears in no menu, so without this call Ctrl+, would do
    // nothing.
    addAction(menus_.action_open_settings_menu);
}

void MainWindow::build_central_widget()
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(10);

    // Picks a text colour that contrasts with the window background. value() is the brightest of
    // the red, green and blue parts, from 0 to 255: a background of #202020 gives 32 and white
    // text, while #F0F0F0 gives 240 and the dark blue.
    const QColor window_colour = QApplication::palette().color(QPalette::Window);
    layout->addWidget(autohide_->build_status_row(QColor(window_colour.value() < 128 ? "#FFFFFF" : "#0C447C")));

    widgets_.progress_bar = new QProgressBar;
    widgets_.progress_bar->setRange(0, 100);
    widgets_.progress_bar->hide();
    layout->addWidget(widgets_.progress_bar);

    auto* tag_row = new QHBoxLayout;
    tag_row->addWidget(new QLabel(MainWindowTexts::tr("Save Tag:")));
    widgets_.save_tag_input = new QLineEdit;
    widgets_.save_tag_input->setPlaceholderText(MainWindowTexts::tr("Optional: Enter a descriptive tag/description..."));
    tag_row->addWidget(widgets_.save_tag_input, 1);
    widgets_.profile_combo = new QComboBox;
    widgets_.profile_combo->setToolTip(MainWindowTexts::tr("Select a profile to auto-fill the tag field"));
    // Filled before the signal is connected, so adding the entries cannot be taken for a choice by
    // the user.
    _populate_profile_combo();
    connect(widgets_.profile_combo, &QComboBox::currentIndexChanged, this, [this](int index) { _on_profile_selected(index); });
    tag_row->addWidget(widgets_.profile_combo);
    layout->addLayout(tag_row);

    auto* command_row = new QHBoxLayout;
    command_row->setSpacing(10);
    // Adds the button to the command row as well as creating it, so the order of the calls below
    // is the order on screen. The equal stretch of 1 shares the width evenly. The handler is
    // copied into the connection because the parameter is gone once make_button returns.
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
    widgets_.btn_save_latest = make_button(
        MainWindowTexts::tr("💾 SAVE QUICK BACKUP"), "saveButton",
        MainWindowTexts::tr("Save current desktop icon positions to a new file, using the tag above.\n\nShortcut: Ctrl+S"),
        [this] { quick_save_with_tag(); });
    widgets_.btn_restore_latest = make_button(MainWindowTexts::tr("↺ RESTORE LATEST"), "restoreButton",
                                     MainWindowTexts::tr("Restore icon positions from the LATEST backup file found."),
                                     [this] { start_restore_latest(); });
    widgets_.btn_restore_select = make_button(
        QStringLiteral("↺ BACKUP MANAGER"), "backupManagerButton",
        MainWindowTexts::tr("Opens a window to select a specific backup file to restore or delete.\n\nShortcut: Ctrl+M"), [this] { open_backup_manager(); });
    widgets_.btn_toggle_icons = make_button(MainWindowTexts::tr("👁️ SHOW/HIDE ICONS"), "toggleIconsButton",
                                   MainWindowTexts::tr("Show or hide all desktop icons.\n\nShortcut: Ctrl+H"),
                                   [this] { toggle_icon_visibility(); });
    layout->addLayout(command_row);

    layout->addWidget(new QLabel(MainWindowTexts::tr("Activity Log:")));
    widgets_.log_area = new LogPanel;
    widgets_.log_area->setObjectName(QStringLiteral("activityLog"));
    widgets_.log_area->setMinimumHeight(300);
    widgets_.log_area->setMaximumHeight(600);
    layout->addWidget(widgets_.log_area);

    auto* bottom_row = new QHBoxLayout;
    widgets_.status_label = new QLabel(MainWindowTexts::tr("Current Resolution: %1").arg(current_resolution_));
    widgets_.status_label->setTextFormat(Qt::PlainText);
    widgets_.status_label->setObjectName(QStringLiteral("statusLabel"));
    bottom_row->addWidget(widgets_.status_label);
    bottom_row->addStretch();
    // The label is rich text, so both the address and the translated text are escaped; an
    // ampersand in the address becomes &amp; and the link stays whole. Both values are passed to a
    // single arg() call, which fills the markers in one pass, so a percent sequence such as %20
    // inside the address is not taken for a marker.
    widgets_.kofi_label = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color: #FF5E5B; text-decoration: none;\">%2</a>")
                                .arg(donation_url_.toHtmlEscaped(), MainWindowTexts::tr("Support on Ko-fi").toHtmlEscaped()));
    widgets_.kofi_label->setTextFormat(Qt::RichText);
    widgets_.kofi_label->setToolTip(donation_url_);
    widgets_.kofi_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A QLabel does not open links itself unless told to, so the activation arrives here and takes
    // the same route as the Help menu entry.
    connect(widgets_.kofi_label, &QLabel::linkActivated, this, [this] { open_kofi(); });
    bottom_row->addWidget(widgets_.kofi_label);
    widgets_.btn_clear_log = new QPushButton(MainWindowTexts::tr("Clear Log"));
    widgets_.btn_clear_log->setObjectName(QStringLiteral("clearLogButton"));
    widgets_.btn_clear_log->setMaximumWidth(150);
    connect(widgets_.btn_clear_log, &QPushButton::clicked, this, [this] { clear_log(); });
    bottom_row->addWidget(widgets_.btn_clear_log);
    layout->addLayout(bottom_row);

    setCentralWidget(central);
}

// These two shortcuts belong to actions that sit in no menu, so they are added to the window
// itself to take effect. Unlike the save button, which reads the tag field, Ctrl+S saves under a
// fixed description.
void MainWindow::register_window_actions()
{
    menus_.action_save_shortcut = new QAction(MainWindowTexts::tr("Save"), this);
    menus_.action_save_shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(menus_.action_save_shortcut, &QAction::triggered, this,
            [this] { start_save(MainWindowTexts::tr("Quick Backup (Shortcut)")); });
    addAction(menus_.action_save_shortcut);

    menus_.action_backup_manager_shortcut = new QAction(QStringLiteral("Backup Manager"), this);
    menus_.action_backup_manager_shortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(menus_.action_backup_manager_shortcut, &QAction::triggered, this, [this] { open_backup_manager(); });
    addAction(menus_.action_backup_manager_shortcut);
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
    // The first item added to an empty combo box moves its current index from -1 to 0 and signals
    // that. Blocking keeps the method silent even if it were called with the signal already
    // connected.
    const QSignalBlocker blocker(widgets_.profile_combo);
    // The heading carries no item data and must stay at index 0, since _on_profile_selected()
    // treats that index as no choice and returns to it afterwards.
    widgets_.profile_combo->addItem(MainWindowTexts::tr("— Profiles —"));
    for (const char* preset : presets) {
        const QString text = translated(preset);
        widgets_.profile_combo->addItem(text, text);
    }
}

void MainWindow::_on_profile_selected(int index)
{
    // Covers the heading at 0 and also -1, which Qt reports when nothing is selected.
    if (index <= 0)
        return;
    const QVariant data = widgets_.profile_combo->itemData(index);
    if (data.isValid())
        widgets_.save_tag_input->setText(data.toString());
    // Going back to the heading lets the same profile be picked twice in a row, as the signal is
    // sent only when the index changes. Choosing Work moves the index from 0 to 1, fills in the
    // tag and returns to 0, so choosing Work again is a change once more. The blocker prevents
    // this reset from calling the method again.
    const QSignalBlocker blocker(widgets_.profile_combo);
    widgets_.profile_combo->setCurrentIndex(0);
}

// The logger hands the line to the panel through the attached handler, so nothing is written to
// the panel here. The ✗ sign is what marks a failure, so a translated text has to keep it, or a
// hidden window fails without a notification. A minimised window still counts as visible in Qt and
// gets none.
void MainWindow::log(const QString& message)
{
    get_logger().info(message);
    if (!isVisible() && (message.contains(QStringLiteral("✗")) || message.contains(QLatin1String("CRITICAL ERROR"))))
        show_tray_message(QStringLiteral("Tavrino"), message, QSystemTrayIcon::Warning, 5000);
}

void MainWindow::clear_log()
{
    widgets_.log_area->clear();
    clear_log_file(log_path_);
}

void MainWindow::toggle_buttons(bool enabled)
{
    // The casts give the buttons one common type, which the braced list needs. The show/hide
    // button is left out on purpose of the list's scope: visibility does not pass through these
    // controls and stays available while they are disabled.
    for (QWidget* widget : {static_cast<QWidget*>(widgets_.btn_save_latest), static_cast<QWidget*>(widgets_.btn_restore_latest),
                            static_cast<QWidget*>(widgets_.btn_restore_select), static_cast<QWidget*>(widgets_.btn_clear_log)})
        widget->setEnabled(enabled);
    for (QAction* action : {menus_.action_remove_all, menus_.action_scramble_icons, tray_->actions().save, tray_->actions().restore})
        action->setEnabled(enabled);
}

void MainWindow::show_progress(bool show)
{
    // Reset before the bar appears, so it does not show the final value of the previous operation
    // for a moment.
    if (show)
        widgets_.progress_bar->setValue(0);
    widgets_.progress_bar->setVisible(show);
}

void MainWindow::update_progress(int value)
{
    widgets_.progress_bar->setValue(value);
}

void MainWindow::show_settings_menu()
{
    // The menu is found by its full title, including the ampersand that marks its access key. The
    // text must therefore match the title that Preferences gives the menu, in the translation too;
    // otherwise the search ends in the log line below.
    const QString title = MainWindowTexts::tr("&Settings");
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() && action->text() == title) {
            action->menu()->exec(QCursor::pos());
            return;
        }
    }
    log(QStringLiteral("Settings menu not found"));
}

// A toggle may end with the icons shown or hidden, so on success the restart is requested in its
// conditional form, whereas hide_desktop_icons() stops the timer outright. After a failure the
// auto-hide timer is left as it was.
void MainWindow::toggle_icon_visibility()
{
    log(MainWindowTexts::tr("Updating desktop icon visibility..."));
    if (visibility_manager_->toggle_icon_visibility([this](const QString& line) { log(line); })) {
        log(MainWindowTexts::tr("Desktop icon visibility updated."));
        restart_autohide_if_icons_visible();
    } else {
        log(MainWindowTexts::tr("✗ Failed to show/hide desktop icons."));
    }
}

void MainWindow::show_desktop_icons()
{
    log(MainWindowTexts::tr("Attempting to show desktop icons..."));
    if (visibility_manager_->show_icons([this](const QString& line) { log(line); })) {
        log(MainWindowTexts::tr("Desktop icons are now visible."));
        restart_autohide_if_icons_visible();
    } else {
        log(MainWindowTexts::tr("✗ Failed to show desktop icons."));
    }
}

void MainWindow::hide_desktop_icons()
{
    log(MainWindowTexts::tr("Attempting to hide desktop icons..."));
    if (visibility_manager_->hide_icons([this](const QString& line) { log(line); })) {
        log(MainWindowTexts::tr("Desktop icons are now hidden."));
        stop_autohide_timer();
    } else {
        log(MainWindowTexts::tr("✗ Failed to hide desktop icons."));
    }
}

void MainWindow::open_backup_manager()
{
    run_backup_manager(MainWindowTexts::tr("Backup list updated (item deleted)."));
}

void MainWindow::_open_backup_manager_for_export()
{
    run_backup_manager(MainWindowTexts::tr("Backup list updated."),
                       &BackupManagerWindow::export_backups);
}

void MainWindow::_import_backups_direct()
{
    run_backup_manager(MainWindowTexts::tr("Backup list updated (imported)."),
                       &BackupManagerWindow::import_backups);
}

// With a null flow the manager just opens. Otherwise the flow is queued with a delay of zero, so
// it starts once events are processed again, which is when the dialog runs, and not before the
// dialog is up. The window is the timer's context, so a call still pending when it is destroyed is
// dropped. Since the window lives on the stack, run_dialog() must not return while it is still
// open.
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
        log(MainWindowTexts::tr("Opening online user manual in browser..."));
        return;
    }
    log(MainWindowTexts::tr("✗ Failed to open manual URL"));
    show_message(MessageIcon::Warning, MainWindowTexts::tr("Error"),
                 MainWindowTexts::tr("Could not open the online manual.\n\nPlease visit manually:\n%1").arg(manual_url_));
}

void MainWindow::open_kofi()
{
    QDesktopServices::openUrl(QUrl(donation_url_));
}

void MainWindow::show_shortcuts_dialog()
{
    const auto dialog = make_shortcuts_dialog(*this);
    interaction_->run_dialog(*dialog);
}

void MainWindow::show_about_dialog()
{
    const auto dialog = make_about_dialog(*this, [this] { open_kofi(); }, context_.desktop_title);
    interaction_->run_dialog(*dialog);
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
    // The object is created at the first check and kept. Connecting inside this branch matters:
    // connecting on each call would announce one new version several times.
    if (!silent_check_) {
        silent_check_ = new SilentUpdateCheck(update_config_, this);
        connect(silent_check_, &SilentUpdateCheck::new_version_available, this,
                &MainWindow::_on_silent_update_result);
    }
    silent_check_->start();
}

void MainWindow::_on_silent_update_result(const QString& remote)
{
    show_tray_message(QStringLiteral("Tavrino"), MainWindowTexts::tr("A new version is available! (%1)").arg(remote),
                      QSystemTrayIcon::Information, 8000);
    tray_->mark_update_message();  // after showing: a click answers this notification
    log(MainWindowTexts::tr("🔔 A new version is available: %1 (current: %2)").arg(remote, update_config_.local_version));
}

void MainWindow::show_window()
{
    showNormal();
    activateWindow();
    raise();
}

void MainWindow::exit_application()
{
    // close() delivers the close event before it returns, so the flag has to be set first for the
    // close handler to see it.
    force_quit_ = true;
    close();
}

void MainWindow::tray_icon_activated(QSystemTrayIcon::ActivationReason reason)
{
    // A double click may arrive as both reasons in turn; showing a window that is already shown
    // does no harm, so they need not be told apart. Other reasons, such as a request for the
    // context menu, do not open the window.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        show_window();
}

void MainWindow::restart_autohide_if_icons_visible()
{
    autohide_->restart_if_icons_visible();
}

void MainWindow::stop_autohide_timer()
{
    autohide_->stop();
}

void MainWindow::_on_tray_message_clicked()
{
    tray_->on_message_clicked();
}

IconWorker* MainWindow::worker() const
{
    return slot_->worker();
}

bool MainWindow::is_busy() const
{
    // A correction by the layout lock counts as busy too, although it does not run in the slot.
    // The null check covers the time before the constructor has created the lock and after the
    // destructor has released it.
    return slot_->busy() || (layout_lock_ && layout_lock_->correcting());
}

bool MainWindow::layout_lock_may_act() const
{
    // The lock may move icons only when nothing else is working on them: no closing window, no
    // operation, no side worker, and no hold by the layout keeper. The visibility state is
    // optional, and an unknown state does not equal true, so it counts as a no, just like hidden
    // icons. It is asked last, so the query is skipped when an earlier test already says no.
    return !closing_ && !slot_->busy() && !slot_->side_worker() && !display_change_->keeper().held()
           && visibility_manager_->get_current_visibility_state() == std::optional<bool>(true);
}

void MainWindow::apply_layout_lock_preferences()
{
    // Both values are read back from the settings instead of taken from the signal, so a changed
    // preference must be stored before its signal is sent, or the old value is applied again.
    layout_lock_->set_locked(read_bool_setting(*settings_, SettingsKeys::LOCK_LAYOUT));
    layout_lock_->set_placement(
        new_icon_placement_from_text(read_text_setting(*settings_, SettingsKeys::NEW_ICON_PLACEMENT)));
}

bool MainWindow::tray_available() const
{
    return tray_->available();
}

void MainWindow::show_tray_message(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                                   int duration_ms)
{
    tray_->notify(title, text, icon, duration_ms);
}

void MainWindow::show_message(MessageIcon icon, const QString& title, const QString& text)
{
    interaction_->message(this, icon, title, text);
}

RestoreSettings MainWindow::restore_settings() const
{
    // The resolution is read anew at each call, unlike current_resolution_, which keeps the value
    // from startup. A restore after a display change is thus given the size in use when it was
    // requested.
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
    // The steady clock does not jump when the system time is set. Its zero point has no fixed
    // meaning, so only the difference between two readings says anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void MainWindow::guarded(const char* what, const std::function<void()>& body)
{
    // The body runs at once in the calling thread, and a failure ends in the log with the given
    // name instead of leaving a Qt handler. The caller gets no sign of it, so steps that must
    // happen even after a failure do not belong behind a throwing call in the same body. The
    // second handler catches exceptions that do not derive from std::exception.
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
