// What one reading of the desktop makes the layout lock and the placement of
// new icons do. The icons stand on the stand-in desktop's grid: columns 76
// pixels apart from x = 20, rows 102 apart from y = 2, on a 1920 x 1080
// screen, which holds 25 columns (the last at x = 1844) and 10 rows (the
// last at y = 920).
#include <QtTest>

#include "core/lock/layout_corrections.h"

using namespace tavrino;
using Moves = std::vector<IconMove>;
using Names = QSet<QString>;

// Qt Test carries a data table's values in QVariant, so each non-Qt type used as a column below
// has to be declared as a metatype first.
Q_DECLARE_METATYPE(IconMap)
Q_DECLARE_METATYPE(Moves)
Q_DECLARE_METATYPE(NewIconPlacement)
Q_DECLARE_METATYPE(Names)

namespace {

// Column 24 ends exactly at the right edge (1844 + 76 = 1920). A row 10 would span y = 1022 to
// 1124 and so pass the bottom edge at 1080.
const QRect kScreen(0, 0, 1920, 1080);

// Top left pixel of a cell, both indexes counted from 0: cell(3, 3) is (20 + 228, 2 + 306) = (248,
// 308).
QPoint cell(int col, int row) { return {20 + col * 76, 2 + row * 102}; }

IconMap map_of(const std::vector<std::pair<QString, QPoint>>& icons)
{
    IconMap map;
    for (const auto& [name, position] : icons)
        map.set(name, position);
    return map;
}

// The first column filled from the top with icons "C0".."C<rows-1>".
std::vector<std::pair<QString, QPoint>> column_of(int rows)
{
    std::vector<std::pair<QString, QPoint>> icons;
    for (int row = 0; row < rows; ++row)
        icons.emplace_back(QStringLiteral("C%1").arg(row), cell(0, row));
    return icons;
}

// Takes the list by value, so the caller's list stays as it was and can serve for both the kept
// and the read layout of a row. The fold appends the extra icons from left to right. Each must
// already be a std::pair, since a braced list gives the template nothing to deduce.
template <typename... More>
IconMap with(std::vector<std::pair<QString, QPoint>> icons, More... more)
{
    (icons.emplace_back(more), ...);
    return map_of(icons);
}

// Moves are compared as text so that a failing row prints icon names and coordinates. The order of
// the moves counts, and an empty list becomes an empty string.
QString describe(const Moves& moves)
{
    QStringList parts;
    for (const IconMove& move : moves)
        parts << QStringLiteral("%1 -> (%2, %3)").arg(move.name).arg(move.to.x()).arg(move.to.y());
    return parts.join(QStringLiteral("; "));
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once for
// every row of it.
class TestLayoutCorrections : public QObject {
    Q_OBJECT

private slots:
    void corrections_data()
    {
        // The values of every row below must follow this column order and have exactly these
        // types, which is why empty ones are spelled out as Names() and Moves().
        QTest::addColumn<IconMap>("kept");
        QTest::addColumn<IconMap>("now");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<NewIconPlacement>("placement");
        QTest::addColumn<Names>("saved");
        QTest::addColumn<Moves>("put_back");
        QTest::addColumn<Moves>("place_new");

        const auto A = [](QPoint p) { return std::pair<QString, QPoint>(QStringLiteral("A"), p); };
        const auto N = [](QPoint p) { return std::pair<QString, QPoint>(QStringLiteral("New"), p); };
        const IconMap three = map_of(column_of(3));
        const NewIconPlacement leave = NewIconPlacement::Leave;
        const NewIconPlacement top_left = NewIconPlacement::TopLeft;
        const NewIconPlacement bottom_right = NewIconPlacement::BottomRight;

        // The lock.
        QTest::newRow("locked: a moved icon goes back")
            << with(column_of(3), A(cell(3, 3))) << with(column_of(3), A(QPoint(700, 500))) << true << leave
            << Names() << Moves{{"A", cell(3, 3)}} << Moves();
        // Both axes are off by 4 here, about 5.7 pixels in a straight line, and the icon still
        // counts as in place, while 5 pixels down alone in the next row does not. The tolerance
        // therefore holds for each axis, not for the distance.
        QTest::newRow("locked: 4 pixels off is in place")
            << with(column_of(3), A(cell(3, 3))) << with(column_of(3), A(cell(3, 3) + QPoint(4, -4))) << true
            << leave << Names() << Moves() << Moves();
        QTest::newRow("locked: 5 pixels off goes back")
            << with(column_of(3), A(cell(3, 3))) << with(column_of(3), A(cell(3, 3) + QPoint(0, 5))) << true
            << leave << Names() << Moves{{"A", cell(3, 3)}} << Moves();
        // Placement is on here, yet A stays: an icon the kept layout knows is not a new one,
        // wherever it stands now.
        QTest::newRow("unlocked: a moved icon stays")
            << with(column_of(3), A(cell(3, 3))) << with(column_of(3), A(QPoint(700, 500))) << false << top_left
            << Names() << Moves() << Moves();
        QTest::newRow("locked: a kept icon gone from the desktop plays no part")
            << with(column_of(3), A(cell(3, 3))) << three << true << leave << Names() << Moves() << Moves();

        // New icons.
        QTest::newRow("left where the shell put it") << three << with(column_of(3), N(QPoint(900, 600))) << false
                                                     << leave << Names() << Moves() << Moves();
        QTest::newRow("top left: below the first column's icons")
            << three << with(column_of(3), N(QPoint(900, 600))) << false << top_left << Names() << Moves()
            << Moves{{"New", cell(0, 3)}};
        // Two columns show the pitch in x; one column alone leaves it at the fallback.
        const auto B = [](QPoint p) { return std::pair<QString, QPoint>(QStringLiteral("B"), p); };
        // B stands 76 pixels right of the first column, which gives the pitch in x. At a width of
        // 96 the last column that fits would be at x = 1748 instead of 1844.
        QTest::newRow("bottom right: the last cell of the last column")
            << with(column_of(3), B(cell(1, 0))) << with(column_of(3), B(cell(1, 0)), N(QPoint(900, 600))) << false
            << bottom_right << Names() << Moves() << Moves{{"New", cell(24, 9)}};
        // B in row 5 leaves the top of its column free, so the answer is (96, 2). The lock is on
        // as well, which does not keep a new icon from being placed.
        QTest::newRow("top left: the first column full, the second column's top")
            << with(column_of(10), B(cell(1, 5))) << with(column_of(10), B(cell(1, 5)), N(QPoint(900, 600))) << true
            << top_left << Names() << Moves() << Moves{{"New", cell(1, 0)}};
        // Row 1 is missing, so the rows lie 204, 102 and 102 apart: the single-row gap is still
        // the most frequent one.
        const std::vector<std::pair<QString, QPoint>> holey{
            {"C0", cell(0, 0)}, {"C2", cell(0, 2)}, {"C3", cell(0, 3)}, {"C4", cell(0, 4)}, {"B", cell(1, 0)}};
        // The new icon already stands squarely on a cell, (552, 716), but not on the first free
        // one, so it is moved all the same.
        QTest::newRow("top left: the first hole")
            << with(holey) << with(holey, N(cell(7, 7)))
            << false << top_left << Names() << Moves() << Moves{{"New", cell(0, 1)}};
        // "New" is absent from the kept layout just as in the rows above; its name among the saved
        // ones alone turns the placement off.
        QTest::newRow("an icon a backup holds is not new")
            << three << with(column_of(3), N(QPoint(900, 600))) << false << top_left << Names{"New"} << Moves()
            << Moves();
        // The new icon's own position must not count as taken. If it did, the search would pass
        // over (20, 308) and push the icon down to (20, 410).
        QTest::newRow("already in the first free cell: nothing to do")
            << three << with(column_of(3), N(cell(0, 3))) << false << top_left << Names() << Moves() << Moves();
        // In the reading, cell (0, 3) looks empty because A has been dragged away. The targets of
        // the moves back have to be reserved before the new icon's cell is searched, or both icons
        // would be sent to (20, 308).
        QTest::newRow("the cell of an icon being put back is not free")
            << with(column_of(3), A(cell(0, 3))) << with(column_of(3), A(QPoint(900, 600)), N(QPoint(500, 500)))
            << true << top_left << Names() << Moves{{"A", cell(0, 3)}} << Moves{{"New", cell(0, 4)}};
        // "Returning" is neither kept nor new, so it gets no move, but the place it was read at
        // still blocks that cell.
        QTest::newRow("an icon a backup holds keeps its cell from a new one")
            << three
            << with(column_of(3), std::pair<QString, QPoint>("Returning", cell(0, 3)), N(QPoint(900, 600)))
            << false << top_left << Names{"Returning"} << Moves() << Moves{{"New", cell(0, 4)}};
        // Both icons lie at the same height, and the one further left comes first. The cell given
        // to N1 counts as taken when N2's is searched.
        QTest::newRow("two new icons take two cells in reading order")
            << three
            << with(column_of(3), std::pair<QString, QPoint>("N1", QPoint(900, 600)),
                    std::pair<QString, QPoint>("N2", QPoint(950, 600)))
            << false << top_left << Names() << Moves() << Moves{{"N1", cell(0, 3)}, {"N2", cell(0, 4)}};
        // Without a grid to go by, cells are 96 pixels from the screen's corner.
        QTest::newRow("empty desktop, top left") << IconMap() << map_of({N(QPoint(900, 600))}) << false << top_left
                                                 << Names() << Moves() << Moves{{"New", QPoint(0, 0)}};
        // Twenty columns of 96 fill the width exactly, the last at x = 1824. Eleven rows fit the
        // height, the last from y = 960 to 1056; a twelfth would end at 1152, past 1080.
        QTest::newRow("empty desktop, bottom right") << IconMap() << map_of({N(QPoint(900, 600))}) << false
                                                     << bottom_right << Names() << Moves()
                                                     << Moves{{"New", QPoint(1824, 960)}};
    }

    void corrections()
    {
        QFETCH(IconMap, kept);
        QFETCH(IconMap, now);
        QFETCH(bool, locked);
        QFETCH(NewIconPlacement, placement);
        QFETCH(Names, saved);
        QFETCH(Moves, put_back);
        QFETCH(Moves, place_new);
        // Both lists are checked for every row, so a row about the lock also shows that nothing
        // was placed, and the other way round.
        const LayoutCorrections corrections = decide_corrections(kept, now, locked, placement, saved, kScreen);
        QCOMPARE(describe(corrections.put_back), describe(put_back));
        QCOMPARE(describe(corrections.place_new), describe(place_new));
    }

    // Whether a reading is worth a closer look: the cheap test the lock makes
    // before it asks the backups and the screen.
    void calls_for_corrections_data()
    {
        QTest::addColumn<IconMap>("now");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<NewIconPlacement>("placement");
        QTest::addColumn<bool>("calls");
        const IconMap moved = map_of({{"C0", cell(0, 0)}, {"C1", QPoint(700, 500)}});
        // C1 is read at (24, 108) instead of (20, 104), the largest offset on both axes that still
        // counts as in place.
        const IconMap nudged = map_of({{"C0", cell(0, 0)}, {"C1", cell(0, 1) + QPoint(4, 4)}});
        const IconMap added = with(column_of(2), std::pair<QString, QPoint>("New", QPoint(700, 500)));
        QTest::newRow("nothing changed, locked") << map_of(column_of(2)) << true << NewIconPlacement::TopLeft << false;
        QTest::newRow("within the tolerance") << nudged << true << NewIconPlacement::Leave << false;
        QTest::newRow("moved, locked") << moved << true << NewIconPlacement::Leave << true;
        // Without the lock a moved icon gives no reason to look closer, even with placement on,
        // because C1 is not new.
        QTest::newRow("moved, unlocked") << moved << false << NewIconPlacement::TopLeft << false;
        QTest::newRow("added, placing") << added << false << NewIconPlacement::BottomRight << true;
        // The lock alone does not react to an added icon, as there is no kept place to return it
        // to.
        QTest::newRow("added, leaving it") << added << true << NewIconPlacement::Leave << false;
    }

    void calls_for_corrections()
    {
        QFETCH(IconMap, now);
        QFETCH(bool, locked);
        QFETCH(NewIconPlacement, placement);
        QFETCH(bool, calls);
        // The namespace is needed: inside the class the plain name finds this slot, which takes no
        // arguments and hides the function under test. The kept layout is C0 and C1 in their cells
        // for every row.
        QCOMPARE(tavrino::calls_for_corrections(map_of(column_of(2)), now, locked, placement), calls);
    }

    // A full desktop has no free cell: the new icon stays, nothing overlaps.
    void a_full_desktop_leaves_the_new_icon()
    {
        IconMap full;
        for (int col = 0; col < 25; ++col)
            for (int row = 0; row < 10; ++row)
                full.set(QStringLiteral("%1/%2").arg(col).arg(row), cell(col, row));
        IconMap now = full;
        now.set(QStringLiteral("New"), QPoint(900, 600));
        // All 250 kept icons are in place, so the lock has nothing to put back either, and the
        // result is empty as a whole.
        QVERIFY(decide_corrections(full, now, true, NewIconPlacement::TopLeft, {}, kScreen).empty());
    }

    // The layout kept after the corrections: locked, the kept places stay and
    // the placed icon stands in its cell; an icon the move did not find keeps
    // the place it was read at.
    void the_layout_kept_afterwards()
    {
        const IconMap kept = map_of({{"A", cell(0, 0)}});
        const IconMap now = map_of({{"A", cell(4, 4)}, {"New", QPoint(900, 600)}, {"Gone", QPoint(300, 300)}});
        LayoutCorrections corrections;
        corrections.put_back = {{"A", cell(0, 0)}};
        corrections.place_new = {{"New", cell(0, 1)}, {"Gone", cell(0, 2)}};
        // The set names the icons the move found. "Gone" is left out of it although a move was
        // planned for it, so its planned cell (20, 206) must not enter the kept layout.
        const IconMap after = after_corrections(kept, now, {"A", "New"}, corrections);
        QCOMPARE(after.value("A"), cell(0, 0));
        QCOMPARE(after.value("New"), cell(0, 1));
        QCOMPARE(after.value("Gone"), QPoint(300, 300));
    }

    void placement_as_stored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NewIconPlacement>("placement");
        QTest::newRow("leave") << "leave" << NewIconPlacement::Leave;
        QTest::newRow("top left") << "top_left" << NewIconPlacement::TopLeft;
        QTest::newRow("bottom right") << "bottom_right" << NewIconPlacement::BottomRight;
    }

    void placement_as_stored()
    {
        QFETCH(QString, text);
        QFETCH(NewIconPlacement, placement);
        // Checked in both directions, so that a stored setting reads back as the same placement
        // and is written again with the same text.
        QCOMPARE(new_icon_placement_from_text(text), placement);
        QCOMPARE(new_icon_placement_text(placement), text);
    }

    void unknown_placement_text_leaves_icons()
    {
        // Only the exact stored spelling counts: other capitals or a space in place of the
        // underscore make the text unknown, and unknown text falls back to the choice that moves
        // no new icon.
        for (const char* text : {"", "Top Left", "TOP_LEFT", "center"})
            QCOMPARE(new_icon_placement_from_text(QString::fromLatin1(text)), NewIconPlacement::Leave);
    }
};

// These tests work on plain values and need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestLayoutCorrections)
#include "tst_layout_corrections.moc"
