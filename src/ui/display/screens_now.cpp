/*
 * Turns Qt's screen list into a display record, or into the virtual and primary rectangles in
 * physical pixels. Both public functions check for a QGuiApplication first, since without one
 * there are no screens to ask about.
 */
#include "ui/display/screens_now.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavrino {
namespace {

bool has_gui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Position and size are scaled by the screen's own ratio, or by 1.0 when Qt reports none above
// zero: 1536 x 864 at 1.25 becomes 1920 x 1080.
QRect physical(const QScreen* screen)
{
    const QRect geometry = screen->geometry();
    const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    return QRect(static_cast<int>(round_half_even(geometry.x() * ratio)),
                 static_cast<int>(round_half_even(geometry.y() * ratio)),
                 static_cast<int>(round_half_even(geometry.width() * ratio)),
                 static_cast<int>(round_half_even(geometry.height() * ratio)));
}

} // namespace

DisplayRecord get_display_metadata()
{
    if (!has_gui())
        return DisplayRecord::of_screens({}, -1);
    QList<ScreenDescription> screens;
    int primary = -1;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen())
            primary = static_cast<int>(screens.size());
        screens.append({screen->name(), screen->geometry(), screen->devicePixelRatio()});
    }
    // If no screen matched the primary one, the first is marked; an empty list keeps -1.
    if (primary < 0 && !screens.isEmpty())
        primary = 0;
    return DisplayRecord::of_screens(screens, primary);
}

std::optional<PhysicalScreenArea> physical_screen_area()
{
    if (!has_gui() || !QGuiApplication::primaryScreen())
        return std::nullopt;
    PhysicalScreenArea area;
    area.primary = physical(QGuiApplication::primaryScreen());
    // The area starts as a null rectangle, which united() ignores, so the origin is not drawn in
    // by itself.
    for (const QScreen* screen : QGuiApplication::screens())
        area.virtual_screen = area.virtual_screen.united(physical(screen));
    return area;
}

} // namespace tavrino
