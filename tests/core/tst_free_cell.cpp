// The grid the desktop's icons stand on, and the first free cell of a corner
// for a new icon: the stand-in desktop's grid (columns 76 pixels apart from
// x = 20, rows 102 apart from y = 2) on a 1920 x 1040 work area, which holds
// 25 columns (the last at x = 1844) and 10 rows (the last at y = 920).
#include <QtTest>

#include "core/engine/free_cell.h"

using tavrino::CellGrid;
using tavrino::NewIconCorner;
using Points = std::vector<QPoint>;

Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(NewIconCorner)

namespace {

const QRect kWorkArea(0, 0, 1920, 1040);
const CellGrid kGrid{QPoint(20, 2), QSize(76, 102)};

QPoint cell(int col, int row) { return {20 + col * 76, 2 + row * 102}; }

Points column(int col, int rows)
{
    Points points;
    for (int row = 0; row < rows; ++row)
        points.push_back(cell(col, row));
    return points;
}

} // namespace

class TestFreeCell : public QObject {
    Q_OBJECT

private slots:
    void first_free_cell_data()
    {
        QTest::addColumn<Points>("icons");
        QTest::addColumn<NewIconCorner>("corner");
        QTest::addColumn<QPoint>("expected");

        const Points full_first_column = column(0, 10);
        Points hole_in_row_3 = full_first_column;
        hole_in_row_3.erase(hole_in_row_3.begin() + 3);
        Points full_last_column;
        for (int row = 0; row < 10; ++row)
            full_last_column.push_back(cell(24, row));

        QTest::newRow("empty desktop, top left") << Points{} << NewIconCorner::TopLeft << cell(0, 0);
        QTest::newRow("empty desktop, bottom right") << Points{} << NewIconCorner::BottomRight << QPoint(1844, 920);
        QTest::newRow("full first column") << full_first_column << NewIconCorner::TopLeft << cell(1, 0);
        QTest::newRow("a hole in the first column") << hole_in_row_3 << NewIconCorner::TopLeft << cell(0, 3);
        QTest::newRow("bottom right, corner taken") << Points{cell(24, 9)} << NewIconCorner::BottomRight << cell(24, 8);
        QTest::newRow("bottom right, last column full") << full_last_column << NewIconCorner::BottomRight
                                                        << cell(23, 9);
        // Half a column to the right of cell (0, 0): it covers that cell and the next one.
        QTest::newRow("an icon between two cells") << Points{QPoint(58, 2)} << NewIconCorner::TopLeft << cell(0, 1);
        // One pixel up from cell (0, 1): it covers the last row of pixels of cell (0, 0) too.
        QTest::newRow("an icon overlapping by a pixel") << Points{QPoint(20, 103)} << NewIconCorner::TopLeft
                                                        << cell(0, 2);
        // Cell (0, 1) begins where cell (0, 0) ends: touching is not covering.
        QTest::newRow("an icon touching the cell") << Points{QPoint(20, 104)} << NewIconCorner::TopLeft << cell(0, 0);
        QTest::newRow("icons outside the work area cover nothing in it")
            << Points{QPoint(-500, 2), QPoint(20, 2000)} << NewIconCorner::TopLeft << cell(0, 0);
    }

    void first_free_cell()
    {
        QFETCH(Points, icons);
        QFETCH(NewIconCorner, corner);
        QFETCH(QPoint, expected);
        const auto found = tavrino::first_free_cell(kGrid, kWorkArea, icons, corner);
        QVERIFY(found);
        QCOMPARE(*found, expected);
        // Never on top of another icon.
        for (const QPoint& icon : icons)
            QVERIFY(!QRect(*found, kGrid.pitch).intersects(QRect(icon, kGrid.pitch)));
    }

    void no_free_cell_on_a_full_desktop()
    {
        Points all;
        for (int col = 0; col < 25; ++col)
            for (const QPoint& point : column(col, 10))
                all.push_back(point);
        QVERIFY(!tavrino::first_free_cell(kGrid, kWorkArea, all, NewIconCorner::TopLeft));
        QVERIFY(!tavrino::first_free_cell(kGrid, kWorkArea, all, NewIconCorner::BottomRight));
        all.pop_back();  // cell (24, 9) is free again
        QCOMPARE(*tavrino::first_free_cell(kGrid, kWorkArea, all, NewIconCorner::TopLeft), cell(24, 9));
        all.push_back(cell(24, 9));
        all.erase(all.begin());  // only cell (0, 0) is free: the bottom-right order reaches it last
        QCOMPARE(*tavrino::first_free_cell(kGrid, kWorkArea, all, NewIconCorner::BottomRight), cell(0, 0));
    }

    // Icons that begin further in still leave the cells before them usable.
    void cells_before_the_first_icon()
    {
        const CellGrid grid{cell(3, 1), kGrid.pitch};
        QCOMPARE(*tavrino::first_free_cell(grid, kWorkArea, {cell(3, 1)}, NewIconCorner::TopLeft), cell(0, 0));
    }

    void no_cell_without_a_pitch()
    {
        QVERIFY(!tavrino::first_free_cell({QPoint(20, 2), QSize(0, 102)}, kWorkArea, {}, NewIconCorner::TopLeft));
        QVERIFY(!tavrino::first_free_cell({QPoint(20, 2), QSize(76, 0)}, kWorkArea, {}, NewIconCorner::TopLeft));
        QVERIFY(!tavrino::first_free_cell(kGrid, QRect(), {}, NewIconCorner::TopLeft));
    }

    void grid_from_the_icons_data()
    {
        QTest::addColumn<Points>("icons");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("pitch");
        Points stand_in = column(0, 10);
        stand_in.push_back(cell(1, 0));
        stand_in.push_back(cell(1, 1));
        QTest::newRow("the stand-in's twelve icons") << stand_in << QPoint(20, 2) << QSize(76, 102);
        QTest::newRow("one column: the fallback width") << column(3, 4) << cell(3, 0) << QSize(100, 102);
        QTest::newRow("one icon: the fallback pitch") << Points{QPoint(500, 300)} << QPoint(500, 300) << QSize(100, 120);
        QTest::newRow("no icons: the fallback origin") << Points{} << QPoint(7, 9) << QSize(100, 120);
        // A skipped column makes one gap of two pitches; the most frequent gap wins.
        QTest::newRow("a skipped column") << Points{QPoint(20, 2), QPoint(96, 2), QPoint(248, 2), QPoint(324, 2)}
                                          << QPoint(20, 2) << QSize(76, 120);
        // Columns drawn at a fractional pitch (76.4) land 76 or 77 apart; small jitter is one column.
        QTest::newRow("fractional pitch, jitter") << Points{QPoint(20, 2), QPoint(96, 3), QPoint(173, 2), QPoint(249, 2),
                                                            QPoint(325, 2), QPoint(22, 104), QPoint(21, 206)}
                                                  << QPoint(20, 2) << QSize(76, 102);
    }

    void grid_from_the_icons()
    {
        QFETCH(Points, icons);
        QFETCH(QPoint, origin);
        QFETCH(QSize, pitch);
        const CellGrid grid = tavrino::infer_cell_grid(icons, QSize(100, 120), QPoint(7, 9));
        QCOMPARE(grid.origin, origin);
        QCOMPARE(grid.pitch, pitch);
    }
};

QTEST_GUILESS_MAIN(TestFreeCell)
#include "tst_free_cell.moc"
