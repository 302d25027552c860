// LXDE's desktop without a running pcmanfm: where pcmanfm lays out the icons
// its file has no place for, and the store that reads and writes that file
// and takes the desktop off the screen and back through a stand-in control.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "platform/linux/pcmanfm_arrangement.h"
#include "platform/linux/pcmanfm_icon_store.h"
#include "platform/linux/pcmanfm_items.h"

using namespace tavrino::platform;

namespace {

using Places = std::map<std::string, std::pair<int, int>>;

// The name serves as the label too. Tests that need them to differ change the label afterwards.
PcmanfmEntry file(const char* name, std::int64_t mtime, std::int64_t size = 0)
{
    return {name, name, false, false, mtime, size};
}

PcmanfmEntry folder(const char* name, std::int64_t mtime)
{
    return {name, name, true, false, mtime, 0};
}

// The name is the section name used in pcmanfm's file, the label is what is shown. Both flags are
// set here, and the second one is what tells the trash from an ordinary folder.
PcmanfmEntry trash()
{
    return {"trash:///", "Trash", true, true, 0, 0};
}

// Keeps the arranged order, which the sorting tests compare. places_of puts the items in a map and
// loses it, for tests where only the positions matter.
QStringList names_of(const std::vector<PcmanfmItem>& items)
{
    QStringList names;
    for (const auto& item : items)
        names << QString::fromStdString(item.name);
    return names;
}

Places places_of(const std::vector<PcmanfmItem>& items)
{
    Places places;
    for (const auto& item : items)
        places[item.name] = {item.x, item.y};
    return places;
}

// Replaces a file that exists. The temporary stream is closed at the end of the statement, so the
// text can be read back as soon as this returns.
void write(const QString& path, const std::string& text)
{
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// Sets the access and modification times to a whole second, so that files can be made to tie
// exactly. Call it after the last write to the file, which would set a new time. A failed
// comparison is recorded but leaves only this helper, not the calling test.
void set_mtime(const QString& path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    QCOMPARE(utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
}

} // namespace

class TestPcmanfmDesktop : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        // The trash leads in every row, whatever the column, direction or mingling. Without
        // "mingle" folders follow it and the sort applies within each group: newest first gives
        // Zeta, then a.txt (2 s) before b.txt (1 s).
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("order");
        // Given in a jumbled order: b.txt (1 s, 30 bytes), Zeta (folder, 9 s), a.txt (2 s, 10 bytes), the trash.
        QTest::newRow("folders first, then by time") << "mtime;ascending;" << QStringList{"trash:///", "Zeta", "b.txt", "a.txt"};
        QTest::newRow("nothing said: pcmanfm's defaults") << "" << QStringList{"trash:///", "Zeta", "b.txt", "a.txt"};
        QTest::newRow("folders mingled with files") << "mtime;ascending;mingle;" << QStringList{"trash:///", "b.txt", "a.txt", "Zeta"};
        QTest::newRow("newest first") << "mtime;descending;" << QStringList{"trash:///", "Zeta", "a.txt", "b.txt"};
        QTest::newRow("by name") << "name;ascending;" << QStringList{"trash:///", "Zeta", "a.txt", "b.txt"};
        QTest::newRow("by size") << "size;ascending;" << QStringList{"trash:///", "Zeta", "a.txt", "b.txt"};
        QTest::newRow("by size, mingled, largest first") << "size;descending;mingle;" << QStringList{"trash:///", "b.txt", "a.txt", "Zeta"};
        // Even unsorted, the trash and the folder move to the front. Only b.txt and a.txt keep the
        // order they were given in.
        QTest::newRow("unsorted: as given") << "unsorted;" << QStringList{"trash:///", "Zeta", "b.txt", "a.txt"};
        QTest::newRow("by size, the same size by name") << "size;ascending;mingle;" << QStringList{"trash:///", "a.txt", "b.txt", "Zeta"};
    }

    void order()
    {
        QFETCH(QString, sort);
        QFETCH(QStringList, order);
        std::vector<PcmanfmEntry> entries{file("b.txt", 1, 30), folder("Zeta", 9), file("a.txt", 2, 10), trash()};
        // Sizes 30 and 10 become 0, so all three entries tie. By time b.txt would come before
        // a.txt, so the expected a.txt first shows that the name breaks the tie.
        if (QByteArray(QTest::currentDataTag()).contains("same size"))
            entries[0].size = entries[2].size = 0;  // as the folder's
        const auto items = arrange_pcmanfm_items(entries, {}, pcmanfm_sort(sort.toStdString()), PcmanfmMetrics{},
                                                 {0, 0, 1280, 800});
        QCOMPARE(names_of(items), order);
    }

