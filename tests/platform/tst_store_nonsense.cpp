// What the real desktops' stores read from files other programs wrote, when
// those hold nonsense: positions below zero, beyond an int, not numbers,
// groups given twice, names with line breaks or bytes that are not UTF-8.
// Reading never fails on them; what it reads is either left out or exactly
// what the file says, and pixels made from cells stay on the desktop's grid.
// GLib's headers first: Qt's `signals` keyword would break them.
#include <glib.h>

#include <QtTest>

#include <optional>
#include <string>
#include <utility>

#include "platform/linux/gvfs_icon_store.h"
#include "platform/linux/icon_grid.h"
#include "platform/linux/pcmanfm_arrangement.h"
#include "platform/linux/pcmanfm_items.h"
#include "platform/linux/plasma_positions.h"
#include "platform/linux/xfdesktop_layout.h"

using namespace tavrino::platform;

namespace {

// "id:row,col" of each cell, in the file's order, joined by ";"; the id's bytes as Latin-1.
QString cells_text(const std::vector<XfdesktopCell>& cells)
{
    QStringList parts;
    for (const auto& cell : cells)
        parts << QStringLiteral("%1:%2,%3").arg(QString::fromLatin1(cell.id.data(), int(cell.id.size())))
                     .arg(cell.row)
                     .arg(cell.col);
    return parts.join(QLatin1Char(';'));
}

QString items_text(const std::vector<PcmanfmItem>& items)
{
    QStringList parts;
    for (const auto& item : items)
        parts << QStringLiteral("%1:%2,%3").arg(QString::fromStdString(item.name)).arg(item.x).arg(item.y);
    return parts.join(QLatin1Char(';'));
}

int glib_criticals = 0;

void count_criticals(const gchar*, GLogLevelFlags level, const gchar*, gpointer)
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
        ++glib_criticals;
}

} // namespace

