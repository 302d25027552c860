/*
 * Draws a scaled-down screen with grid, taskbar and icon marks, comparing where each icon was
 * saved with where it is now. set_data stores the icons and drops the cached scene. A paint first
 * draws the taskbar, because its height enters every projection, then rebuilds the scene if needed
 * and draws it. Hovering uses the same projection and classification as the picture. The scene and
 * the dot pixmaps are mutable caches, filled from const methods.
 */
#include "ui/preview/diff_canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/preview/plain_tooltip.h"
#include <algorithm>

#include "core/settings/config.h"
#include "ui/preview/preview_shapes.h"
#include "ui/preview/preview_style.h"
#include "ui/preview/taskbar.h"

namespace tavrino::preview {

DiffCanvas::DiffCanvas(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(Config::PREVIEW_HEIGHT);
    // Without tracking, move events arrive only while a button is held, and plain hovering would
    // show no tooltip.
    setMouseTracking(true);
}

void DiffCanvas::set_data(const PreviewIcons& saved, const PreviewIcons& current, QSize resolution,
                          const std::optional<QString>& clock_time, const std::optional<QString>& clock_date)
{
    saved_ = saved;
    current_ = current;
    // No resolution at all is 1920 x 1080; one with a side that is not
    // positive is kept and read as 1920 x 1080 wherever it is used.
    resolution_ = (resolution == QSize() || resolution.isNull()) ? QSize(1920, 1080) : resolution;
    if (clock_time)
        clock_time_ = *clock_time;
    if (clock_date)
        clock_date_ = *clock_date;
    // The scene is checked only against widget size and bar height, so new icons or a new
    // resolution must drop it here, or the old dots would stay.
    scene_.reset();
    update();
}

QRect DiffCanvas::screen_rect() const
{
    return preview::screen_rect(size(), resolution_);
}

Projection DiffCanvas::project(QPointF position) const
{
    return preview::project(position.x(), position.y(), size(), resolution_, bar_height_);
}

// Both positions are projected before they are compared, so the tolerance applies to points of the
// miniature, not to desktop coordinates. An icon that is out of range on either side counts as
// moving, even if both points coincide.
DiffCanvas::Classified DiffCanvas::classify(const QString& name, QPointF saved_position) const
{
    Classified result{IconState::NotOnDesktop, project(saved_position), std::nullopt};
    const auto now = current_.value(name);
    if (!now)
        return result;
    result.now = project(*now);
    const bool in_place = !result.target.out_of_range && !result.now->out_of_range
        && eq(result.target.point, result.now->point, EQUALITY_TOLERANCE);
    result.state = in_place ? IconState::InPlace : IconState::WillMove;
    return result;
}

QString DiffCanvas::state_text(IconState state)
{
    switch (state) {
    case IconState::InPlace:
        return QCoreApplication::translate("_DiffCanvas", "✓ already in place");
    case IconState::WillMove:
        return QCoreApplication::translate("_DiffCanvas", "↕ will move");
    case IconState::NotOnDesktop:
        break;
    }
    // NotOnDesktop ends up here. With no default label, a compiler can still warn when a new state
    // lacks a case.
    return QCoreApplication::translate("_DiffCanvas", "⚠ not on desktop");
}

void DiffCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));

    const QRect screen = screen_rect();
    // The panel is the screen plus PAD at both sides and 24 above, cut to the widget: with the
    // screen at y = 10 the top is 0, not -14.
    const int left = std::max(0, screen.x() - PAD);
    const int right = std::min(width(), screen.x() + screen.width() + PAD);
    const int top = std::max(0, screen.y() - 24);
    const int bottom = screen.y() + screen.height();
    const QRect panel(left, top, right - left, bottom - top);
    painter.fillRect(panel, colours.color(QPalette::Base));

    painter.setPen(QPen(colours.color(QPalette::AlternateBase), 1));
    // Grid lines count from the screen's corner, not the panel's, so none starts in the margin to
    // the left or above.
    for (int x = screen.x(); x <= right; x += GRID_SPACING)
        painter.drawLine(QPoint(x, top), QPoint(x, bottom));
    for (int y = screen.y(); y <= bottom; y += GRID_SPACING)
        painter.drawLine(QPoint(left, y), QPoint(right, y));

    painter.setPen(QPen(colours.color(QPalette::Mid), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, 4, 4);

    // The bar height is known only once the bar is drawn, and project() reads it, so this must
    // come before paint_scene. It also runs without a backup, and until the first paint the height
    // is 0.
    bar_height_ = draw_win11_taskbar(painter, left, screen.y(), right - left, screen.height(),
                                     effective_resolution(resolution_).height(), colours, clock_time_, clock_date_)
                      .bar_h;

    if (saved_.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.setFont(QFont(QStringLiteral("Segoe UI"), 10));
        painter.drawText(screen, Qt::AlignCenter, QCoreApplication::translate("_DiffCanvas", "No Preview Available"));
        return;
    }
    paint_scene(painter);
}

