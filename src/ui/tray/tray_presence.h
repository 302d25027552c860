#pragma once
// The program in the system tray: the icon with its tooltip and menu, and
// every notification the program shows. A notification is announced by
// `showing` first (the window's parts forget offers an older one made) and
// then passed to the notification hook or shown by the icon. A click on the
// newest notification reaches `update_message_clicked` when it announced a
// new version, else `message_clicked`.
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

class QAction;
class QWidget;

namespace tavrino {

struct TrayNotification {
    QString title;
    QString text;
    QSystemTrayIcon::MessageIcon icon;
    int duration_ms;
};

struct TrayActions {
    QAction* save = nullptr;
    QAction* restore = nullptr;
    QAction* toggle_icons = nullptr;
    QAction* show_icons = nullptr;
    QAction* hide_icons = nullptr;
    QAction* autohide = nullptr;  // checkable
    QAction* show_window = nullptr;
    QAction* exit = nullptr;
};

class TrayPresence : public QObject {
    Q_OBJECT

public:
    using NotificationHook = std::function<void(const TrayNotification&)>;
    using AvailabilityCheck = std::function<bool()>;

    // `menu_parent` owns the menu; `hook` (empty: the icon shows them) and
    // `available` (empty: ask Qt) are the seams tests use.
    TrayPresence(QWidget* menu_parent, NotificationHook hook, AvailabilityCheck available);

    QSystemTrayIcon* icon() const { return icon_; }
    const TrayActions& actions() const { return actions_; }
    // Whether a system tray can show the icon.
    bool available() const;
    void set_tooltip(const QString& text);
    void hide();

    void notify(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon, int duration_ms);
    // The notification just shown announced a new version.
    void mark_update_message() { update_message_ = true; }
    bool update_message_shown() const { return update_message_; }

public slots:
    // A click on the newest notification.
    void on_message_clicked();

signals:
    void showing();
    void message_clicked();
    void update_message_clicked();
    void show_window_requested();

private:
    QSystemTrayIcon* icon_ = nullptr;
    TrayActions actions_;
    NotificationHook hook_;
    AvailabilityCheck available_;
    bool update_message_ = false;
};

} // namespace tavrino
