/*
 * Draws one set of icon positions as dots over a miniature screen and shows the name of the icon
 * under the cursor. update_preview stores the data and schedules a repaint. paintEvent draws the
 * panel, the taskbar and the dots, and records the bar height, which mouseMoveEvent passes to the
 * same projection so that hits land where the dots were drawn.
 */
#include "ui/preview/icon_preview_widget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/preview/plain_tooltip.h"
#include <algorithm>

#include "core/settings/config.h"
#include "ui/preview/preview_shapes.h"
#include "ui/preview/preview_style.h"
#include "ui/preview/screen_projection.h"
#include "ui/preview/taskbar.h"

namespace tavrino::preview {

IconPreviewWidget::IconPreviewWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IconPreviewWidget"));
    setFixedSize(Config::PREVIEW_WIDTH, Config::PREVIEW_HEIGHT);
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
}

void IconPreviewWidget::update_preview(const PreviewIcons& icons, QSize resolution)
{
    icons_ = icons;
    // Replaces a default QSize and 0 x 0; a size with one bad side, such as 0 x 1080, passes here
    // and is caught by effective_resolution.
    screen_res_ = (resolution == QSize() || resolution.isNull()) ? QSize(1920, 1080) : resolution;
    update();
}

void IconPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& colours = palette();
    const QRect screen = screen_rect(size(), screen_res_);
    const int left = std::max(0, screen.x() - PAD);
    const int right = std::min(width(), screen.x() + screen.width() + PAD);
    // Starts 46 pixels above the screen (MIN_VSPACE - 4), or at the widget's top edge if that is
    // nearer.
    const int top = std::max(0, screen.y() - std::max(18, MIN_VSPACE - 4));
    const QRect panel(left, top, right - left, screen.y() + screen.height() - top);
    painter.fillRect(panel, colours.color(QPalette::Base));
    painter.setPen(QPen(colours.color(QPalette::Mid), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, 4, 4);

    // Comes before the dots because the projection needs the bar's height to keep them above it.
    bar_height_ = draw_win11_taskbar(painter, screen.x(), screen.y(), screen.width(), screen.height(),
                                     effective_resolution(screen_res_).height(), colours)
                      .bar_h;
    if (icons_.empty()) {
        // In the date font the taskbar left on the painter.
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(screen, Qt::AlignCenter,
                         QCoreApplication::translate("IconPreviewWidget", "No Preview Available"));
        return;
    }
    painter.setPen(Qt::NoPen);
    for (const auto& [name, position] : icons_.entries()) {
        // The point is already clamped to the screen, so the red marker sits at its edge, not at
        // the real position.
        const Projection at = project(position.x(), position.y(), size(), screen_res_, bar_height_);
        if (at.out_of_range)
            draw_out_of_range_marker(painter, at.point.x(), at.point.y(), C_RED);
        else
            draw_dot(painter, at.point, C_BLUE);
    }
}

void IconPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (icons_.empty())
        return;
    const auto* icon = icons_.hit(event->position(), [this](QPointF position) {
        return project(position.x(), position.y(), size(), screen_res_, bar_height_).point;
    });
    if (icon)
        QToolTip::showText(event->globalPosition().toPoint(), plain_tooltip(icon->first), this);
    else
        QToolTip::hideText();
}

} // namespace tavrino::preview