class TestStoreNonsense : public QObject {
    Q_OBJECT

private slots:
    // caja, nemo and GNOME's extension write "x,y" in pixels.
    void gvfs_positions_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("as caja writes it") << QByteArray("120,340") << true << 120 << 340;
        QTest::newRow("negative") << QByteArray("-16,-50000") << true << -16 << -50000;
        QTest::newRow("the int's limits") << QByteArray("2147483647,-2147483648") << true << 2147483647
                                          << int(-2147483647 - 1);
        QTest::newRow("x beyond an int") << QByteArray("99999999999,4") << false << 0 << 0;
        QTest::newRow("y beyond an int") << QByteArray("4,-99999999999") << false << 0 << 0;
        QTest::newRow("one past the int") << QByteArray("2147483648,0") << false << 0 << 0;
        QTest::newRow("one before the int") << QByteArray("0,-2147483649") << false << 0 << 0;
        QTest::newRow("letters") << QByteArray("x,y") << false << 0 << 0;
        QTest::newRow("one number") << QByteArray("12") << false << 0 << 0;
        QTest::newRow("no x") << QByteArray(",5") << false << 0 << 0;
        QTest::newRow("no y") << QByteArray("5,") << false << 0 << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0 << 0;
        QTest::newRow("decimal") << QByteArray("1.5,2") << false << 0 << 0;
        QTest::newRow("something after y") << QByteArray("1,2x") << false << 0 << 0;
        QTest::newRow("a blank after y") << QByteArray("1,2 ") << false << 0 << 0;
        QTest::newRow("a line break inside") << QByteArray("1,\n2") << true << 1 << 2;
        QTest::newRow("a second line") << QByteArray("1,2\n3,4") << false << 0 << 0;
        QTest::newRow("not UTF-8") << QByteArray("\xff" "1,2") << false << 0 << 0;
        QTest::newRow("blanks and signs as %d reads them") << QByteArray(" +5, -6") << true << 5 << -6;
    }

    void gvfs_positions()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        QFETCH(int, x);
        QFETCH(int, y);
        const auto position = parse_gvfs_position(text.constData());
        QCOMPARE(position.has_value(), read);
        if (read) {
            QCOMPARE(*position, std::make_pair(x, y));
            QCOMPARE(parse_gvfs_position(gvfs_position_text(x, y).c_str()), position);
        }
    }

    // xfdesktop's rc file is read with GKeyFile, as xfdesktop reads it.
    void xfdesktop_cells_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("cells");  // empty: the file is refused
        const QByteArray good = "[/d/good]\nrow=1\ncol=2\n";
        QTest::newRow("negative row and column") << good + "[/d/a]\nrow=-1\ncol=2\n[/d/b]\nrow=3\ncol=-2\n"
                                                 << "/d/good:1,2";
        QTest::newRow("beyond an int") << good + "[/d/a]\nrow=99999999999\ncol=2\n[/d/b]\nrow=1\ncol=2147483648\n"
                                       << "/d/good:1,2";
        QTest::newRow("the int's largest") << good + "[/d/a]\nrow=2147483647\ncol=2147483647\n"
                                           << "/d/good:1,2;/d/a:2147483647,2147483647";
        QTest::newRow("not whole numbers") << good + "[/d/a]\nrow=one\ncol=2\n[/d/b]\nrow=1.5\ncol=2\n"
                                                     "[/d/c]\nrow=0x10\ncol=2\n[/d/e]\nrow=\ncol=2\n"
                                           << "/d/good:1,2";
        QTest::newRow("a group twice: its last values") << good + "[/d/a]\nrow=1\ncol=1\n[/d/b]\nrow=2\ncol=2\n"
                                                                  "[/d/a]\nrow=4\ncol=5\n"
                                                        << "/d/good:1,2;/d/a:4,5;/d/b:2,2";
        QTest::newRow("a key twice: the last") << QByteArray("[/d/a]\nrow=1\nrow=7\ncol=1\n") << "/d/a:7,1";
        QTest::newRow("a name with a line break") << good + "[/d/new\nline]\nrow=1\ncol=1\n" << QString();
        QTest::newRow("a name that is not UTF-8") << good + "[/d/\xff\xfe]\nrow=0\ncol=0\n"
                                                  << QString::fromLatin1("/d/good:1,2;/d/\xff\xfe:0,0");
    }

    void xfdesktop_cells()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, cells);
        const XfdesktopKeyFileLayout format;
        std::string error;
        const auto read = format.read(file.toStdString(), &error);
        if (cells.isEmpty()) {
            QVERIFY(!read);
            QVERIFY(!error.empty());
            return;
        }
        QVERIFY2(read, error.c_str());
        QCOMPARE(cells_text(*read), cells);
    }

    // A cell past the grid (the file's other screen, or nonsense) is drawn on
    // the grid's last row or column, never beyond the screen.
    void cells_past_the_grid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // A grid at (10, 20) with cells 100 wide and 50 high, 4 rows and 5 columns.
        QTest::newRow("on the grid") << 2 << 3 << 310 << 120;
        QTest::newRow("the last cell") << 3 << 4 << 410 << 170;
        QTest::newRow("one row past") << 4 << 0 << 10 << 170;
        QTest::newRow("one column past") << 0 << 5 << 410 << 20;
        QTest::newRow("the int's largest") << 2147483647 << 2147483647 << 410 << 170;
        QTest::newRow("before the first") << -1 << -2147483647 << 10 << 20;
    }

    void cells_past_the_grid()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, x);
        QFETCH(int, y);
        const IconGrid grid{10, 20, 100.0, 50.0, 4, 5};
        const GridPoint point = grid.to_pixels({row, col});
        QCOMPARE(std::make_pair(point.x, point.y), std::make_pair(x, y));
    }

    // A name no group can hold is left out of the file, which stays one
    // GKeyFile reads, without GLib's complaint.
    void xfdesktop_writes_only_names_a_group_can_hold()
    {
        glib_criticals = 0;
        const guint handler = g_log_set_handler("GLib", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                                count_criticals, nullptr);
        const XfdesktopKeyFileLayout format;
        const std::string written = format.write(
            "[/d/kept]\nrow=0\ncol=0\n",
            {{"/d/new\nline", 1, 1}, {"/d/a]b", 2, 2}, {"", 3, 3}, {"/d/tab\there", 3, 1}, {"/d/plain", 4, 4},
             {"/d/with space", 5, 5}});
        g_log_remove_handler("GLib", handler);
        QCOMPARE(glib_criticals, 0);
        std::string error;
        const auto read = format.read(written, &error);
        QVERIFY2(read, error.c_str());
        QCOMPARE(cells_text(*read), QStringLiteral("/d/kept:0,0;/d/plain:4,4;/d/with space:5,5"));
    }

    // The smallest screen a file's name can give (icons.screen0-1x1.rc) has
    // one cell, inside its margin, and every cell of the file is drawn there.
    void a_screen_too_small_for_a_cell_has_one()
    {
        const IconGrid grid = xfdesktop_grid(0, 0, 1 + 16, 1 + 16, 48);
        QCOMPARE(std::make_pair(grid.rows, grid.cols), std::make_pair(1, 1));
        QCOMPARE(std::make_pair(grid.origin_x, grid.origin_y), std::make_pair(8, 8));
        for (const GridCell cell : {GridCell{0, 0}, GridCell{1, 0}, GridCell{2147483647, 5}}) {
            const GridPoint point = grid.to_pixels(cell);
            QCOMPARE(std::make_pair(point.x, point.y), std::make_pair(8, 8));
        }
    }

    // Positions as they stand in either pcmanfm's items file; what the
    // existing tables of tst_linux_desktop_parts leave out.
    void pcmanfm_positions_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("items");
        QTest::newRow("negative") << false << QByteArray("[a]\nx=-50000\ny=-1\n") << "a:-50000,-1";
        QTest::newRow("the int's limits") << false << QByteArray("[a]\nx=2147483647\ny=-2147483648\n")
                                          << "a:2147483647,-2147483648";
        QTest::newRow("below the int") << false << QByteArray("[a]\nx=-99999999999\ny=1\n[b]\nx=1\ny=2\n")
                                       << "b:1,2";
        QTest::newRow("qt beyond the int") << true << QByteArray("[a]\npos=@Point(99999999999 1)\n[b]\npos=@Point(1 2)\n")
                                           << "b:1,2";
        QTest::newRow("qt negative") << true << QByteArray("[a]\npos=@Point(-50000 99999)\n") << "a:-50000,99999";
        QTest::newRow("a group twice: both, in order") << false << QByteArray("[a]\nx=1\ny=1\n\n[a]\nx=9\ny=9\n")
                                                       << "a:1,1;a:9,9";
        QTest::newRow("a name that is not UTF-8") << false << QByteArray("[\xff\xfe]\nx=3\ny=4\n")
                                                  << QString::fromLatin1("\xff\xfe:3,4");
        QTest::newRow("qt: not UTF-8 reads as Latin-1") << true << QByteArray("[\xff]\npos=@Point(3 4)\n")
                                                        << QString::fromUtf8("\xc3\xbf:3,4");
    }

    void pcmanfm_positions()
    {
        QFETCH(bool, qt);
        QFETCH(QByteArray, file);
        QFETCH(QString, items);
        const auto read = read_pcmanfm_items(qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk, file.toStdString());
        QStringList parts;  // pcmanfm's names as their bytes (Latin-1), pcmanfm-qt's as UTF-8
        for (const auto& item : read) {
            const QString name = qt ? QString::fromStdString(item.name)
                                    : QString::fromLatin1(item.name.data(), int(item.name.size()));
            parts << QStringLiteral("%1:%2,%3").arg(name).arg(item.x).arg(item.y);
        }
        QCOMPARE(parts.join(QLatin1Char(';')), items);
    }

    // A file named "*" has its place in no group: "*" is the settings' group,
    // which the place would join and every later write would add again.
    void pcmanfm_settings_group_is_no_icon()
    {
        QVERIFY(!pcmanfm_can_place(PcmanfmFlavour::Gtk, "*"));
        QVERIFY(pcmanfm_can_place(PcmanfmFlavour::Qt, "*"));  // written as %2A
        const std::string original = "[*]\nsort=mtime;ascending;\n";
        std::string written = write_pcmanfm_items(PcmanfmFlavour::Gtk, original, {{"*", 5, 6}, {"a", 1, 2}});
        written = write_pcmanfm_items(PcmanfmFlavour::Gtk, written, {{"*", 5, 6}, {"a", 1, 2}});
        QCOMPARE(written, std::string("[*]\nsort=mtime;ascending;\n\n[a]\nx=1\ny=2\n"));
    }

    // pcmanfm reads its file with GKeyFile: of a group given twice, the last
    // place counts, and the icon is put there.
    void pcmanfm_group_twice_the_last_place_counts()
    {
        const PcmanfmMetrics metrics = pcmanfm_metrics(48, "Sans 12");
        const auto placed = read_pcmanfm_items(PcmanfmFlavour::Gtk, "[a]\nx=2\ny=2\n\n[a]\nx=350\ny=240\n");
        const auto arranged = arrange_pcmanfm_items({{"a", "a", false, false, 0, 0}}, placed, PcmanfmSort{}, metrics,
                                                    {0, 0, 1280, 800});
        QCOMPARE(items_text(arranged), QStringLiteral("a:350,240"));
    }

    // Places far beyond any screen, or at the int's edge, cover no cell of
    // the arrangement, and nothing overflows (the sanitizer builds would tell).
    void pcmanfm_far_places_cover_no_cell_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::newRow("pcmanfm") << false;
        QTest::newRow("pcmanfm-qt") << true;
    }

    void pcmanfm_far_places_cover_no_cell()
    {
        QFETCH(bool, qt);
        const std::vector<PcmanfmItem> placed{{"far", 2147483647, 2147483647}, {"low", -2147483647 - 1, 5},
                                              {"deep", 5, -2147483647 - 1}, {"high", 100, 2147483600},
                                              {"right", 2147483600, 100}};
        std::vector<PcmanfmEntry> entries;
        for (const char* name : {"far", "low", "deep", "high", "right", "new"})
            entries.push_back({name, name, false, false, 0, 0});
        PcmanfmSort by_name;
        by_name.column = PcmanfmSort::Column::Name;
        const PcmanfmArea area{0, 0, 1280, 800};
        const auto arranged = qt ? arrange_pcmanfm_qt_items(entries, placed, by_name, PcmanfmQtGrid{}, area)
                                 : arrange_pcmanfm_items(entries, placed, by_name, pcmanfm_metrics(48, ""), area);
        QCOMPARE(arranged.size(), entries.size());
        for (const auto& item : arranged) {
            if (qt) {
                // A place outside the work area does not count: every icon is laid out inside it.
                QVERIFY2(item.x >= 0 && item.x + 114 <= 1280 && item.y >= 0 && item.y + 110 <= 800, item.name.c_str());
            } else if (item.name == "new") {
                // pcmanfm keeps the far places as they are; none covers the first cell.
                QCOMPARE(std::make_pair(item.x, item.y), std::make_pair(2, 2));
            }
        }
    }

    // pcmanfm-qt keeps a place that leaves room for a cell above the work
    // area's bottom (in the cell holding it), and lays out one below that.
    void pcmanfm_qt_place_at_the_bottom_counts()
    {
        const auto arranged = arrange_pcmanfm_qt_items({{"a", "a", false, false, 0, 0}}, {{"a", 0, 690}}, PcmanfmSort{},
                                                       PcmanfmQtGrid{}, {0, 0, 1280, 800});
        QCOMPARE(items_text(arranged), QStringLiteral("a:0,660"));  // the cell that holds the point
        const auto below = arrange_pcmanfm_qt_items({{"a", "a", false, false, 0, 0}}, {{"a", 0, 691}}, PcmanfmSort{},
                                                    PcmanfmQtGrid{}, {0, 0, 1280, 800});
        QCOMPARE(items_text(below), QStringLiteral("a:0,0"));
    }

    // pcmanfm-qt's cell margins in its settings: a size no screen holds is not its own.
    void pcmanfm_qt_margins_data()
    {
        QTest::addColumn<QString>("margins");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("its own") << "@Size(3 1)" << QSize(114, 110);
        QTest::newRow("the largest") << "@Size(32767 0)" << QSize(108 + 2 * 32767, 108);
        QTest::newRow("the largest height") << "@Size(0 32767)" << QSize(108, 108 + 2 * 32767);
        QTest::newRow("beyond an int") << "@Size(99999999999 1)" << QSize(114, 110);
        QTest::newRow("beyond a screen") << "@Size(32768 1)" << QSize(114, 110);
        QTest::newRow("negative") << "@Size(-3 1)" << QSize(114, 110);
        QTest::newRow("trailing text") << "@Size(3 1)x" << QSize(114, 110);
        QTest::newRow("not numbers") << "@Size(a b)" << QSize(114, 110);
    }

    void pcmanfm_qt_margins()
    {
        QFETCH(QString, margins);
        QFETCH(QSize, cell);
        const auto grid = pcmanfm_qt_grid(48, "Sans Serif,9", margins.toStdString());
        QCOMPARE(QSize(grid.cell_width, grid.cell_height), cell);
    }

    // Plasma's value: counts of cells per row that make no grid fall back to the measure.
    void plasma_cells_per_row_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("expected");
        QTest::newRow("the file's") << 14 << 14;
        QTest::newRow("a pixel each") << 1280 << 1280;
        QTest::newRow("narrower than a pixel") << 1281 << 11;
        QTest::newRow("the int's largest") << 2147483647 << 11;
        QTest::newRow("none") << 0 << 11;
        QTest::newRow("negative") << -4 << 11;
    }

    void plasma_cells_per_row()
    {
        QFETCH(int, columns);
        QFETCH(int, expected);
        const PlasmaGrid grid = plasma_grid(0, 0, 1280, 800, columns);
        QCOMPARE(grid.columns, expected);
        QVERIFY(grid.pitch_x >= 1.0);
    }

    void plasma_values_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("cells");  // "url:row,column" of 1280x800; "-": no such resolution; empty: unread
        QTest::newRow("beyond an int") << QByteArray(R"({"1280x800":["1","11","desktop:/a","99999999999","0","desktop:/b","0","1"]})")
                                       << "desktop:/b:0,1";
        QTest::newRow("negative cells") << QByteArray(R"({"1280x800":["1","11","desktop:/a","-1","0","desktop:/b","0","-3","desktop:/c","2","2"]})")
                                        << "desktop:/c:2,2";
        QTest::newRow("the int's largest") << QByteArray(R"({"1280x800":["1","11","desktop:/a","2147483647","2147483647"]})")
                                           << "desktop:/a:2147483647,2147483647";
        QTest::newRow("not numbers") << QByteArray(R"({"1280x800":["1","11","desktop:/a","one","0","desktop:/b","1.5","0","desktop:/c","+1","0"]})")
                                     << "";
        QTest::newRow("no cells per row") << QByteArray(R"({"1280x800":["1","0","desktop:/a","0","0"]})") << "-";
        QTest::newRow("a resolution twice: the last") << QByteArray(R"({"1280x800":["1","11","desktop:/a","0","0"],"1280x800":["1","11","desktop:/a","3","4"]})")
                                                      << "desktop:/a:3,4";
        QTest::newRow("a line break in a name") << QByteArray(R"({"1280x800":["1","11","desktop:/a\nb","0","0"]})")
                                                << "desktop:/a\nb:0,0";
        QTest::newRow("not JSON") << QByteArray("{\"1280x800\":[\"1\",\"11\",\"desktop:/\xff\",\"0\",\"0\"]}") << "unread";
    }

    void plasma_values()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, cells);
        const auto positions = read_plasma_positions_text(value.toStdString());
        if (cells == QLatin1String("unread")) {
            QVERIFY(!positions);
            return;
        }
        QVERIFY(positions);
        const auto found = positions->find("1280x800");
        if (cells == QLatin1String("-")) {
            QVERIFY(found == positions->end());
            return;
        }
        QVERIFY(found != positions->end());
        QStringList parts;
        for (const auto& cell : found->second.cells)
            parts << QStringLiteral("%1:%2,%3").arg(QString::fromStdString(cell.url)).arg(cell.row).arg(cell.column);
        QCOMPARE(parts.join(QLatin1Char(';')), cells);
        QCOMPARE(read_plasma_positions(write_plasma_positions(*positions))->at("1280x800").cells.size(),
                 found->second.cells.size());
    }
};

QTEST_GUILESS_MAIN(TestStoreNonsense)
#include "tst_store_nonsense.moc"
