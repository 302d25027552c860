#pragma once
// What the window does when the displays change: keeps the layout of the
// displays being left as a backup, and brings back the layout saved for the
// new ones, after asking (a tray notification that opens the preview) or
// directly, as the user chose under Settings. Off, it does nothing at all.
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include "core/display/display_record.h"
#include <optional>

namespace tavrino {

class DesktopVisibilityManager;
class DisplayChangeMonitor;
class IconLayoutManager;
class LayoutKeeper;
class OperationSlot;
class TrayPresence;

enum class DisplayChangeMode { Off, Ask, Automatically };

DisplayChangeMode display_change_mode_from(const QString& stored);
QString display_change_mode_name(DisplayChangeMode mode);

// What the response works with; all of it outlives the response.
struct DisplayChangeHost {
    const IconLayoutManager& engine;
    QSettings& settings;
    DesktopVisibilityManager& visibility;
    OperationSlot& slot;
    TrayPresence& tray;
    std::function<void(const QString&)> log;
    std::function<DisplayRecord()> displays;  // the displays now (GUI thread)
    std::function<void(const QString&)> restore;              // a backup, without asking
    std::function<void(const QString&)> preview_and_restore;  // a backup, after its preview
};

class DisplayChangeResponse : public QObject {
    Q_OBJECT

public:
    DisplayChangeResponse(DisplayChangeHost host, int settle_ms, int refresh_ms);
    ~DisplayChangeResponse() override;

    DisplayChangeMonitor& monitor() { return *monitor_; }
    LayoutKeeper& keeper() { return *keeper_; }
    DisplayChangeMode mode() const;
    void set_mode(DisplayChangeMode mode);

    // The backup the last "Ask" notification offered, while it is the newest notification.
    std::optional<QString> offered() const { return offered_; }
    void forget_offer() { offered_.reset(); }
    // The offered notification was clicked: the preview of that backup opens.
    void open_offer();

public slots:
    // An operation of the window ended: what the desktop shows may have changed.
    void after_operation();

private:
    void on_change_noticed();
    void on_configuration_changed(const DisplayRecord& before, const DisplayRecord& after);
    void respond(const DisplayRecord& before, const DisplayRecord& after, DisplayChangeMode mode);
    void keep_layout_being_left(const DisplayRecord& before);
    void refresh_when_idle();
    bool icons_hidden() const;

    DisplayChangeHost host_;
    std::unique_ptr<DisplayChangeMonitor> monitor_;
    std::unique_ptr<LayoutKeeper> keeper_;
    QTimer refresh_timer_;
    std::optional<QString> offered_;
};

} // namespace tavrino