    // Within one second the labels decide, as file names collate: case does
    // not count and numbers go by their value.
    void ties_go_by_label_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("order");
        // A plain byte comparison would put file10.txt before file9.txt, because "1" is less than
        // "9". By value, 8, 9 and 10 follow each other.
        QTest::newRow("same second") << "mtime;ascending;" << QStringList{"File8.txt", "file9.txt", "file10.txt"};
        // Descending order turns the ties round as well, so this is the exact reverse of the row
        // above.
        QTest::newRow("same second, newest first") << "mtime;descending;" << QStringList{"file10.txt", "file9.txt", "File8.txt"};
        QTest::newRow("by extension, none first") << "ext;ascending;" << QStringList{"notes", "b.csv", "file10.txt", "a.zip"};
    }

    void ties_go_by_label()
    {
        QFETCH(QString, sort);
        QFETCH(QStringList, order);
        std::vector<PcmanfmEntry> entries{file("file10.txt", 5), file("file9.txt", 5), file("File8.txt", 5)};
        // Here the times differ and would give a.zip, notes, b.csv, file10.txt. The expected order
        // therefore comes from the extensions alone: none, csv, txt, zip.
        if (sort.startsWith(QLatin1String("ext")))
            entries = {file("a.zip", 1), file("notes", 2), file("b.csv", 3), file("file10.txt", 4)};
        const auto items = arrange_pcmanfm_items(entries, {}, pcmanfm_sort(sort.toStdString()), PcmanfmMetrics{},
                                                 {0, 0, 1280, 800});
        QCOMPARE(names_of(items), order.mid(0, int(entries.size())));
    }

    void metrics_data()
    {
        // A cell has room for two lines of label: going from 23 to 46 pixels a line adds 2 x 23 =
        // 46 to the height, 112 to 158. The width stays 116, as it does not follow the font.
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("icon_size");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("cell_width");
        QTest::addColumn<int>("cell_height");
        // Measured on pcmanfm 1.3.2: 48-pixel icons and "Sans 12" give cells 116 x 112.
        QTest::newRow("pcmanfm's own") << "Sans 12" << 48 << 23 << 116 << 112;
        QTest::newRow("twice the points") << "Sans 24" << 48 << 46 << 116 << 158;
        // At 96 dots per inch 32 pixels are 32 x 72 / 96 = 24 points, hence the same numbers as
        // the row above.
        QTest::newRow("in pixels") << "Sans Bold 32px" << 48 << 46 << 116 << 158;
        QTest::newRow("no size") << "Sans Bold" << 48 << 23 << 116 << 112;
        QTest::newRow("nonsense size") << "Sans 12pt" << 48 << 23 << 116 << 112;
        // The picture is now wider than the label and sets the width, 128 + 12 = 140. The height
        // grows by the 80 pixels the icon gained, 112 + 80 = 192.
        QTest::newRow("icons wider than a label") << "Sans 12" << 128 << 23 << 140 << 192;
        // An icon size of zero and an empty font count as not given and yield the same cell as 48
        // pixels and "Sans 12".
        QTest::newRow("no icon size") << "" << 0 << 23 << 116 << 112;
    }

    void metrics()
    {
        QFETCH(QString, font);
        QFETCH(int, icon_size);
        QFETCH(int, line);
        QFETCH(int, cell_width);
        QFETCH(int, cell_height);
        const auto metrics = pcmanfm_metrics(icon_size, font.toStdString());
        QCOMPARE(metrics.line_height, line);
        QCOMPARE(metrics.cell_width(), cell_width);
        QCOMPARE(metrics.cell_height(), cell_height);
    }

    // Column by column from 2 pixels inside the work area; a new column when
    // an icon would reach below the work area's height less 2 (pcmanfm
    // measures that from the screen's top, not from the work area's).
    void columns_data()
    {
        // With 112-pixel cells the seventh icon starts at 2 + 6 x 112 = 674 and, with one line of
        // label, ends at 751, within 798. An eighth would start at 786 and not fit, so it opens
        // the column at 2 + 116 = 118.
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QPoint>>("expected");
        QTest::newRow("800 pixels hold seven") << QRect(0, 0, 1280, 800) << "Sans 12" << 9
            << QList<QPoint>{{2, 2}, {2, 114}, {2, 226}, {2, 338}, {2, 450}, {2, 562}, {2, 674}, {118, 2}, {118, 114}};
        // The limit is 770 - 2 = 768 from the top of the screen. A seventh icon would start at 32
        // + 6 x 112 = 704 and end at 781, so the column stops at six, although the work area
        // itself reaches down to 800.
        QTest::newRow("a panel at the top leaves six") << QRect(0, 30, 1280, 770) << "Sans 12" << 7
            << QList<QPoint>{{2, 32}, {2, 144}, {2, 256}, {2, 368}, {2, 480}, {2, 592}, {118, 32}};
        QTest::newRow("a panel on the left") << QRect(40, 0, 1240, 800) << "Sans 12" << 2
            << QList<QPoint>{{42, 2}, {42, 114}};
        QTest::newRow("a large font: five") << QRect(0, 0, 1280, 800) << "Sans 24" << 6
            << QList<QPoint>{{2, 2}, {2, 160}, {2, 318}, {2, 476}, {2, 634}, {118, 2}};
    }

    void columns()
    {
        QFETCH(QRect, area);
        QFETCH(QString, font);
        QFETCH(int, count);
        QFETCH(QList<QPoint>, expected);
        std::vector<PcmanfmEntry> entries;
        std::vector<std::string> names;
        // The names are all built before any c_str() is taken, so no pointer is left behind by a
        // growing vector.
        for (int i = 0; i < count; ++i)
            names.push_back("f" + std::to_string(i));
        // The index is the time, and the names rise with it, so the items come out in creation
        // order and can be compared with the expected points by position.
        for (int i = 0; i < count; ++i)
            entries.push_back(file(names[i].c_str(), i));
        const auto items = arrange_pcmanfm_items(entries, {}, PcmanfmSort{}, pcmanfm_metrics(48, font.toStdString()),
                                                 {area.x(), area.y(), area.width(), area.height()});
        QList<QPoint> points;
        for (const auto& item : items)
            points << QPoint(item.x, item.y);
        QCOMPARE(points, expected);
    }

    // An icon with a place of its own keeps it; the others skip every cell
    // where their picture or label would overlap its picture or label.
    void placed_icons_data()
    {
        // The free cells of the first column start at y = 2, 114, 226 and 338, and "a" and "b"
        // take the first two that "p" leaves open. A value of 226 for b thus means one cell was
        // skipped, 338 means two.
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::newRow("in the second cell") << QPoint(2, 114) << QPoint(2, 2) << QPoint(2, 226);
        // Its picture starts at 156 and its label ends at 233: it reaches one
        // pixel into the third cell's picture (from 232) as well.
        QTest::newRow("between two cells") << QPoint(2, 150) << QPoint(2, 2) << QPoint(2, 338);
        // One pixel higher its label ends where the third cell's picture starts: touching is no overlap.
        QTest::newRow("touching the third cell") << QPoint(2, 149) << QPoint(2, 2) << QPoint(2, 226);
        // Beside the column: its picture (from x + 34) touches the column's
        // picture (ending at 2 + 34 + 48 = 84) at 50, overlaps it at 49.
        QTest::newRow("touching the column") << QPoint(50, 114) << QPoint(2, 2) << QPoint(2, 114);
        QTest::newRow("overlapping the column") << QPoint(49, 114) << QPoint(2, 2) << QPoint(2, 226);
        // Its label (30 characters: two lines 100 pixels wide, from x + 6)
        // reaches over the column's picture; its own picture does not.
        QTest::newRow("a wide label beside the column") << QPoint(60, 114) << QPoint(2, 2) << QPoint(2, 226);
        QTest::newRow("far away") << QPoint(900, 400) << QPoint(2, 2) << QPoint(2, 114);
        QTest::newRow("on the first cell") << QPoint(2, 2) << QPoint(2, 114) << QPoint(2, 226);
    }

    void placed_icons()
    {
        QFETCH(QPoint, placed);
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        std::vector<PcmanfmEntry> entries{file("a", 1), file("b", 2), file("p", 3)};
        // Only the label grows. The name must stay "p", because the stored place is matched by
        // name.
        if (QByteArray(QTest::currentDataTag()).contains("wide label"))
            entries[2].label = std::string(30, 'w');
        // "gone.txt" has a place but no entry. It must neither appear in the result nor keep a
        // cell from the others.
        const std::vector<PcmanfmItem> places{{"p", placed.x(), placed.y()}, {"gone.txt", 600, 600}};
        const auto items = arrange_pcmanfm_items(entries, places, PcmanfmSort{}, PcmanfmMetrics{}, {0, 0, 1280, 800});
        const Places expected{{"a", {a.x(), a.y()}}, {"b", {b.x(), b.y()}}, {"p", {placed.x(), placed.y()}}};
        QCOMPARE(places_of(items), expected);  // a place of a file no longer there is not an icon
    }

    // A long label takes two lines, and the last icon of a column must fit
    // with both: the seventh cell starts at 674, so one line ends at
    // 674 + 77 = 751 and two at 674 + 100 = 774.
    void long_labels_take_two_lines_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("column");
        // The room is the height less 2, to be compared with the end of the label. Two lines end
        // at 774, which fits in 798 and 790 but not in 768. One line ends at 751, which fits in
        // 768 and misses 750 by a single pixel.
        QTest::newRow("two lines, room to 798") << "a rather long name.txt" << 800 << 2;
        QTest::newRow("two lines, room to 768") << "a rather long name.txt" << 770 << 118;
        QTest::newRow("two lines, room to 790") << "a rather long name.txt" << 792 << 2;
        QTest::newRow("one line, room to 768") << "short.txt" << 770 << 2;
        QTest::newRow("one line, room to 750") << "short.txt" << 752 << 118;
    }

    void long_labels_take_two_lines()
    {
        QFETCH(QString, last);
        QFETCH(int, height);
        QFETCH(int, column);
        const std::string last_name = last.toStdString();
        // The six short names fill the first six cells. The name under test has the latest time,
        // so it gets the seventh place and is the last item, whose x tells whether it stayed in
        // the column (2) or moved on (118).
        std::vector<PcmanfmEntry> entries{file("a", 0), file("b", 1), file("c", 2), file("d", 3), file("e", 4),
                                          file("f", 5), file(last_name.c_str(), 6)};
        const auto items = arrange_pcmanfm_items(entries, {}, PcmanfmSort{}, PcmanfmMetrics{}, {0, 0, 1280, height});
        QCOMPARE(items.back().x, column);
    }

    // ---- pcmanfm-qt's grid ----------------------------------------------------

    void qt_grid_data()
    {
        // The margins count on both sides: without them the cell is 108 x 108, and (3 1) adds 2 x
        // 3 to the width and 2 x 1 to the height, giving 114 x 110.
        QTest::addColumn<int>("icon_size");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("margins");
        QTest::addColumn<QSize>("cell");
        // Measured on pcmanfm-qt 1.2.1: its own defaults give cells of 114 x 110.
        QTest::newRow("pcmanfm-qt's own") << 48 << "Sans Serif,9,-1,5,50,0,0,0,0,0" << "@Size(3 1)" << QSize(114, 110);
        // Unlike pcmanfm's cells, these widen with the font: twice the points takes the width from
        // 114 to 218, where pcmanfm stays at 116.
        QTest::newRow("twice the points") << 48 << "Sans Serif,18,-1,5,50,0,0,0,0,0" << "@Size(3 1)" << QSize(218, 166);
        QTest::newRow("icons wider than a label") << 128 << "Sans Serif,9" << "@Size(3 1)" << QSize(138, 190);
        QTest::newRow("no margins") << 48 << "Sans Serif,9" << "@Size(0 0)" << QSize(108, 108);
        QTest::newRow("nothing said") << 0 << "" << "" << QSize(114, 110);
        // A font size that is no number and a margin with one value missing each fall back to the
        // defaults, so a damaged settings file still gives a usable grid.
        QTest::newRow("nonsense") << 48 << "Sans Serif,big" << "@Size(3)" << QSize(114, 110);
    }

    void qt_grid()
    {
        QFETCH(int, icon_size);
        QFETCH(QString, font);
        QFETCH(QString, margins);
        QFETCH(QSize, cell);
        const auto grid = pcmanfm_qt_grid(icon_size, font.toStdString(), margins.toStdString());
        QCOMPARE(QSize(grid.cell_width, grid.cell_height), cell);
    }

    void qt_sort_data()
    {
        // With nothing said the order is by name with folders first, where pcmanfm goes by time.
        // The two programs therefore need separate defaults.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("folders_first");
        QTest::addColumn<QStringList>("expected");
        // b.txt (1 s, 30 bytes), Zeta (folder, 9 s), a.txt (2 s, 10 bytes).
        QTest::newRow("pcmanfm-qt's own") << "name" << "ascending" << "true" << QStringList{"Zeta", "a.txt", "b.txt"};
        QTest::newRow("nothing said") << "" << "" << "" << QStringList{"Zeta", "a.txt", "b.txt"};
        // Zeta leads here by its time of 9 s, not as a folder. The next row turns the direction
        // round and puts it last, which shows that "false" really mingles.
        QTest::newRow("newest first, mingled") << "mtime" << "descending" << "false" << QStringList{"Zeta", "a.txt", "b.txt"};
        QTest::newRow("oldest first, mingled") << "mtime" << "ascending" << "false" << QStringList{"b.txt", "a.txt", "Zeta"};
        QTest::newRow("by size") << "size" << "ascending" << "true" << QStringList{"Zeta", "a.txt", "b.txt"};
        QTest::newRow("by size, largest first") << "size" << "descending" << "false" << QStringList{"b.txt", "a.txt", "Zeta"};
    }

    void qt_sort()
    {
        QFETCH(QString, column);
        QFETCH(QString, order);
        QFETCH(QString, folders_first);
        QFETCH(QStringList, expected);
        const std::vector<PcmanfmEntry> entries{file("b.txt", 1, 30), folder("Zeta", 9), file("a.txt", 2, 10)};
        const auto sort = pcmanfm_qt_sort(column.toStdString(), order.toStdString(), folders_first.toStdString());
        // The area is the 1280 x 800 screen less 12 pixels on each side. Only the order is
        // compared here; positions have tests of their own.
        QCOMPARE(names_of(arrange_pcmanfm_qt_items(entries, {}, sort, PcmanfmQtGrid{}, {12, 12, 1256, 776})), expected);
    }

    // A 1280 x 800 screen less 12-pixel margins: 7 cells to a column
    // (12 + 7 x 110 = 782, and 782 + 110 > 788), columns 114 apart.
    void qt_columns()
    {
        std::vector<PcmanfmEntry> entries;
        std::vector<std::string> names{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
        for (int i = 0; i < 9; ++i)
            entries.push_back(file(names[i].c_str(), i));
        // The default grid has the 114 x 110 cells, so the second column starts at 12 + 114 = 126.
        const auto items = arrange_pcmanfm_qt_items(entries, {}, PcmanfmSort{}, PcmanfmQtGrid{}, {12, 12, 1256, 776});
        QList<QPoint> points;
        for (const auto& item : items)
            points << QPoint(item.x, item.y);
        QCOMPARE(points, (QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {12, 342}, {12, 452}, {12, 562}, {12, 672},
                                        {126, 12}, {126, 122}}));
    }

    // Placed icons go to the cell that contains their point, one further down
    // for each icon already there; places outside the work area do not count.
    void qt_placed_icons_data()
    {
        QTest::addColumn<QList<QPoint>>("stored");   // p1, p2
        QTest::addColumn<QList<QPoint>>("expected"); // a, b, p1, p2
        // The cell is found by whole division from the area's corner. For (600, 300), 588 / 114
        // gives column 5 and 288 / 110 gives row 2, so the icon lands at 12 + 5 x 114 = 582, 12 +
        // 2 x 110 = 232.
        QTest::newRow("inside a cell") << QList<QPoint>{{600, 300}, {900, 100}}
                                       << QList<QPoint>{{12, 12}, {12, 122}, {582, 232}, {810, 12}};
        QTest::newRow("in the second cell of the column") << QList<QPoint>{{12, 122}, {900, 100}}
                                                          << QList<QPoint>{{12, 12}, {12, 232}, {12, 122}, {810, 12}};
        // (650, 340) also falls in column 5, row 2, because 638 / 114 and 328 / 110 round down to
        // 5 and 2. That cell is taken, so p2 goes one row down to 342.
        QTest::newRow("both in one cell") << QList<QPoint>{{600, 300}, {650, 340}}
                                          << QList<QPoint>{{12, 12}, {12, 122}, {582, 232}, {582, 342}};
        QTest::newRow("left of the work area") << QList<QPoint>{{5, 300}, {900, 100}}
                                               << QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {810, 12}};
        // The point itself lies inside the area, which ends at 788, but a cell of 110 pixels from
        // 700 would end at 810. The place is dropped and p1 is laid out after a and b.
        QTest::newRow("reaching below it") << QList<QPoint>{{600, 700}, {900, 100}}
                                           << QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {810, 12}};
        QTest::newRow("above it") << QList<QPoint>{{600, 5}, {900, 100}}
                                  << QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {810, 12}};
        // The last cell of the last column: the second icon would be pushed
        // into a column beyond the right edge, so it is laid out instead.
        QTest::newRow("pushed beyond the right edge") << QList<QPoint>{{1160, 700 - 28}, {1200, 680}}
                                                      << QList<QPoint>{{12, 12}, {12, 122}, {1152, 672}, {12, 232}};
    }

    void qt_placed_icons()
    {
        QFETCH(QList<QPoint>, stored);
        QFETCH(QList<QPoint>, expected);
        // p2 is the newest file, so laid out it comes last.
        const std::vector<PcmanfmEntry> entries{file("a", 1), file("b", 2), file("p1", 3), file("p2", 4)};
        // The places are listed with p2 first, while p1 is expected to keep a contested cell.
        // Precedence therefore follows the sorted entries, not the order of the stored places.
        const std::vector<PcmanfmItem> places{{"p2", stored[1].x(), stored[1].y()}, {"p1", stored[0].x(), stored[0].y()},
                                              {"gone", 582, 12}};
        // Set explicitly so that the files' times decide the order, on which the positions of the
        // expected list depend.
        PcmanfmSort by_time;
        by_time.column = PcmanfmSort::Column::Mtime;
        const auto items = arrange_pcmanfm_qt_items(entries, places, by_time, PcmanfmQtGrid{}, {12, 12, 1256, 776});
        QList<QPoint> points;
        for (const auto& item : items)
            points << QPoint(item.x, item.y);
        QCOMPARE(points, expected);
    }

    // ---- the store ----------------------------------------------------------

    void init()
    {
        // Qt Test calls this before every test and every data row. Replacing the pointer deletes
        // the previous folder, so no file is carried over from one test to the next.
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        QDir(home_->path()).mkpath(QStringLiteral("Desktop/Docs"));
        QDir(home_->path()).mkpath(QStringLiteral("profile"));
        write(desktop(QStringLiteral("a.txt")), "a");
        write(desktop(QStringLiteral("b.txt")), "b");
        // The hidden file and the backup ending in "~" must not become icons. The tests below that
        // list or count the icons would fail if they did.
        write(desktop(QStringLiteral(".hidden")), "h");
        write(desktop(QStringLiteral("b.txt~")), "old");
        // The label comes from the Name key, while the icon is still identified by its file name.
        // "Alpha" and "zz" sort to opposite ends, so the order reveals which one was used.
        write(desktop(QStringLiteral("zz.desktop")), "[Desktop Entry]\nType=Application\nName=Alpha\nExec=true\n");
        // The times are set once all the files are written, and far enough in the past that
        // anything a test adds later is the newest.
        set_mtime(desktop(QStringLiteral("a.txt")), 100);
        set_mtime(desktop(QStringLiteral("b.txt")), 200);
        set_mtime(desktop(QStringLiteral("zz.desktop")), 200);  // the same second as b.txt: "Alpha" comes first
        set_mtime(desktop(QStringLiteral("Docs")), 300);
        showing_ = true;
        stops_ = starts_ = 0;
        on_stop_ = nullptr;
        stop_works_ = true;
        flushes_ = 0;
        flush_works_ = true;
        flush_writes_.clear();
        reports_.clear();
    }

    void a_desktop_never_arranged_by_hand()
    {
        auto store = make_store();
        std::string error;
        const auto desktop = store->load(&error);
        QVERIFY2(desktop.has_value(), error.c_str());
        QVERIFY(desktop->icons_visible);
        QCOMPARE(icons_of(*desktop), (Places{{"Trash/", {2, 2}}, {"Docs", {2, 114}}, {"a.txt", {2, 226}},
                                             {"zz.desktop", {2, 338}}, {"b.txt", {2, 450}}}));
        QCOMPARE(order_of(*desktop), (QStringList{"Trash/", "Docs", "a.txt", "zz.desktop", "b.txt"}));
        // Loading only looks. It must not take pcmanfm's desktop off the screen or start it.
        QCOMPARE(stops_ + starts_, 0);
    }

    // A link to a folder is a folder; a link to nothing is still an icon.
    void links_count_as_what_they_point_to()
    {
        // The first link points to the temporary folder, which was changed moments ago and so is
        // newer than Docs at 300 s. The second has no target to take a time or a kind from.
        QVERIFY(QFile::link(home_->path(), desktop(QStringLiteral("home link"))));
        QVERIFY(QFile::link(home_->path() + QStringLiteral("/nowhere"), desktop(QStringLiteral("broken link"))));
        auto store = make_store();
        const auto desktop = store->load(nullptr);
        QVERIFY(desktop.has_value());
        // The links are the newest entries: the folder link comes among the
        // folders, the broken link last of all.
        const QStringList order = order_of(*desktop);
        QCOMPARE(order.mid(0, 3), (QStringList{"Trash/", "Docs", "home link"}));
        QCOMPARE(order.last(), QStringLiteral("broken link"));
    }

    void the_trash_only_when_shown()
    {
        write(items_file(), "[*]\nshow_trash=0\n");
        auto store = make_store();
        const auto desktop = store->load(nullptr);
        QVERIFY(desktop.has_value());
        QCOMPARE(icons_of(*desktop).count("Trash/"), std::size_t(0));
        // No cell is kept free for the missing trash: Docs moves up to the first one.
        QCOMPARE(icons_of(*desktop).at("Docs"), std::make_pair(2, 2));
    }

    void a_restore_writes_every_icon_and_restarts_the_desktop()
    {
        // Only b.txt has a place in the file, the other four icons are laid out around it. The
        // settings section ahead of it must come through the save unchanged.
        write(items_file(), "[*]\ndesktop_font=Sans 12\nsort=mtime;ascending;\n\n[b.txt]\nx=600\ny=400\n");
        auto store = make_store();
        auto desktop = *store->load(nullptr);
        QCOMPARE(icons_of(desktop).at("b.txt"), std::make_pair(600, 400));
        QCOMPARE(icons_of(desktop).at("zz.desktop"), std::make_pair(2, 338));
        for (auto& icon : desktop.icons) {
            if (icon.name == u"a.txt")
                icon.x = 500, icon.y = 300;
        }
        std::string error;
        QVERIFY2(store->save(desktop, &error), error.c_str());
        QCOMPARE(stops_, 1);
        QCOMPARE(starts_, 1);
        const std::string text = read(items_file());
        QVERIFY(text.rfind("[*]\ndesktop_font=Sans 12\nsort=mtime;ascending;\n", 0) == 0);
        // zz.desktop is written at (2, 338), the cell it had on loading. Its place is stored along
        // with the others, so moving a.txt away does not let it slide up at the next start.
        QCOMPARE(places_of(read_pcmanfm_items(PcmanfmFlavour::Gtk, text)),
                 (Places{{"trash:///", {2, 2}}, {"Docs", {2, 114}}, {"a.txt", {500, 300}}, {"zz.desktop", {2, 338}},
                         {"b.txt", {600, 400}}}));
        QCOMPARE(reports_.size(), 1);
        QVERIFY(reports_.front().contains("pcmanfm restarted to read 5 icon places"));
    }

    // pcmanfm writes a drop within a second: a place the user gave an icon
    // after the last load is in the file when the desktop is off the screen.
    void a_place_given_meanwhile_stays()
    {
        auto store = make_store();
        auto desktop = *store->load(nullptr);
        // This runs inside the stop call, after the load and before the save writes. The save must
        // therefore read the file again once the desktop is off, or it would overwrite these
        // places with what it loaded.
        on_stop_ = [this] { write(items_file(), "[*]\nshow_trash=1\n\n[b.txt]\nx=700\ny=700\n\n[new.txt]\nx=9\ny=9\n"); };
        for (auto& icon : desktop.icons) {
            if (icon.name == u"a.txt")
                icon.x = 500, icon.y = 300;
        }
        QVERIFY(store->save(desktop, nullptr));
        // Three sources meet in the result: a.txt was changed in the model and wins, b.txt still
        // has its loaded place there and yields to the file, and new.txt is unknown to the model
        // but is kept.
        const auto written = places_of(read_pcmanfm_items(PcmanfmFlavour::Gtk, read(items_file())));
        QCOMPARE(written.at("b.txt"), std::make_pair(700, 700));
        QCOMPARE(written.at("a.txt"), std::make_pair(500, 300));
        QCOMPARE(written.at("new.txt"), std::make_pair(9, 9));
        QVERIFY(read(items_file()).rfind("[*]\nshow_trash=1\n", 0) == 0);
    }

    void hiding_and_showing_take_the_desktop_off_and_back()
    {
        auto store = make_store();
        auto desktop = *store->load(nullptr);
        QVERIFY(store->save(desktop, nullptr));  // nothing changed: the desktop is left alone
        QCOMPARE(stops_ + starts_, 0);
        // From here on the steps build on each other. The counters add up over the whole test, so
        // each check covers the earlier saves too.
        desktop.icons_visible = false;
        QVERIFY(store->save(desktop, nullptr));
        QCOMPARE(stops_, 1);
        QCOMPARE(starts_, 0);
        QVERIFY(!QFile::exists(items_file()));  // nothing moved: nothing written
        QVERIFY(!store->load(nullptr)->icons_visible);

        // A restore while hidden writes the file and leaves the desktop off.
        auto hidden = *store->load(nullptr);
        hidden.icons.front().x = 400;
        QVERIFY(store->save(hidden, nullptr));
        QCOMPARE(stops_, 1);
        QCOMPARE(starts_, 0);
        QCOMPARE(places_of(read_pcmanfm_items(PcmanfmFlavour::Gtk, read(items_file()))).at("trash:///").first, 400);

        hidden.icons_visible = true;
        QVERIFY(store->save(hidden, nullptr));
        QCOMPARE(starts_, 1);
        // Just the hiding and the showing are reported. The restore in between left the desktop as
        // it was and adds no line.
        QCOMPARE(reports_, (QStringList{"pcmanfm's desktop taken off the screen to hide the icons",
                                        "pcmanfm started again: its desktop shows the icons"}));
        QVERIFY(store->load(nullptr)->icons_visible);
    }

    void a_desktop_that_does_not_go_off_is_not_written()
    {
        auto store = make_store();
        auto desktop = *store->load(nullptr);
        // Set after the load, so that the failure meets the save alone.
        stop_works_ = false;
        desktop.icons.front().x = 400;
        std::string error;
        QVERIFY(!store->save(desktop, &error));
        // The save passes on the control's own message. It must give up before writing, because a
        // desktop still running could write its own places over the new ones.
        QCOMPARE(QString::fromStdString(error), QStringLiteral("pcmanfm does not take its desktop off the screen"));
        QVERIFY(!QFile::exists(items_file()));
        // Nothing was taken off the screen, so there is nothing to start again.
        QCOMPARE(starts_, 0);
    }

    // pcmanfm-qt writes its places only when it ends: a read has it restart
    // first, once for all the reads of two seconds.
    void pcmanfm_qt_writes_its_places_before_a_read()
    {
        write(home_->path() + QStringLiteral("/profile/settings.conf"),
              "[Desktop]\nSortColumn=mtime\nSortOrder=descending\nWorkAreaMargins=0, 30, 0, 0\n");
        auto store = make_store(PcmanfmFlavour::Qt);
        // The file appears only during the flush. If the load read it before asking for the flush,
        // b.txt would be laid out in the first column instead.
        flush_writes_ = "[b.txt]\npos=@Point(600 300)\n";
        std::string error;
        const auto desktop = store->load(&error);
        QVERIFY2(desktop.has_value(), error.c_str());
        QCOMPARE(flushes_, 1);
        // Folders first, then newest first (in the same second the labels
        // backwards: "b.txt" before "Alpha"); from (0, 30); b.txt in the cell of its point.
        QCOMPARE(order_of(*desktop), (QStringList{"Docs", "b.txt", "zz.desktop", "a.txt"}));
        // The top margin moves the area to (0, 30). For b.txt, 600 / 114 gives column 5 and (300 -
        // 30) / 110 gives row 2, hence (570, 250). The others fill the first column in steps of
        // 110.
        QCOMPARE(icons_of(*desktop), (Places{{"Docs", {0, 30}}, {"zz.desktop", {0, 140}}, {"a.txt", {0, 250}},
                                             {"b.txt", {570, 250}}}));
        // The second load follows at once and relies on the flush just made, so neither the count
        // nor the reports grow.
        QVERIFY(store->load(nullptr).has_value());
        QCOMPARE(flushes_, 1);
        QCOMPARE(reports_.size(), 1);
        QVERIFY(reports_.front().startsWith(QLatin1String("pcmanfm-qt restarted to write its icon places")));

        // Hidden, there is nothing running to ask.
        showing_ = false;
        // A new store has no recent flush to rely on. That the count still stays at 1 is therefore
        // due to the desktop being hidden, not to the two seconds.
        auto hidden = make_store(PcmanfmFlavour::Qt);
        QVERIFY(hidden->load(nullptr).has_value());
        QCOMPARE(flushes_, 1);
    }

    // The work area less pcmanfm-qt's margins (left, top, right, bottom):
    // a bottom margin that leaves room for one cell makes a row of columns.
    void pcmanfm_qt_margins_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QList<QPoint>>("expected");  // Docs, a.txt, zz.desktop, b.txt
        QTest::newRow("none given: 12 on each side") << ""
            << QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {12, 342}};
        // The height left is 800 - 30 - 570 = 200, enough for one cell of 110 but not for two.
        // Each icon opens a new column, at 5, 119, 233 and 347.
        QTest::newRow("room for one cell") << "[Desktop]\nWorkAreaMargins=5, 30, 7, 570\n"
            << QList<QPoint>{{5, 30}, {119, 30}, {233, 30}, {347, 30}};
        // Two numbers without commas are not used in part: all four margins go back to 12.
        QTest::newRow("malformed: 12 on each side") << "[Desktop]\nWorkAreaMargins=5 30\n"
            << QList<QPoint>{{12, 12}, {12, 122}, {12, 232}, {12, 342}};
    }

    void pcmanfm_qt_margins()
    {
        QFETCH(QString, settings);
        QFETCH(QList<QPoint>, expected);
        write(home_->path() + QStringLiteral("/profile/settings.conf"), settings.toStdString());
        auto store = make_store(PcmanfmFlavour::Qt);
        const auto desktop = store->load(nullptr);
        QVERIFY(desktop.has_value());
        QList<QPoint> points;
        for (const auto& icon : desktop->icons)
            points << QPoint(icon.x, icon.y);
        QCOMPARE(points, expected);
    }

    void pcmanfm_qt_that_cannot_restart_cannot_be_read()
    {
        auto store = make_store(PcmanfmFlavour::Qt);
        // The desktop counts as showing, so the load has to flush first. When that fails it
        // returns nothing and hands on the control's message, since the file may lack the latest
        // places.
        flush_works_ = false;
        std::string error;
        QVERIFY(!store->load(&error));
        QCOMPARE(QString::fromStdString(error), QStringLiteral("pcmanfm-qt did not show its desktop again"));
    }

    void a_restore_on_pcmanfm_qt_writes_its_format()
    {
        auto store = make_store(PcmanfmFlavour::Qt);
        auto desktop = *store->load(nullptr);
        for (auto& icon : desktop.icons) {
            if (icon.name == u"a.txt")
                icon.x = 500, icon.y = 300;
        }
        QVERIFY(store->save(desktop, nullptr));
        const std::string text = read(items_file());
        // The point is written as given, not moved to the corner of its cell, which would be (468,
        // 232). The cell is worked out anew at each load.
        QVERIFY(text.find("[a.txt]\npos=@Point(500 300)\n") != std::string::npos);
        // All four icons are written, not just the one that moved: Docs, a.txt, zz.desktop and
        // b.txt. The trash is not among them.
        QCOMPARE(places_of(read_pcmanfm_items(PcmanfmFlavour::Qt, text)).size(), std::size_t(4));
    }

    void no_desktop_folder_is_an_error()
    {
        // An empty name gives the desktop folder itself. Creating the store still works without
        // it, and the error comes from the load.
        QVERIFY(QDir(desktop(QString())).removeRecursively());
        auto store = make_store();
        std::string error;
        QVERIFY(!store->load(&error));
        QVERIFY(QString::fromStdString(error).contains(QLatin1String("does not exist")));
    }

