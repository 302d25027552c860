/*
 * Draws a miniature taskbar along the bottom of a preview screen, with start, search and task view
 * in the middle and the clock, battery, speaker and wireless symbols at the right. taskbar_layout
 * first works out the sizes and positions that do not depend on text, and the drawing functions
 * paint from them. The right side is placed from right to left, because the clock's width is known
 * only once its text is measured; each symbol's result tells where the next one ends. The
 * painter's font, pen and brush are left changed.
 */
#include "ui/preview/taskbar.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/preview/screen_projection.h"

namespace tavrino::preview {
namespace {

constexpr int kTaskbarPx = 48;  // the real taskbar at 100 % scale
constexpr int kMinBar = 44;

// Rounds toward zero, while floor_div rounds down; the two differ for negative values.
int trunc_int(double value)
{
    return static_cast<int>(std::trunc(value));
}

QFont segoe(int points)
{
    return QFont(QStringLiteral("Segoe UI"), points);
}

void draw_start(QPainter& painter, const TaskbarLayout& layout)
{
    const int sx = layout.slot_x[0];
    const int top = layout.cy - floor_div(layout.ic, 2);
    // With ic at 24, quarter is 10 and quarter_gap 2, so the second column and row start 12 pixels
    // on.
    const int step = layout.quarter + layout.quarter_gap;
    painter.setPen(Qt::NoPen);
    painter.setBrush(TASKBAR_ACCENT);
    for (const QPoint corner : {QPoint(sx, top), QPoint(sx + step, top), QPoint(sx, top + step), QPoint(sx + step, top + step)})
        painter.drawRoundedRect(QRect(corner, QSize(layout.quarter, layout.quarter)), 1, 1);
}

void draw_search(QPainter& painter, const TaskbarLayout& layout, const QColor& icon)
{
    painter.setPen(QPen(icon, layout.search_pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(layout.search_circle);
    painter.drawLine(layout.handle_from, layout.handle_to);
}

void draw_task_view(QPainter& painter, const TaskbarLayout& layout, const QColor& icon)
{
    painter.setPen(QPen(icon, layout.task_pen));
    painter.setBrush(Qt::NoBrush);
    // Neither outline is filled, so the back one stays visible through the front one.
    painter.drawRoundedRect(layout.task_back, 2, 2);
    painter.drawRoundedRect(layout.task_front, 2, 2);
}

// The clock column's width.
int draw_clock(QPainter& painter, const TaskbarLayout& layout, const QColor& icon, const QString& time,
               const QString& date)
{
    const QFont time_font = segoe(layout.time_pt);
    const QFont date_font = segoe(layout.date_pt);
    // Each font is set twice, first to measure and later to draw. The metrics come from the
    // painter so that they fit the device it draws on.
    painter.setFont(time_font);
    const QFontMetrics time_metrics = painter.fontMetrics();
    painter.setFont(date_font);
    const QFontMetrics date_metrics = painter.fontMetrics();
    const int time_w = time_metrics.horizontalAdvance(time);
    const int date_w = date_metrics.horizontalAdvance(date);
    const int clock_w = std::max(time_w, date_w);
    const int total = time_metrics.height() + date_metrics.height() + layout.line_gap;
    // Centres the two lines and the gap between them as one block on the middle of the bar.
    const int top_y = layout.cy - floor_div(total, 2);
    // The column is as wide as the wider text and ends at tray_right; the narrower line is centred
    // inside it.
    const int column_left = layout.tray_right - clock_w;

    painter.setPen(icon);
    painter.setFont(time_font);
    // drawText at a point takes the baseline, so the ascent is added to the top of the line.
    painter.drawText(QPoint(column_left + floor_div(clock_w - time_w, 2), top_y + time_metrics.ascent()), time);
    painter.setFont(date_font);
    painter.drawText(QPoint(column_left + floor_div(clock_w - date_w, 2),
                            top_y + time_metrics.height() + layout.line_gap + date_metrics.ascent()),
                     date);
    return clock_w;
}

// The battery's left edge.
int draw_battery(QPainter& painter, const TaskbarLayout& layout, const QColor& icon, int right)
{
    // A tray_icon of 18 gives a body of 28 x 13.
    const int bat_w = trunc_int(layout.tray_icon * 1.6);
    const int bat_h = trunc_int(layout.tray_icon * 0.75);
    const int bat_x = right - bat_w;
    const int bat_y = layout.cy - floor_div(bat_h, 2);
    painter.setPen(QPen(icon, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(bat_x, bat_y, bat_w, bat_h), 1, 1);
    // The terminal lies beyond right, in the gap before the clock: a body 28 wide gets a terminal
    // of 2 pixels.
    painter.fillRect(QRect(bat_x + bat_w, bat_y + floor_div(bat_h, 4), std::max(1, floor_div(bat_w, 12)), floor_div(bat_h, 2)),
                     icon);
    // The charge is a fixed three quarters of the space inside a 2-pixel inset, 18 of 24 pixels
    // for a body 28 wide; no real battery level is read.
    painter.fillRect(QRect(bat_x + 2, bat_y + 2, trunc_int((bat_w - 4) * 0.75), bat_h - 4), icon);
    return bat_x;
}

// The speaker's left edge.
int draw_speaker(QPainter& painter, const TaskbarLayout& layout, const QColor& icon, int right)
{
    const int s = layout.tray_icon;
    const double x = right - s;
    const double y = layout.cy - floor_div(s, 2);
    painter.setPen(QPen(icon, std::max(1, floor_div(layout.tray_icon, 8))));
    painter.setBrush(icon);
    const QPolygonF body({QPointF(x, y + 0.35 * s), QPointF(x + 0.35 * s, y + 0.35 * s), QPointF(x + 0.6 * s, y + 0.1 * s),
                          QPointF(x + 0.6 * s, y + 0.9 * s), QPointF(x + 0.35 * s, y + 0.65 * s),
                          QPointF(x, y + 0.65 * s)});
    painter.drawPolygon(body);
    painter.setBrush(Qt::NoBrush);
    const int left = right - s;
    const int top = layout.cy - floor_div(s, 2);
    // drawArc counts in sixteenths of a degree, so this runs from -60 to +60 degrees and bulges to
    // the right. With s at 18 its rectangle ends at left + 21, 3 pixels past right, and so uses
    // part of the gap before the battery.
    painter.drawArc(QRect(left + trunc_int(0.65 * s), top + trunc_int(0.2 * s), trunc_int(0.6 * s), trunc_int(0.6 * s)),
                    -60 * 16, 120 * 16);
    return left;
}

void draw_wifi(QPainter& painter, const TaskbarLayout& layout, const QColor& icon, int right)
{
    const int w = layout.tray_icon;
    const int left = right - w;
    const int top = layout.cy - floor_div(w, 2);
    // The arcs and the dot share this centre near the bottom of the symbol, so the arcs fan out
    // upward, from 30 to 150 degrees.
    const QPoint centre(left + floor_div(w, 2), top + w - 1);
    painter.setPen(QPen(icon, std::max(1, floor_div(layout.tray_icon, 8))));
    painter.setBrush(Qt::NoBrush);
    for (int k = 3; k >= 1; --k) {
        // For w = 18 the radii are 16, 11 and 5; dividing by 3.2 and not 3 keeps the largest below
        // w.
        const int radius = trunc_int(w * k / 3.2);
        painter.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 30 * 16, 120 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(icon);
    const int dot = std::max(1, floor_div(w, 10));
    painter.drawEllipse(centre, dot, dot);
}

} // namespace

TaskbarLayout taskbar_layout(int ox, int oy, int sw, int sh, int res_h)
{
    // res_h is a divisor below, so zero and negative heights are replaced first.
    if (res_h <= 0)
        res_h = 1080;
    TaskbarLayout layout;
    const int proportional = 2 * trunc_int(static_cast<double>(sh) * kTaskbarPx / res_h);
    // The bar is drawn at twice its true scale, not below kMinBar, and at most a fifth of the
    // screen unless that fifth is smaller than kMinBar. A screen 540 high at 1080 gives 48; one
    // 200 high would give 16 and gets 44.
    layout.bar_h = std::min(std::max(kMinBar, proportional), std::max(kMinBar, floor_div(sh, 5)));
    layout.bar_y = oy + sh - layout.bar_h;
    layout.cy = layout.bar_y + floor_div(layout.bar_h, 2);

    // The symbol sizes follow from the bar's height, with minimums for small bars. A bar of 48
    // gives ic 26, gap 14 and a cluster of 106, so on a screen 960 wide starting at 0 the slots
    // begin at 427, 467 and 507.
    layout.ic = std::max(6, trunc_int(layout.bar_h * 0.55));
    layout.gap = std::max(4, trunc_int(layout.bar_h * 0.3));
    layout.cluster_width = 3 * layout.ic + 2 * layout.gap;
    const int cx_start = ox + floor_div(sw - layout.cluster_width, 2);
    for (int i = 0; i < 3; ++i)
        layout.slot_x[i] = cx_start + i * (layout.ic + layout.gap);

    layout.quarter = std::max(2, floor_div(layout.ic - 3, 2));
    layout.quarter_gap = std::max(1, floor_div(layout.ic, 10));

    const int ic = layout.ic;
    const int sx = layout.slot_x[1];
    const int sy = layout.cy;
    layout.search_pen = std::max(1, floor_div(ic, 8));
    layout.search_r = floor_div(ic, 3);
    const int r = layout.search_r;
    // The circle's centre is (sx + ic / 4, sy - 1), and handle_from starts from the same point;
    // move both together or the handle comes off the lens.
    layout.search_circle = QRect(sx - r + floor_div(ic, 4), sy - r - 1, 2 * r, 2 * r);
    const double diagonal = std::cos(M_PI / 4);
    // Meets the circle at 45 degrees below right of its centre: r = 8 gives 5 pixels across and 5
    // down.
    layout.handle_from = QPoint(sx + floor_div(ic, 4) + trunc_int(r * diagonal), sy - 1 + trunc_int(r * std::sin(M_PI / 4)));
    layout.handle_to = QPoint(sx + ic - 2, sy + floor_div(ic, 2) - 2);

    const int tx = layout.slot_x[2];
    layout.task_pen = std::max(1, floor_div(ic, 10));
    const int rw = trunc_int(ic * 0.7);
    const int rh = trunc_int(ic * 0.55);
    // The back frame ends at the middle of the slot, while the front one is centred there and 3
    // pixels lower. With ic at 26 they start at tx - 5 and tx + 4 and overlap by 9 pixels.
    layout.task_back = QRect(tx + floor_div(ic, 2) - rw, sy - floor_div(rh, 2) - 1, rw, rh);
    layout.task_front = QRect(tx + floor_div(ic, 2) - floor_div(rw, 2), sy - floor_div(rh, 2) + 2, rw, rh);

    layout.tray_right = ox + sw - std::max(6, trunc_int(layout.bar_h * 0.3));
    layout.tray_gap = std::max(3, trunc_int(layout.bar_h * 0.22));
    layout.tray_icon = std::max(5, trunc_int(layout.bar_h * 0.42));
    layout.time_pt = std::max(6, trunc_int(layout.bar_h * 0.24));
    layout.date_pt = std::max(6, trunc_int(layout.bar_h * 0.2));
    layout.line_gap = std::max(1, floor_div(layout.bar_h, 24));
    return layout;
}

QColor taskbar_colour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor shadow = palette.color(QPalette::Shadow);
    // Weighs the window colour at 65 % and the shadow at 35 %, channel by channel, and drops the
    // fraction: 200 and 50 give 147.
    const auto mix = [](int a, int b) { return trunc_int(0.65 * a + 0.35 * b); };
    return QColor(mix(window.red(), shadow.red()), mix(window.green(), shadow.green()), mix(window.blue(), shadow.blue()));
}

bool is_dark_palette(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    // Green weighs most and blue least, roughly as the eye sees them: pure blue gives about 29 and
    // counts as dark, pure green about 150 and counts as light.
    return 0.299 * window.red() + 0.587 * window.green() + 0.114 * window.blue() < 128;
}

QColor taskbar_icon_colour(const QPalette& palette)
{
    // Judged from the window colour, not from the mixed colour the bar is filled with.
    return is_dark_palette(palette) ? QColor(0xE6, 0xE6, 0xE6) : QColor(0x2B, 0x2B, 0x2B);
}

TaskbarPlacement draw_win11_taskbar(QPainter& painter, int ox, int oy, int sw, int sh, int res_h,
                                    const QPalette& palette, const QString& clock_time, const QString& clock_date)
{
    const TaskbarLayout layout = taskbar_layout(ox, oy, sw, sh, res_h);
    const QColor icon = taskbar_icon_colour(palette);

    painter.fillRect(QRect(ox, layout.bar_y, sw, layout.bar_h), taskbar_colour(palette));
    painter.setPen(QPen(palette.color(QPalette::Shadow), 1));
    painter.drawLine(QPoint(ox, layout.bar_y), QPoint(ox + sw, layout.bar_y));
    // Set after the background and the top line, which are drawn with whatever setting the caller
    // chose.
    painter.setRenderHint(QPainter::Antialiasing, true);

    draw_start(painter, layout);
    draw_search(painter, layout, icon);
    draw_task_view(painter, layout, icon);

    const int clock_w = draw_clock(painter, layout, icon, clock_time, clock_date);
    // The battery keeps two gaps from the clock, the other symbols one gap from their neighbour;
    // the battery's terminal and the speaker's arc reach into these gaps.
    const int battery_left = draw_battery(painter, layout, icon, layout.tray_right - clock_w - 2 * layout.tray_gap);
    const int speaker_left = draw_speaker(painter, layout, icon, battery_left - layout.tray_gap);
    draw_wifi(painter, layout, icon, speaker_left - layout.tray_gap);
    // IconPreviewWidget hands bar_h to project, which keeps icons above the bar, so this must be
    // the height really drawn.
    return {layout.bar_y, layout.bar_h};
}

} // namespace tavrino::preview
