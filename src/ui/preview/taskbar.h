#pragma once
// A schematic Windows 11 taskbar along the bottom of a miniature screen:
// three centred buttons and, on the right, a two-line clock with battery,
// speaker and Wi-Fi symbols.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

namespace tavrino::preview {

// Every size of the drawing that does not depend on the clock's fonts.
struct TaskbarLayout {
    int bar_y = 0;
    int bar_h = 0;
    int cy = 0;
    int ic = 0;
    int gap = 0;
    int cluster_width = 0;
    int slot_x[3] = {0, 0, 0};
    int quarter = 0;       // side of a Start square
    int quarter_gap = 0;
    int search_pen = 0;
    int search_r = 0;
    QRect search_circle;
    QPoint handle_from, handle_to;
    int task_pen = 0;
    QRect task_back, task_front;
    int tray_right = 0;
    int tray_gap = 0;
    int tray_icon = 0;
    int time_pt = 0;
    int date_pt = 0;
    int line_gap = 0;
};

TaskbarLayout taskbar_layout(int ox, int oy, int sw, int sh, int res_h);

// Bar colour and whether the palette is a dark one.
QColor taskbar_colour(const QPalette& palette);
bool is_dark_palette(const QPalette& palette);
QColor taskbar_icon_colour(const QPalette& palette);
inline const QColor TASKBAR_ACCENT{0x00, 0x78, 0xD4};

struct TaskbarPlacement {
    int bar_y;
    int bar_h;
};

// Paints the bar; leaves the painter antialiased, without pen, with a brush
// in the icon colour and the date font.
TaskbarPlacement draw_win11_taskbar(QPainter& painter, int ox, int oy, int sw, int sh, int res_h,
                                    const QPalette& palette, const QString& clock_time = QStringLiteral("12:34"),
                                    const QString& clock_date = QStringLiteral("17/04/2026"));

} // namespace tavrino::preview
