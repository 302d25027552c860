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
    return QCoreApplication::translate("_DiffCanvas", "⚠ not on desktop");
}

void DiffCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));

    const QRect screen = screen_rect();
    const int left = std::max(0, screen.x() - PAD);
    const int right = std::min(width(), screen.x() + screen.width() + PAD);
    const int top = std::max(0, screen.y() - 24);
    const int bottom = screen.y() + screen.height();
    const QRect panel(left, top, right - left, bottom - top);
    painter.fillRect(panel, colours.color(QPalette::Base));

    painter.setPen(QPen(colours.color(QPalette::AlternateBase), 1));
    for (int x = screen.x(); x <= right; x += GRID_SPACING)
        painter.drawLine(QPoint(x, top), QPoint(x, bottom));
    for (int y = screen.y(); y <= bottom; y += GRID_SPACING)
        painter.drawLine(QPoint(left, y), QPoint(right, y));

    painter.setPen(QPen(colours.color(QPalette::Mid), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, 4, 4);

    bar_height_ = draw_win11_taskbar(painter, left, screen.y(), right - left, screen.height(),
                                     effective_resolution(resolution_).height(), colours, clock_time_, clock_date_)
                      .bar_h;

    if (saved_.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.setFont(QFont(QStringLiteral("Segoe UI"), 10));
        painter.drawText(screen, Qt::AlignCenter, QCoreApplication::translate("_DiffCanvas", "No Preview Available"));
        return;
    }
    paint_move_lines(painter);
    paint_dots(painter);
}

void DiffCanvas::paint_move_lines(QPainter& painter) const
{
    QPen dashed(C_RED, 1);
    dashed.setDashPattern({4, 3});
    for (const auto& [name, position] : saved_.entries()) {
        const Classified icon = classify(name, position);
        if (icon.state != IconState::WillMove || icon.target.out_of_range || icon.now->out_of_range)
            continue;
        const QPoint from = icon.now->point;
        const QPoint to = icon.target.point;
        painter.setPen(dashed);
        painter.drawLine(from, to);
        draw_arrowhead(painter, from.x(), from.y(), to.x(), to.y(), C_RED);
    }
}

void DiffCanvas::paint_dots(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    const auto mark = [&painter](const Projection& at, const QColor& colour) {
        if (at.out_of_range)
            draw_out_of_range_marker(painter, at.point.x(), at.point.y(), colour);
        else
            draw_dot(painter, at.point, colour);
    };
    for (const auto& [name, position] : saved_.entries()) {
        const Classified icon = classify(name, position);
        switch (icon.state) {
        case IconState::InPlace:
            painter.setBrush(QColor(255, 255, 255, 25));
            painter.drawEllipse(QRect(icon.target.point.x() - 7, icon.target.point.y() - 7, 14, 14));
            draw_dot(painter, icon.target.point, C_BLUE);
            break;
        case IconState::WillMove:
            mark(*icon.now, C_ORANGE);
            mark(icon.target, C_RED);
            break;
        case IconState::NotOnDesktop:
            mark(icon.target, C_GREEN);
            break;
        }
    }
}

void DiffCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (saved_.empty())
        return;
    const auto* icon = saved_.hit(event->position(), [this](QPointF position) { return project(position).point; });
    if (!icon) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(),
                       plain_tooltip(icon->first + QLatin1Char('\n') + state_text(classify(icon->first, icon->second).state)),
                       this);
}

} // namespace tavrino::preview