private:
    // Several tests have a local variable of the same name, which hides this function from there
    // on. They must fetch their paths before declaring it.
    QString desktop(const QString& name) const { return home_->path() + QStringLiteral("/Desktop/") + name; }
    // Must match the name the store derives from the profile folder, as the tests both prepare
    // this file and read back what the store wrote.
    QString items_file() const { return home_->path() + QStringLiteral("/profile/desktop-items-0.conf"); }

    // A file that is missing or cannot be opened reads as empty text, so the tests check for
    // absence with QFile::exists.
    static std::string read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // Names are UTF-16 in the model and are turned into UTF-8 to match the keys of Places.
    static Places icons_of(const DesktopModel& desktop)
    {
        Places places;
        for (const auto& icon : desktop.icons)
            places[QString::fromStdU16String(icon.name).toStdString()] = {icon.x, icon.y};
        return places;
    }

    static QStringList order_of(const DesktopModel& desktop)
    {
        QStringList names;
        for (const auto& icon : desktop.icons)
            names << QString::fromStdU16String(icon.name);
        return names;
    }

    // Builds a store on the temporary folder with a control that starts no process, but counts
    // calls and flips showing_. The callbacks hold a pointer to this test object, so a store must
    // not outlive it. They read the switches when called, which lets a test change them after
    // making the store.
    std::unique_ptr<PcmanfmIconStore> make_store(PcmanfmFlavour flavour = PcmanfmFlavour::Gtk)
    {
        PcmanfmPlace place;
        place.flavour = flavour;
        place.program = flavour == PcmanfmFlavour::Gtk ? "pcmanfm" : "pcmanfm-qt";
        place.settings_file = (home_->path() + QStringLiteral("/profile/settings.conf")).toStdString();
        place.profile_folder = (home_->path() + QStringLiteral("/profile")).toStdString();
        place.desktop_folder = desktop(QString()).toStdString();
        // No test creates this file, so the store has to manage without libfm's settings.
        place.libfm_config = (home_->path() + QStringLiteral("/libfm.conf")).toStdString();
        place.area = {0, 0, 1280, 800};
        PcmanfmDesktopControl control;
        control.showing = [this] { return showing_; };
        control.stop = [this](std::string* error) {
            // Failed attempts are counted as well, and the hook runs before the outcome is
            // decided. The caller may pass a null error, hence the check before it is set.
            ++stops_;
            if (on_stop_)
                on_stop_();
            if (!stop_works_) {
                if (error)
                    *error = "pcmanfm does not take its desktop off the screen";
                return false;
            }
            // The next load asks showing() and so finds the icons hidden until start() is called.
            showing_ = false;
            return true;
        };
        control.start = [this](std::string*) {
            ++starts_;
            showing_ = true;
            return true;
        };
        // Only pcmanfm-qt gets a flush, since it holds its places back until it ends. For pcmanfm
        // the member is left as it was constructed.
        if (flavour == PcmanfmFlavour::Qt) {
            control.flush = [this](std::string* error) {
                // A flush has a counter of its own and leaves showing_, stops_ and starts_ alone,
                // so the tests can tell a restart before a read from one made by a save.
                ++flushes_;
                if (!flush_works_) {
                    if (error)
                        *error = "pcmanfm-qt did not show its desktop again";
                    return false;
                }
                // With no text prepared, the items file is left as it is, which may mean it does
                // not exist.
                if (!flush_writes_.empty())
                    write(items_file(), flush_writes_);
                return true;
            };
        }
        auto store = std::make_unique<PcmanfmIconStore>(place, control);
        store->set_reporter([this](const std::string& text) { reports_ << QString::fromStdString(text); });
        return store;
    }

    // Owns the folder tree of the current test and removes it from disk when replaced or
    // destroyed.
    std::unique_ptr<QTemporaryDir> home_;
    bool showing_ = true;
    bool stop_works_ = true;
    int stops_ = 0;
    int starts_ = 0;
    // Stands for what pcmanfm or the user does between the load and the moment the desktop is
    // gone. Empty by default.
    std::function<void()> on_stop_;
    int flushes_ = 0;
    bool flush_works_ = true;
    // The text a successful flush puts into the items file, in place of the places a real
    // pcmanfm-qt writes as it ends.
    std::string flush_writes_;
    QStringList reports_;
};

// Runs without an application object, so the code under test cannot count on timers or an event
// loop here.
QTEST_APPLESS_MAIN(TestPcmanfmDesktop)
#include "tst_pcmanfm_desktop.moc"