const DiffCanvas::Scene& DiffCanvas::scene() const
{
    if (scene_ && scene_->size == size() && scene_->bar_height == bar_height_)
        return *scene_;
    Scene built;
    built.size = size();
    built.bar_height = bar_height_;
    // Points in range are grouped by colour for stamping; the others carry their colour along, as
    // their markers are drawn one by one.
    const auto mark = [&built](const Projection& at, const QColor& colour, std::vector<QPoint>& dots) {
        if (at.out_of_range)
            built.out_of_range.emplace_back(QPointF(at.point), colour);
        else
            dots.push_back(at.point);
    };
    for (const auto& [name, position] : saved_.entries()) {
        const Classified icon = classify(name, position);
        switch (icon.state) {
        case IconState::InPlace:
            built.halo_blue.push_back(icon.target.point);
            break;
        case IconState::WillMove:
            // `now` is set here, since classify gives WillMove only for an icon found on the
            // desktop. If either end is out of range, both marks still appear but no line joins
            // them.
            if (!icon.target.out_of_range && !icon.now->out_of_range) {
                const QPoint from = icon.now->point;
                const QPoint to = icon.target.point;
                built.dashes.moveTo(from);
                built.dashes.lineTo(to);
                if (const auto triangle = arrowhead_polygon(from.x(), from.y(), to.x(), to.y()))
                    built.arrowheads.push_back(*triangle);
            }
            mark(*icon.now, C_ORANGE, built.orange);
            mark(icon.target, C_RED, built.red);
            break;
        case IconState::NotOnDesktop:
            mark(icon.target, C_GREEN, built.green);
            break;
        }
    }
    scene_ = std::move(built);
    return *scene_;
}

QPixmap DiffCanvas::sprite(const QColor& colour, bool halo) const
{
    const qreal ratio = devicePixelRatioF();
    // The halo flag is bit 0, the colour bits 1 to 32, and the pixel ratio in hundredths starts at
    // bit 40 (1.5 gives 150). The parts do not overlap, so a screen with another ratio gets its
    // own pixmap.
    const quint64 key = (quint64(colour.rgba()) << 1 | (halo ? 1 : 0)) ^ (quint64(qRound(ratio * 100)) << 40);
    for (const auto& [cached, pixmap] : sprites_)
        if (cached == key)
            return pixmap;
    // 14 x 14 around the centre at (7, 7): the halo's size, and room for the dot.
    QPixmap pixmap(QSize(14, 14) * ratio);
    // Set before painting, so that the coordinates below are logical: at ratio 2 the pixmap has 28
    // x 28 pixels but is still drawn on as 14 x 14.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (halo) {
        painter.setBrush(QColor(255, 255, 255, 25));
        painter.drawEllipse(QRect(0, 0, 14, 14));
    }
    draw_dot(painter, QPoint(7, 7), colour);
    // Painting ends before the copy into the cache, so that the cached and the returned pixmap can
    // share their pixels.
    painter.end();
    sprites_.emplace_back(key, pixmap);
    return pixmap;
}

void DiffCanvas::paint_scene(QPainter& painter) const
{
    const Scene& drawn = scene();
    QPen dashed(C_RED, 1);
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(drawn.dashes);
    // One by one: the raster engine's convex fast path beats filling one
    // path of thousands of triangles (35 ms against 4 ms at 5,000 icons).
    painter.setPen(Qt::NoPen);
    painter.setBrush(C_RED);
    for (const QPolygonF& triangle : drawn.arrowheads)
        painter.drawConvexPolygon(triangle);

    const auto stamp = [&painter](const std::vector<QPoint>& centres, const QPixmap& dot) {
        for (const QPoint& centre : centres)
            painter.drawPixmap(centre - QPoint(7, 7), dot);
    };
    // Later stamps cover earlier ones: where dots meet, a red target lies on top, and the
    // out-of-range markers lie above all dots.
    stamp(drawn.green, sprite(C_GREEN, false));
    stamp(drawn.orange, sprite(C_ORANGE, false));
    stamp(drawn.halo_blue, sprite(C_BLUE, true));
    stamp(drawn.red, sprite(C_RED, false));
    for (const auto& [at, colour] : drawn.out_of_range)
        draw_out_of_range_marker(painter, at.x(), at.y(), colour);
}

void DiffCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (saved_.empty())
        return;
    // Only saved positions are tested, so an orange dot, the present place of an icon, does not
    // answer to the pointer.
    const auto* icon = saved_.hit(event->position(), [this](QPointF position) { return project(position).point; });
    if (!icon) {
        // Leaving an icon hides the text at once; otherwise its name could linger over empty
        // space.
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(),
                       plain_tooltip(icon->first + QLatin1Char('\n') + state_text(classify(icon->first, icon->second).state)),
                       this);
}

} // namespace tavrino::preview
