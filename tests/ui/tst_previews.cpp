/*
 * Checks the desktop previews in two ways: pure geometry such as projection, arrowhead and taskbar
 * layout against worked numbers, and painted widgets by grabbing an image and reading its pixels.
 * Small helpers build icon lists, render a widget and count or locate ink, and two fixed palettes
 * make the expected colours computable. Several canvas tests share a 700x440 canvas for a
 * 1920x1080 desktop, which gives a screen rectangle of 604x340 at (48, 50) and a taskbar 44 pixels
 * high. Painting sets the bar height that projection uses, so a canvas is rendered before
 * positions are asked from it.
 */
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <functional>

#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/icon_preview_widget.h"
#include "ui/preview/legend_panel.h"
#include "ui/preview/preview_shapes.h"
#include "ui/preview/preview_style.h"
#include "ui/preview/screen_projection.h"
#include "ui/preview/taskbar.h"

using namespace tavrino::preview;

namespace {

// Fixed colours, so that blends can be worked out by hand: Window is 243 and Shadow is 96 in each
// channel, the two numbers behind the light taskbar colour expected below.
QPalette light_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xEC, 0xEC, 0xEC));
    palette.setColor(QPalette::Mid, QColor(0xB0, 0xB0, 0xB0));
    palette.setColor(QPalette::Shadow, QColor(0x60, 0x60, 0x60));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// Here Window is 32, Shadow is 0 and Base is 43 in each channel. The taskbar blend, the halo and
// the ink thresholds of the dark tests are calculated from these values.
QPalette dark_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Base, QColor(0x2B, 0x2B, 0x2B));
    palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    palette.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    return palette;
}

// Icons are added in the order of the list, and the tooltip test depends on that order when two
// icons lie under the cursor.
PreviewIcons icons_of(std::initializer_list<std::pair<const char*, QPointF>> entries)
{
    PreviewIcons icons;
    for (const auto& [name, position] : entries)
        icons.add(QString::fromUtf8(name), position);
    return icons;
}

