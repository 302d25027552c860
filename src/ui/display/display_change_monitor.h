#pragma once
// Watches the screens and reports a change of the display configuration
// once the screens have been quiet for a settle time: docking, a driver or a
// game switching modes send bursts of changes, and a change that is undone
// within the settle time is no change at all.
#include <QObject>
#include <QTimer>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/display/display_configuration.h"

class QScreen;

namespace tavrino {

class DisplayChangeMonitor : public QObject {
    Q_OBJECT

public:
    using MetadataSource = std::function<DisplayRecord()>;

    // `metadata` describes the displays now, as a backup records them.
    DisplayChangeMonitor(MetadataSource metadata, int settle_ms, QObject* parent = nullptr);

    // Follows the screens Qt reports (added, removed, resized, rescaled).
    void watch_screens();

    // The displays as last settled, and the configuration they stand for.
    const DisplayRecord& settled_metadata() const { return settled_metadata_; }

public slots:
    // Something about the screens changed: (re)starts the settle time.
    void note_change();
    // Ends a settle time still running now, as if it had passed.
    void settle_now();

signals:
    // The first change after a quiet time: what the desktop shows may be
    // about to move.
    void change_noticed();
    // The settled configuration differs from the one before. Both records
    // are display metadata as backups hold them.
    void configuration_changed(const DisplayRecord& before, const DisplayRecord& after);

private:
    void settle();
    void watch(QScreen* screen);

    MetadataSource metadata_;
    QTimer settle_timer_;
    DisplayRecord settled_metadata_;
};

} // namespace tavrino
