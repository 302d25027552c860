/*
 * Gathers bursts of screen signals into one comparison of display configurations. Each signal
 * restarts a single-shot timer; when it runs out, the displays are read again and compared with
 * the last settled record, which is replaced before any change is announced.
 */
#include "ui/display/display_change_monitor.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavrino {

// The first reading becomes the baseline, so starting up reports no change. It calls the member,
// as the parameter has been moved from; metadata_ must therefore stay declared before
// settled_metadata_.
DisplayChangeMonitor::DisplayChangeMonitor(MetadataSource metadata, int settle_ms, QObject* parent)
    : QObject(parent), metadata_(std::move(metadata)), settled_metadata_(metadata_())
{
    settle_timer_.setSingleShot(true);
    settle_timer_.setInterval(settle_ms);
    connect(&settle_timer_, &QTimer::timeout, this, &DisplayChangeMonitor::settle);
}

void DisplayChangeMonitor::watch_screens()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // A screen plugged in later needs its own connections, or its later changes of size or scale
    // would go unnoticed.
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        note_change();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &DisplayChangeMonitor::note_change);
    connect(application, &QGuiApplication::primaryScreenChanged, this, &DisplayChangeMonitor::note_change);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

void DisplayChangeMonitor::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &DisplayChangeMonitor::note_change);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &DisplayChangeMonitor::note_change);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &DisplayChangeMonitor::note_change);
}

void DisplayChangeMonitor::note_change()
{
    // Must be read before the timer starts, or no change would ever look like the first of a
    // burst.
    const bool quiet = !settle_timer_.isActive();
    settle_timer_.start();
    if (quiet)
        emit change_noticed();
}

void DisplayChangeMonitor::settle_now()
{
    if (!settle_timer_.isActive())
        return;
    settle_timer_.stop();
    settle();
}

void DisplayChangeMonitor::settle()
{
    DisplayRecord now = metadata_();
    const auto before = display_configuration_of(settled_metadata_);
    const auto after = display_configuration_of(now);
    // A record that stands for no configuration (no screens at all, as while
    // every monitor is off) is not settled on: the next real one compares
    // with the configuration before it.
    if (!after)
        return;
    // The baseline is renewed even when the configurations are equal, so details outside the
    // comparison stay current.
    DisplayRecord previous = std::exchange(settled_metadata_, std::move(now));
    if (before != after)
        emit configuration_changed(previous, settled_metadata_);
}

} // namespace tavrino