QImage render(QWidget& widget)
{
    // grab() paints the widget even when it is not on the screen. RGB32 has no transparency, so a
    // pixel can be compared directly with an opaque colour.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void save_shot(const QImage& image, const QString& name)
{
    // Images are written just when this variable names a directory; otherwise the tests leave no
    // files behind. The checks do not depend on the images.
    const QString directory = qEnvironmentVariable("TAVRINO_SHOTS_DIR");
    if (!directory.isEmpty())
        image.save(directory + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Left and right end of the pixels in `area` that `ink` accepts; -1 when none.
std::pair<int, int> ink_columns(const QImage& image, const QRect& area, const std::function<bool(QColor)>& ink)
{
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                // Rows are scanned from the top, so a later row can have ink further left than the
                // first one found; hence the minimum, once -1 has been replaced.
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

// The width the placeholder takes in "Segoe UI" (or the font standing in for it) at `points`.
int placeholder_width(int points, QWidget& widget)
{
    // tightBoundingRect() measures the ink and not the advance of the text, which makes it
    // comparable with ink_columns(). The widget is passed so that its resolution turns points into
    // pixels.
    return QFontMetrics(QFont(QStringLiteral("Segoe UI"), points), &widget).tightBoundingRect(QStringLiteral("No Preview Available")).width();
}

int count_pixels(const QImage& image, const QRect& area, const QColor& colour)
{
    // Only an exact match counts. Antialiased edges are blends of two colours and are left out, so
    // the result is smaller than the shape looks.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// A realistic backup: most icons in place, some moved, some gone, some off-screen.
std::pair<PreviewIcons, PreviewIcons> realistic_scene()
{
    PreviewIcons saved, current;
    for (int i = 0; i < 24; ++i) {
        // Columns of eight icons, 76 apart across and 102 apart down: icon 10 is in column 1, row
        // 2, at (96, 206).
        const QPointF at(20 + (i / 8) * 76, 2 + (i % 8) * 102);
        saved.add(QStringLiteral("Icon %1").arg(i), at);
        // Icons 1, 6, 11, 16 and 21 move; 3, 10 and 17 are left out of the current desktop by the
        // next test; the other 16 stay where they are.
        if (i % 5 == 1)
            current.add(QStringLiteral("Icon %1").arg(i), at + QPointF(600 + i * 20, 150));
        else if (i % 7 != 3)
            current.add(QStringLiteral("Icon %1").arg(i), at);
    }
    // Saved at x 2400, beyond a desktop 1920 wide, but at present on the screen: the target is out
    // of range while the icon itself can be drawn.
    saved.add(QStringLiteral("Second monitor"), QPointF(2400, 300));
    current.add(QStringLiteral("Second monitor"), QPointF(1700, 600));
    // Saved to the left of the screen and absent from the desktop, the opposite of the last icon,
    // which is on the desktop but not in the backup.
    saved.add(QStringLiteral("Gone off screen"), QPointF(-200, 500));
    current.add(QStringLiteral("Only on the desktop"), QPointF(900, 900));
    return {saved, current};
}

} // namespace

// The tests have no members in common, but the tooltip belongs to the whole application. The
// canvas tooltip tests therefore end by moving the mouse away and waiting until it is hidden.
class TestPreviews : public QObject {
    Q_OBJECT

private slots:
    void screen_rectangle_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<QRect>("rect");
        // Here the height decides: 340 x 1920 / 1080 = 604.4 is cut to 604, and (700 - 604) / 2 =
        // 48 centres it.
        QTest::newRow("canvas 700x440") << QSize(700, 440) << QSize(1920, 1080) << QRect(48, 50, 604, 340);
        // Here the width decides: 12 pixels are left on each side, 450 - 24 = 426, and 426 x 1080
        // / 1920 = 239.6 is cut to 239.
        QTest::newRow("icon preview 450x340") << QSize(450, 340) << QSize(1920, 1080) << QRect(12, 50, 426, 239);
        // One bad side is enough to replace the whole resolution by 1920x1080, so the result
        // equals the first row.
        QTest::newRow("non-positive resolution") << QSize(700, 440) << QSize(0, 1080) << QRect(48, 50, 604, 340);
        QTest::newRow("portrait screen") << QSize(700, 440) << QSize(1080, 1920) << QRect(254, 50, 191, 340);
        // There is no room inside the margins, yet the width stays at 1 instead of going negative;
        // the height that belongs to it is cut to 0.
        QTest::newRow("tiny widget") << QSize(10, 10) << QSize(1920, 1080) << QRect(12, 50, 1, 0);
    }

    void screen_rectangle()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, resolution);
        QFETCH(QRect, rect);
        QCOMPARE(screen_rect(widget, resolution), rect);
    }

    void projection_data()
    {
        QTest::addColumn<QPointF>("desktop");
        QTest::addColumn<QPoint>("canvas");
        QTest::addColumn<bool>("out_of_range");
        // Across, 960 / 1920 x 604 = 302, plus 48, is 350. Down, the numbers fit 1032 desktop
        // pixels laid over the 340 - 44 = 296 canvas rows above the taskbar: 516 / 1032 x 296 =
        // 148, plus 50, is 198.
        QTest::newRow("centre") << QPointF(960, 516) << QPoint(350, 198) << false;
        QTest::newRow("origin") << QPointF(0, 0) << QPoint(48, 50) << false;
        // The icon is on the screen but lower than the rows above the taskbar reach, so it is held
        // at the bar's upper edge, 346, without counting as out of range.
        QTest::newRow("behind the taskbar") << QPointF(1900, 1060) << QPoint(645, 346) << false;
        // Up to 3 pixels past the right edge and 2 past the bottom still count as on the screen.
        // The rows below pin the limits: x 1923 is in and 1924 is out, y 1082 is in and 1083 is
        // out.
        QTest::newRow("within tolerance") << QPointF(1922, 1082) << QPoint(652, 346) << false;
        // A point out of range is still projected, but held at the edge, so that its marker has a
        // place to be drawn.
        QTest::newRow("left of the screen") << QPointF(-10, 200) << QPoint(48, 107) << true;
        QTest::newRow("right of the screen") << QPointF(1925, 100) << QPoint(652, 78) << true;
        QTest::newRow("below the screen") << QPointF(100, 1083) << QPoint(79, 346) << true;
        QTest::newRow("right edge, in range") << QPointF(1923, 1082) << QPoint(652, 346) << false;
        QTest::newRow("right edge, out") << QPointF(1924, 500) << QPoint(652, 193) << true;
    }

    void projection()
    {
        QFETCH(QPointF, desktop);
        QFETCH(QPoint, canvas);
        QFETCH(bool, out_of_range);
        // The bar height is passed in by hand, so this test needs no widget and no painting.
        const Projection result = project(desktop.x(), desktop.y(), QSize(700, 440), QSize(1920, 1080), 44);
        QCOMPARE(result.point, canvas);
        QCOMPARE(result.out_of_range, out_of_range);
    }

    void arrowhead_and_marker()
    {
        // No head is returned for a line that is too short, so the result is tested before it is
        // read.
        const auto head = arrowhead_polygon(100, 100, 160, 180);
        QVERIFY(head);
        QCOMPARE((*head)[0], QPointF(160, 180));
        // The line is 100 long with direction (0.6, 0.8). Going back 12.6 from the tip gives
        // (152.44, 169.92), and 7 to one side of that is (146.84, 174.12); the other corner is 7
        // to the opposite side.
        QVERIFY(std::abs((*head)[1].x() - 146.84) < 0.005 && std::abs((*head)[1].y() - 174.12) < 0.005);
        QVERIFY(std::abs((*head)[2].x() - 158.04) < 0.005 && std::abs((*head)[2].y() - 165.72) < 0.005);
        QVERIFY(!arrowhead_polygon(0, 0, 3, 5));  // shorter than 6
        // The limit itself is included: a length of exactly 6 gets a head, while the line above is
        // about 5.83 long.
        QVERIFY(arrowhead_polygon(0, 0, 6, 0));
        const QPolygonF marker = out_of_range_marker_polygon(10, 20);
        // The tip is 6 above the given point and the base 4.2 below it, 6 to each side.
        QCOMPARE(marker, QPolygonF({QPointF(10, 14), QPointF(4, 24.2), QPointF(16, 24.2)}));
    }

    void taskbar_height_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("res_h");
        QTest::addColumn<int>("bar_h");
        QTest::newRow("340 on 1080") << 340 << 1080 << 44;
        // The height is twice a truncated half: 661 x 48 / 1080 = 29.4 is cut to 29, and doubled
        // that is 58.
        QTest::newRow("661 on 1080") << 661 << 1080 << 58;
        // A fifth of 100 would be 20, so this row also shows that the minimum of 44 wins over the
        // cap.
        QTest::newRow("100: at least 44") << 100 << 1080 << 44;
        QTest::newRow("resolution 0 as 1080") << 661 << 0 << 58;
        QTest::newRow("resolution 0 as 1080, not 1081") << 900 << 0 << 80;  // 2 x trunc(900 x 48 / 1080)
        QTest::newRow("negative resolution as 1080") << 340 << -5 << 44;
        // Uncapped, the height would be 2 x trunc(300 x 48 / 200) = 144; a fifth of 300 is 60.
        QTest::newRow("capped at a fifth") << 300 << 200 << 60;
    }

    void taskbar_height()
    {
        QFETCH(int, sh);
        QFETCH(int, res_h);
        QFETCH(int, bar_h);
        const TaskbarLayout layout = taskbar_layout(0, 10, 600, sh, res_h);
        QCOMPARE(layout.bar_h, bar_h);
        // The bar is aligned with the bottom of the screen, whatever its height: top 10 plus sh,
        // less the bar.
        QCOMPARE(layout.bar_y, 10 + sh - bar_h);
    }

    void taskbar_worked_values()
    {
        // The bar of the 700x440 canvas: 12 pixels wider on each side than the screen rectangle,
        // so it starts at 48 - 12 = 36 and is 604 + 24 = 628 wide.
        const TaskbarLayout layout = taskbar_layout(36, 50, 628, 340, 1080);
        QCOMPARE(layout.bar_y, 346);
        QCOMPARE(layout.cy, 368);
        QCOMPARE(layout.ic, 24);
        QCOMPARE(layout.gap, 13);
        // Three icons of 24 with two gaps of 13 make 98. Centred in the bar they start at 36 +
        // (628 - 98) / 2 = 301, and each slot is 24 + 13 = 37 after the one before.
        QCOMPARE(layout.cluster_width, 98);
        QCOMPARE(layout.slot_x[0], 301);
        QCOMPARE(layout.slot_x[1], 338);
        QCOMPARE(layout.slot_x[2], 375);
        QCOMPARE(layout.quarter, 10);
        QCOMPARE(layout.quarter_gap, 2);
        QCOMPARE(layout.search_pen, 3);
        QCOMPARE(layout.search_circle, QRect(336, 359, 16, 16));
        QCOMPARE(layout.handle_from, QPoint(349, 372));
        QCOMPARE(layout.handle_to, QPoint(360, 378));
        QCOMPARE(layout.task_pen, 2);
        QCOMPARE(layout.task_back, QRect(371, 361, 16, 13));
        QCOMPARE(layout.task_front, QRect(379, 364, 16, 13));
        // The bar ends at 36 + 628 = 664, and the tray stops one gap of 13 before that.
        QCOMPARE(layout.tray_right, 651);
        QCOMPARE(layout.tray_gap, 9);
        QCOMPARE(layout.tray_icon, 18);
        QCOMPARE(layout.time_pt, 10);
        QCOMPARE(layout.date_pt, 8);
        QCOMPARE(layout.line_gap, 1);
    }

    void taskbar_colours_follow_the_palette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("bar_colour");  // each channel trunc(0.65 x Window + 0.35 x Shadow)
        QTest::newRow("light") << false << QColor(191, 191, 191);  // 0.65 x 243 + 0.35 x 96 = 191.55
        QTest::newRow("dark") << true << QColor(20, 20, 20);       // 0.65 x 32 + 0.35 x 0 = 20.8
    }

    void taskbar_colours_follow_the_palette()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, bar_colour);
        const QPalette palette = dark ? dark_palette() : light_palette();
        QImage image(700, 440, QImage::Format_RGB32);
        image.fill(palette.color(QPalette::Window));
        QPainter painter(&image);
        // The clock texts are left out here; the test below passes its own to change their width.
        const TaskbarPlacement placement = draw_win11_taskbar(painter, 36, 50, 628, 340, 1080, palette);
        QCOMPARE(placement.bar_y, 346);
        QCOMPARE(placement.bar_h, 44);
        QCOMPARE(painter.font().pointSize(), 8);  // the date font is left on the painter
        // The painter has to let go of the image before its pixels are read or saved.
        painter.end();
        save_shot(image, dark ? "taskbar-dark" : "taskbar-light");

        // Starts one row below the bar's top, 346, so the line along the edge is not counted.
        const QRect bar(36, 347, 628, 43);
        QCOMPARE(image.pixelColor(306, 361), TASKBAR_ACCENT);  // inside the first Start square
        // A spot at the far left, clear of the centred icons and the tray, shows the plain bar.
        QCOMPARE(image.pixelColor(40, 380), bar_colour);
        // The top edge: a line in the Shadow colour across the whole bar.
        for (const int x : {40, 350, 660})
            QCOMPARE(image.pixelColor(x, 346), palette.color(QPalette::Shadow));
        const QColor icon = dark ? QColor(0xE6, 0xE6, 0xE6) : QColor(0x2B, 0x2B, 0x2B);
        const QColor other = dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(0xE6, 0xE6, 0xE6);
        const int icon_pixels = count_pixels(image, bar, icon);
        QVERIFY(icon_pixels >= 18 * 9);  // at least the battery's charge
        // Light icons belong on a dark bar and dark icons on a light one. Counting the opposite
        // colour catches a choice made the wrong way round.
        QVERIFY(icon_pixels > 5 * count_pixels(image, bar, other));  // the other colour only in blended edges
    }

    void wider_clock_moves_the_tray_left()
    {
        const QPalette palette = light_palette();
        const QColor icon = taskbar_icon_colour(palette);
        // Scans column by column, so the first hit is the leftmost pixel in the exact icon colour;
        // -1 means there was none.
        const auto leftmost_tray_pixel = [&](const QString& time) {
            QImage image(700, 440, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw_win11_taskbar(painter, 36, 50, 628, 340, 1080, palette, time, QStringLiteral("17/04/2026"));
            painter.end();
            // The cluster ends at 301 + 98 = 399 and the bar at 664, so the range covers the tray
            // and leaves out the icons in the centre, which can have the same colour.
            for (int x = 430; x < 664; ++x) {  // right of the centre cluster
                for (int y = 347; y < 390; ++y) {
                    if (image.pixelColor(x, y) == icon)
                        return x;
                }
            }
            return -1;
        };
        const int normal = leftmost_tray_pixel(QStringLiteral("12:34"));
        const int wide = leftmost_tray_pixel(QStringLiteral("12:34:56 in the afternoon"));
        // Rules out both the -1 for no pixel and ink right at the start of the scan, where the
        // true left end could lie outside the range.
        QVERIFY(normal > 430);
        QVERIFY(wide < normal - 40);
    }

    void canvas_colours_each_state()
    {
        DiffCanvas canvas;
        canvas.setPalette(light_palette());
        canvas.resize(700, 440);
        // One icon for each state. "in place" differs by (2, 1) desktop pixels between the two
        // lists, less than one pixel on the canvas, so it must still count as unmoved.
        const PreviewIcons saved = icons_of({{"in place", {960, 516}},
                                             {"moved", {300, 300}},
                                             {"missing", {600, 200}},
                                             {"off screen", {1925, 100}}});
        const PreviewIcons current = icons_of({{"in place", {962, 517}},
                                               {"moved", {1500, 800}},
                                               {"off screen", {200, 800}},
                                               {"only now", {1200, 150}}});
        canvas.set_data(saved, current, QSize(1920, 1080));
        const QImage image = render(canvas);
        save_shot(image, "canvas-states");
        QCOMPARE(canvas.bar_height(), 44);
        // Uses the canvas's own projection, so the probes land on the drawn centres. It has to
        // come after render(), which sets the bar height.
        const auto at = [&](QPointF desktop) { return canvas.project(desktop).point; };

        QCOMPARE(image.pixelColor(at({960, 516})), C_BLUE);
        QCOMPARE(image.pixelColor(at({1500, 800})), C_ORANGE);
        QCOMPARE(image.pixelColor(at({300, 300})), C_RED);
        QCOMPARE(image.pixelColor(at({600, 200})), C_GREEN);
        QCOMPARE(image.pixelColor(at({200, 800})), C_ORANGE);  // its target is off screen: a dot, no line
        const QPoint marker = at({1925, 100});
        // One row below the point lies well inside the triangle, away from its blended edges.
        QCOMPARE(image.pixelColor(marker + QPoint(0, 1)), C_RED);
        // Two rows above the point, the triangle reaches about 6 x 4 / 10.2 = 2.4 pixels to each
        // side, so 4 to the left is outside it.
        QVERIFY(image.pixelColor(marker + QPoint(-4, -2)) != C_RED);  // a triangle, not a dot
        // An icon that is on the desktop but not in the backup gets none of the state colours.
        const QPoint only_now = at({1200, 150});
        for (const QColor& colour : {C_BLUE, C_ORANGE, C_RED, C_GREEN})
            QVERIFY(image.pixelColor(only_now) != colour);

        // The dashed move line runs from now to the target.
        const QPoint from = at({1500, 800}), to = at({300, 300});
        int red_on_line = 0;
        // The first and last tenth are left out to stay clear of the dots and the arrowhead. Of
        // the 80 samples many fall into gaps between dashes, so more than 20 is enough.
        for (int step = 10; step < 90; ++step) {
            const QPoint p = from + (to - from) * step / 100;
            red_on_line += image.pixelColor(p).red() > 200 && image.pixelColor(p).green() < 150;
        }
        QVERIFY(red_on_line > 20);
    }

    void canvas_drawing_order_and_strokes()
    {
        // A parent of another colour: the canvas paints its own Window background.
        QWidget parent;
        // A magenta parent: if the canvas left its background unpainted, this colour would show at
        // (2, 2).
        QPalette outer = dark_palette();
        outer.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
        parent.setPalette(outer);
        auto* canvas = new DiffCanvas(&parent);
        const QPalette palette = dark_palette();
        canvas->setPalette(palette);
        canvas->resize(700, 440);
        parent.resize(700, 440);
        // One icon in place, one moving left along a row (projected y 136, between grid rows).
        canvas->set_data(icons_of({{"in place", {960, 700}}, {"moving", {300, 300}}}),
                         icons_of({{"in place", {960, 700}}, {"moving", {1500, 300}}}), QSize(1920, 1080));
        const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        save_shot(image, "canvas-strokes-dark");
        const QColor base = palette.color(QPalette::Base);
        QCOMPARE(image.pixelColor(2, 2), palette.color(QPalette::Window));

        // Worked out for the right-hand dot: 1500 / 1920 x 604 = 471.9, plus 48, is cut to 519;
        // the row is 300 / 1032 x 296 = 86.05, plus 50, so 136.
        const QPoint now = canvas->project({1500, 300}).point, target = canvas->project({300, 300}).point;
        QCOMPARE(now, QPoint(519, 136));
        QCOMPARE(target, QPoint(142, 136));
        // Dots cover the line: the line runs through the orange dot's middle.
        QCOMPARE(image.pixelColor(now), C_ORANGE);
        // Three pixels towards the target, on the path of the line, the colour is still orange;
        // with the line drawn after the dot it would be red here.
        QCOMPARE(image.pixelColor(now - QPoint(3, 0)), C_ORANGE);
        // The arrowhead is at the target end, 12.6 pixels long and 14 wide; none at the start.
        for (const int side : {-3, 3}) {
            // Nine pixels behind the tip the head reaches 7 x 9 / 12.6 = 5 to each side, so 3
            // above and below the line is inside it. The same offset at the start must show no
            // red.
            QCOMPARE(image.pixelColor(target + QPoint(9, side)), C_RED);
            QVERIFY(image.pixelColor(now - QPoint(9, side)) != C_RED);
        }
        // Dashed, 4 pixels on and 3 off: gaps along the way, but ink in most of each 7.
        const auto reddish = [](const QColor& c) { return c.red() - c.green() > 40; };
        int inked = 0, gaps = 0;
        // Starts beyond the 12.6 pixels of the arrowhead and stops short of the orange dot, so
        // that what is counted is the dashed line alone.
        for (int x = target.x() + 16; x < now.x() - 8; ++x) {
            // Grid lines stand at 48 + 60k. The column of a line and its two neighbours, with
            // remainders 59, 0 and 1, are skipped because blending with the grid would blur the
            // count.
            if ((x - 48) % 60 <= 1 || (x - 48) % 60 == 59)
                continue;  // a grid line crosses here
            // The line is centred on a whole coordinate, so its ink can be spread over the rows on
            // both sides of it; either one counts.
            const bool ink = reddish(image.pixelColor(x, 135)) || reddish(image.pixelColor(x, 136));
            (ink ? inked : gaps) += 1;
        }
        // Four inked of seven is 57 percent and three gaps are 43 percent. The limits of a half
        // and a quarter leave room for dash ends that are partly covered.
        QVERIFY2(gaps > (inked + gaps) / 4 && inked > (inked + gaps) / 2, qPrintable(QStringLiteral("%1 inked, %2 gaps").arg(inked).arg(gaps)));
        // ... repeating every 7 pixels: dashes start 7 apart between two grid lines.
        QList<int> starts;
        // The columns 170 to 225 lie between the grid lines at 168 and 228. These 56 columns hold
        // eight periods of 7, of which at least six dash starts must be found.
        for (int x = 170; x < 226; ++x) {
            const auto ink = [&](int at) { return reddish(image.pixelColor(at, 135)) || reddish(image.pixelColor(at, 136)); };
            // A dash starts at an inked column whose left neighbour has no ink.
            if (ink(x) && !ink(x - 1))
                starts << x;
        }
        QVERIFY2(starts.size() >= 6, qPrintable(QString::number(starts.size())));
        for (qsizetype i = 1; i < starts.size(); ++i)
            QCOMPARE(starts[i] - starts[i - 1], 7);

        // The in-place icon's halo: white at alpha 25 over the panel, between the dot and 7 pixels out.
        const QPoint in_place = canvas->project({960, 700}).point;
        QCOMPARE(image.pixelColor(in_place), C_BLUE);
        // Antialiased: the dot's rim blends into the halo.
        const QColor rim = image.pixelColor(in_place + QPoint(3, 3));
        // The point (3, 3) is about 4.2 from the centre, on the dot's edge. It must be neither
        // pure dot nor pure halo, but still clearly bluish.
        QVERIFY2(rim != C_BLUE && rim != image.pixelColor(in_place + QPoint(6, 0)) && rim.blue() > rim.red() + 40,
                 qPrintable(rim.name()));
        const QColor halo = image.pixelColor(in_place + QPoint(6, 0));
        // Base has a red of 43, and white at 25 of 255 adds 212 x 25 / 255 = 20.8, so about 64 is
        // expected, in the middle of the allowed range from 53 to 73.
        QVERIFY2(halo.red() > base.red() + 10 && halo.red() < base.red() + 30, qPrintable(halo.name()));
        QCOMPARE(image.pixelColor(in_place + QPoint(9, 0)), base);

        // Grid every 60 pixels from the screen's corner (48, 50), in AlternateBase, nothing between.
        const QRect screen = canvas->screen_rect();
        for (int k = 1; k <= 9; ++k) {
            const int x = screen.x() + 60 * k;
            // A line on a whole coordinate can colour the column on either side of it, so one of
            // the two is enough. Row 80 lies between the horizontal lines at 50 and 110 and does
            // not disturb the reading.
            QVERIFY2(image.pixelColor(x, 80) != base || image.pixelColor(x - 1, 80) != base, qPrintable(QString::number(x)));
            // Halfway to the next line the panel must be plain, which would fail if the grid were
            // twice as dense.
            QCOMPARE(image.pixelColor(x + 30, 80), base);
        }
        for (int k = 1; k <= 4; ++k) {  // the fifth, at 350, is under the taskbar
            const int y = screen.y() + 60 * k;
            QVERIFY2(image.pixelColor(80, y) != base || image.pixelColor(80, y - 1) != base, qPrintable(QString::number(y)));
            QCOMPARE(image.pixelColor(80, y + 30), base);
        }
        // The panel ends with the screen: below it, the Window colour.
        QCOMPARE(image.pixelColor(350, screen.bottom() + 4), palette.color(QPalette::Window));
        // The taskbar spans the panel, 12 pixels wider than the screen on each side.
        QCOMPARE(image.pixelColor(screen.x() - 10, 380), QColor(20, 20, 20));
        QCOMPARE(image.pixelColor(screen.right() + 10, 380), QColor(20, 20, 20));
    }

    void tolerance_of_four_canvas_pixels()
    {
        DiffCanvas canvas;
        canvas.resize(700, 440);
        canvas.set_data(icons_of({{"probe", {0, 0}}}), {}, QSize(1920, 1080));
        render(canvas);  // sets the bar height
        const QPointF saved(900, 500);
        const QPoint target = canvas.project(saved).point;
        QPointF four, five;
        // One canvas pixel is 1920 / 604 = 3.2 desktop pixels, so steps of 0.5 cannot jump over a
        // difference of 4 or 5, and both occur within the 40 pixels searched.
        for (double x = 900; x < 940; x += 0.5) {
            const int difference = canvas.project({x, 500}).point.x() - target.x();
            if (difference == 4 && four.isNull())
                four = {x, 500};
            if (difference == 5 && five.isNull())
                five = {x, 500};
        }
        // The tolerance is measured after projection, in canvas pixels: four still count as in
        // place, five as a move.
        canvas.set_data(icons_of({{"A", saved}}), icons_of({{"A", four}}), QSize(1920, 1080));
        QCOMPARE(canvas.classify("A", saved).state, IconState::InPlace);
        canvas.set_data(icons_of({{"A", saved}}), icons_of({{"A", five}}), QSize(1920, 1080));
        QCOMPARE(canvas.classify("A", saved).state, IconState::WillMove);
        // A move of five pixels is thus a line without a head, as a head needs a length of 6.
        QVERIFY(!arrowhead_polygon(target.x() + 5, target.y(), target.x(), target.y()));  // too short for a head
    }

    void empty_backup_shows_the_placeholder()
    {
        DiffCanvas canvas;
        canvas.setPalette(light_palette());
        canvas.resize(700, 440);
        // The desktop has an icon but the backup has none. The backup decides: the placeholder
        // appears and the current icon is not drawn.
        canvas.set_data({}, icons_of({{"A", {960, 516}}}), QSize(1920, 1080));
        const QImage image = render(canvas);
        save_shot(image, "canvas-empty");
        const QRect middle(250, 200, 200, 40);  // around the centre of the screen rectangle, (350, 220)
        int text_pixels = 0;
        // The limit of 200 separates the text, at grey 128, from the white panel and from the
        // grid, at 236, so grid lines are not taken for letters.
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                text_pixels += qGray(image.pixel(x, y)) < 200;
        QVERIFY(text_pixels > 30);
        // In 10-point "Segoe UI", centred on the screen rectangle's middle (x 350).
        const auto [first, last] = ink_columns(image, QRect(60, 150, 580, 150), [](QColor c) { return qGray(c.rgb()) < 200; });
        const int expected = placeholder_width(10, canvas);
        // Comparing the width with a measured one checks font and size together, with 3 pixels
        // allowed for faint edges.
        QVERIFY2(std::abs((last - first + 1) - expected) <= 3, qPrintable(QStringLiteral("%1 to %2, expected width %3").arg(first).arg(last).arg(expected)));
        QVERIFY(std::abs((first + last) / 2 - 350) <= 2);
        QCOMPARE(count_pixels(image, canvas.rect(), C_ORANGE), 0);

        // A tooltip left over from another test would make the next check fail, so it is hidden
        // first. Then the mouse goes to where the current icon would have been.
        QToolTip::hideText();
        QTest::mouseMove(&canvas, canvas.project({960, 516}).point);
        QVERIFY(!QToolTip::isVisible());
    }

    // A name that looks like markup is shown as the characters it is.
    void tooltip_names_are_plain_text()
    {
        DiffCanvas canvas;
        canvas.resize(700, 440);
        // The canvas is shown here because the mouse moves and the tooltip need a window that is
        // exposed.
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.set_data(icons_of({{"<b>x</b> & y", {960, 516}}}), icons_of({{"<b>x</b> & y", {960, 516}}}),
                        QSize(1920, 1080));
        render(canvas);
        QTest::mouseMove(&canvas, canvas.project({960, 516}).point);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument shown;
        // Reading the tooltip as HTML and taking its plain text gives what the user sees, so the
        // test does not depend on how the special characters are escaped.
        shown.setHtml(QToolTip::text());
        QCOMPARE(shown.toPlainText(), QStringLiteral("<b>x</b> & y\n✓ already in place"));
        // (5, 5) is outside the screen rectangle, which starts at (48, 50), so no icon is hit and
        // the tooltip must go.
        QTest::mouseMove(&canvas, QPoint(5, 5));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void tooltips_name_the_first_hit()
    {
        DiffCanvas canvas;
        canvas.resize(700, 440);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // "Second" is 3 by 2 desktop pixels from "First", less than one canvas pixel each way, so
        // the cursor hits both; the one added first must win.
        canvas.set_data(icons_of({{"First", {960, 516}}, {"Second", {963, 518}}, {"Far", {100, 100}}}),
                        icons_of({{"First", {960, 516}}, {"Far", {1800, 900}}}), QSize(1920, 1080));
        render(canvas);
        QTest::mouseMove(&canvas, canvas.project({962, 517}).point);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("First\n✓ already in place"));
        // About 3.6 pixels from the centre still counts as a hit, so the cursor need not be
        // exactly on the icon.
        QTest::mouseMove(&canvas, canvas.project({100, 100}).point + QPoint(3, 2));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Far\n↕ will move"));
        QTest::mouseMove(&canvas, QPoint(5, 5));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void clock_texts_persist()
    {
        DiffPreviewWidget widget;
        widget.update_preview(icons_of({{"A", {1, 1}}}), {}, QSize(2560, 1440), QStringLiteral("09:30"),
                              QStringLiteral("31/01/2024"));
        // Without clock texts the call keeps the last ones, while the resolution it does pass
        // replaces the old one.
        widget.update_preview({}, {}, QSize(1920, 1080));
        QCOMPARE(widget.canvas()->clock_time(), QStringLiteral("09:30"));
        QCOMPARE(widget.canvas()->clock_date(), QStringLiteral("31/01/2024"));
        QCOMPARE(widget.canvas()->resolution(), QSize(1920, 1080));
        widget.update_preview({}, {});
        QCOMPARE(widget.canvas()->resolution(), QSize(1920, 1080));
    }

    void canvas_covers_the_preview_widget()
    {
        DiffPreviewWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // One ordinary, one low and one tall size, so that both the height and the width get to
        // limit the screen rectangle.
        for (const QSize size : {QSize(700, 440), QSize(900, 360), QSize(520, 700)}) {
            widget.resize(size);
            QCOMPARE(widget.canvas()->geometry(), widget.rect());
            const QRect screen = widget.canvas()->screen_rect();
            // Cutting to whole pixels shifts the proportions a little: 604 x 1080 / 340 is 1918.6
            // and not 1920, hence the allowance of 1 percent.
            QVERIFY(std::abs(screen.width() * 1080.0 / screen.height() - 1920) < 1920 * 0.01);
        }
        QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(widget.canvas()->minimumHeight(), 340);
    }

    void icon_preview()
    {
        IconPreviewWidget widget;
        widget.setPalette(dark_palette());
        QCOMPARE(widget.size(), QSize(450, 340));
        QCOMPARE(screen_rect(widget.size(), widget.screen_res()), QRect(12, 50, 426, 239));
        widget.update_preview(icons_of({{"Inside", {960, 516}}, {"Outside", {-50, 300}}}), QSize(1920, 1080));
        const QImage image = render(widget);
        save_shot(image, "icon-preview-dark");
        // Projects with the widget's own bar height, which is why it is first used after the
        // render above.
        const auto at = [&](QPointF p) {
            return project(p.x(), p.y(), widget.size(), widget.screen_res(), widget.bar_height()).point;
        };
        QCOMPARE(image.pixelColor(at({960, 516})), C_BLUE);
        QCOMPARE(image.pixelColor(at({-50, 300}) + QPoint(0, 1)), C_RED);

        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseMove(&widget, at({960, 516}));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Inside"));

        widget.update_preview({}, {});
        const QImage empty = render(widget);
        save_shot(empty, "icon-preview-empty-dark");
        // No blue may be left: the empty update must clear the icons of the earlier one.
        QCOMPARE(count_pixels(empty, widget.rect(), C_BLUE), 0);
        // The placeholder is in the date font the taskbar left: 8 points for its 44-pixel bar.
        const auto [first, last] = ink_columns(empty, QRect(20, 60, 410, 180), [](QColor c) { return qGray(c.rgb()) > 100; });
        // 8 points is the size taskbar_worked_values() finds for the date. The ink limit of 100
        // above lies between the dark grid, 51, and the placeholder text, 154.
        const int expected = placeholder_width(8, widget);
        QVERIFY2(std::abs((last - first + 1) - expected) <= 3, qPrintable(QStringLiteral("%1 to %2, expected width %3").arg(first).arg(last).arg(expected)));
    }

    void legend()
    {
        LegendPanel* panel = make_legend_widget();
        QCOMPARE(panel->objectName(), QStringLiteral("LegendPanel"));
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[0]->text(), QStringLiteral("Already in place, will not move"));
        QCOMPARE(labels[1]->text(), QStringLiteral("Will move  (orange = now,  red = target)"));
        QCOMPARE(labels[2]->text(), QStringLiteral("In backup, not on desktop"));
        for (QLabel* label : labels)
            QCOMPARE(label->height() == 0 ? label->maximumHeight() : label->height(), LegendPanel::ROW_H);
        const QList<ColorDot*> dots = panel->findChildren<ColorDot*>();
        // Two dots for three rows: the middle row describes a move between two colours, which a
        // single dot could not show.
        QCOMPARE(dots.size(), 2);
        QCOMPARE(dots[0]->colour(), C_BLUE);
        QCOMPARE(dots[1]->colour(), C_GREEN);
        QCOMPARE(dots[0]->maximumHeight(), LegendPanel::ROW_H);

        ColorDot dot(C_BLUE);
        QCOMPARE(render(dot).pixelColor(8, 8), C_BLUE);
        ArrowIcon arrow;
        const QImage arrow_image = render(arrow);
        // The arrow runs from orange at the left to red at the right, the same meaning as on the
        // canvas: from now to the target.
        QCOMPARE(arrow_image.pixelColor(8, 8), C_ORANGE);
        QCOMPARE(arrow_image.pixelColor(56, 8), C_RED);
        save_shot(panel->grab().toImage(), "legend");
        // The panel was made without a parent, so nothing else frees it; the labels and dots go
        // with it.
        delete panel;
    }

    void realistic_scenes()
    {
        const auto [saved, current] = realistic_scene();
        for (const bool dark : {false, true}) {
            QWidget window;
            // Set on the parent, so the preview has to take over its colours by inheritance. The
            // preview belongs to this window and is freed with it at the end of each pass.
            window.setPalette(dark ? dark_palette() : light_palette());
            auto* preview = new DiffPreviewWidget(&window);
            preview->resize(760, 480);
            preview->update_preview(saved, current, QSize(1920, 1080), QStringLiteral("09:30"), QStringLiteral("31/01/2024"));
            const QImage image = render(*preview);
            save_shot(image, dark ? "scene-dark" : "scene-light");
            // Low limits on purpose: they show that dots of both states were drawn in the full
            // scene, not how many; the exact colours are checked in the tests above.
            QVERIFY(count_pixels(image, preview->rect(), C_BLUE) > 50);
            QVERIFY(count_pixels(image, preview->rect(), C_GREEN) > 20);
        }
    }
};

// Runs the tests with a QApplication, which widgets, fonts and tooltips need.
QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
