/*
 * Owns the tray icon with its menu and turns clicks on the icon and on its messages into signals.
 * Notifications pass through notify, which resets the click state before anything is shown, and
 * on_message_clicked later reads that state to choose the signal. A hook can take over the display
 * and a check can replace the system's tray test.
 */
#include "ui/tray/tray_presence.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include "core/settings/config.h"
#include "ui/common/main_window_texts.h"

namespace tavrino {

TrayPresence::TrayPresence(QWidget* menu_parent, NotificationHook hook, AvailabilityCheck available)
    : QObject(menu_parent), hook_(std::move(hook)), available_(std::move(available))
{
    icon_ = new QSystemTrayIcon(QIcon(resource_path(QStringLiteral("icon.ico"))), this);
    // setContextMenu does not take ownership, so the menu is given the parent widget to be deleted
    // with it. The actions are kept in actions_; nothing is connected to them here.
    auto* menu = new QMenu(menu_parent);
    actions_.save = menu->addAction(MainWindowTexts::tr("Quick Save"));
    actions_.restore = menu->addAction(MainWindowTexts::tr("Restore Latest"));
    menu->addSeparator();
    actions_.toggle_icons = menu->addAction(MainWindowTexts::tr("Show/Hide Desktop Icons"));
    actions_.show_icons = menu->addAction(MainWindowTexts::tr("Show Desktop Icons"));
    actions_.hide_icons = menu->addAction(MainWindowTexts::tr("Hide Desktop Icons"));
    menu->addSeparator();
    actions_.autohide = menu->addAction(MainWindowTexts::tr("⏱️ Auto-Hide Timer"));
    actions_.autohide->setCheckable(true);
    menu->addSeparator();
    actions_.show_window = menu->addAction(MainWindowTexts::tr("Show Window"));
    actions_.exit = menu->addAction(MainWindowTexts::tr("Exit"));
    icon_->setContextMenu(menu);
    icon_->setToolTip(QStringLiteral("Tavrino"));
    // Right clicks are left to the context menu. A double click can report both reasons, so
    // show_window_requested may arrive twice and its receivers must tolerate that.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit show_window_requested();
    });
    connect(icon_, &QSystemTrayIcon::messageClicked, this, &TrayPresence::on_message_clicked);
    icon_->show();
}

// An empty check falls back to asking Qt.
bool TrayPresence::available() const
{
    return available_ ? available_() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayPresence::set_tooltip(const QString& text)
{
    icon_->setToolTip(text);
}

void TrayPresence::hide()
{
    icon_->hide();
}

void TrayPresence::notify(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                          int duration_ms)
{
    // A click answers the newest notification only.
    update_message_ = false;
    // Emitted before the hook and the visibility test, so it also goes out when a hidden icon
    // drops the message.
    emit showing();
    if (hook_) {
        hook_({title, text, icon, duration_ms});
        return;
    }
    if (icon_->isVisible())
        icon_->showMessage(title, text, icon, duration_ms);
}

void TrayPresence::on_message_clicked()
{
    if (!update_message_) {
        emit message_clicked();
        return;
    }
    // Cleared before the signal, so a receiver that calls notify starts from a clean state and the
    // next click counts as an ordinary one.
    update_message_ = false;
    emit update_message_clicked();
}

} // namespace tavrino
