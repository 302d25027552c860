// The parts of the Linux desktop backends that need no running desktop: the
// grid between cells and pixels, xfdesktop's and the pcmanfm desktops' layout
// files, and which process or session names a supported desktop.
// GLib's headers first: Qt's `signals` keyword would break them.
#include "platform/linux/gio_deadline.h"

#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/linux/desktop_detection.h"
#include "platform/linux/icon_grid.h"
#include "platform/linux/pcmanfm_items.h"
#include "platform/linux/xfdesktop_layout.h"

using namespace tavrino::platform;

// The data tables below keep this type in a column, and QTest::addColumn and QFETCH can handle it
// only once Qt's meta-type system knows it. The macro has to stand at namespace scope, ahead of
// its first use.
Q_DECLARE_METATYPE(std::optional<LinuxDesktop>)

class TestLinuxDesktopParts : public QObject {
    Q_OBJECT

private slots:
    // Measured on xfdesktop 4.18 under Xvfb on a 1280x800 screen without
    // panels (layout file icons.screen0-1264x784.rc, 48-pixel icons): 7 rows
    // 110 pixels apart, labels of column 0 centred at x = 70 and of column 9
    // at x = 998, so the cells (103 pixels wide) start near 19 and 946.
    void xfdesktop_grid_of_a_screen()
    {
        // The arguments are the work area's x, y, width and height, then the icon size. The whole
        // 1280x800 screen goes in, not the 1264x784 of the layout file's name, which is 16 pixels
        // less each way.
        const IconGrid grid = xfdesktop_grid(0, 0, 1280, 800, 48);
        QCOMPARE(grid.rows, 7);
        // Columns 0 and 9 start 946 - 19 = 927 pixels apart, so a column takes 103. Twelve need
        // 1236 of the 1264 pixels, and a thirteenth would need 1339.
        QCOMPARE(grid.cols, 12);
        QVERIFY(qAbs(grid.pitch_y - 110) <= 1);
        // The expected starts come from label centres, 70 - 51.5 = 18.5 and 998 - 51.5 = 946.5,
        // hence a few pixels of tolerance.
        QVERIFY(qAbs(grid.to_pixels({0, 0}).x - 19) <= 3);
        QVERIFY(qAbs(grid.to_pixels({0, 9}).x - 946) <= 3);
        // The pitch check above would let an error of one pixel a row grow to six here. Two pixels
        // over all six steps hold the fractional pitch much closer to 110.
        QVERIFY(qAbs(grid.to_pixels({6, 0}).y - (grid.to_pixels({0, 0}).y + 6 * 110)) <= 2);
        // A panel moves the work area, and the grid with it.
        const IconGrid below_panel = xfdesktop_grid(0, 30, 1280, 770, 48);
        // Only the direction of the move is checked, not a shift of exactly 30 pixels, because the
        // work area is also 30 pixels shorter and its rows may be spread differently.
        QCOMPARE(below_panel.to_pixels({0, 0}).y - grid.to_pixels({0, 0}).y > 0, true);
    }

    // Qt Test pairs a slot with the one of the same name plus "_data": it runs this first, then
    // nearest_cell() once for each row. The types given to addColumn must match those in QFETCH,
    // and the values of a row must follow the order of the columns.
    void nearest_cell_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // A grid at (10, 20) with cells 100 wide and 50 high, 4 rows and 5 columns.
        QTest::newRow("on a cell") << 210 << 70 << 1 << 2;
        // (59 - 10) / 100 = 0.49 and (44 - 20) / 50 = 0.48, so both still round down to 0.
        QTest::newRow("just under half way") << 59 << 44 << 0 << 0;
        // One pixel further both quotients are exactly 0.5, and a tie goes to the next cell, not
        // back to the previous one.
        QTest::newRow("half way goes on") << 60 << 45 << 1 << 1;
        // (-500 - 10) / 100 = -5.1 would be a negative column. Points outside the grid are clamped
        // to its edge, so callers always get a cell that exists.
        QTest::newRow("left of the grid") << -500 << 20 << 0 << 0;
        // The quotients are about 50 columns and 100 rows. They are clamped to the last indices, 4
        // and 3, which are one less than the counts.
        QTest::newRow("past the last row and column") << 5000 << 5000 << 3 << 4;
        QTest::newRow("just before the origin") << 9 << 19 << 0 << 0;
    }

    void nearest_cell()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, row);
        QFETCH(int, col);
        // The order is origin x and y, column pitch and row pitch, then rows before columns.
        // Swapping the last two would still compile, but the clamping row of the table would fail.
        const IconGrid grid{10, 20, 100.0, 50.0, 4, 5};
        // The extra parentheses keep the preprocessor from taking the comma inside the braces as
        // one between macro arguments.
        QCOMPARE(grid.nearest_cell({x, y}), (GridCell{row, col}));
    }

    void every_cell_comes_back()
    {
        // The pitches are doubles while pixels are whole numbers, so to_pixels() loses a fraction.
        // Every cell of a computed grid is tried because such an error could show in some rows or
        // columns and not in others.
        const IconGrid grid = xfdesktop_grid(0, 0, 1920, 1056, 64);
        for (int row = 0; row < grid.rows; ++row) {
            for (int col = 0; col < grid.cols; ++col) {
                const GridPoint point = grid.to_pixels({row, col});
                QCOMPARE(grid.nearest_cell(point), (GridCell{row, col}));
                const int half_x = static_cast<int>(grid.pitch_x / 2);
                const int half_y = static_cast<int>(grid.pitch_y / 2);
                // A point almost half a cell to the right and up must still belong to this cell.
                // With a pitch of 103, half_x is 51 and the point moves 50 pixels, 0.49 of a cell.
                // The one pixel held back leaves room for the fraction lost in to_pixels().
                QCOMPARE(grid.nearest_cell({point.x + half_x - 1, point.y - half_y + 1}), (GridCell{row, col}));
            }
        }
    }

    void layout_file_round_trip()
    {
        // Each group stands for one case: the version group has no row or col, the notes are an
        // ordinary icon, Trash carries a key the format does not know, and the last group has a
        // row that is no number.
        const std::string original = "[xfdesktop-version-4.10.3+-rcfile_format]\n4.10.3+=true\n\n"
                                     "[/home/ann/Desktop/notes.txt]\nrow=3\ncol=0\n\n"
                                     "[Trash]\nrow=0\ncol=0\nextra=kept\n\n"
                                     "[/home/ann/Desktop/broken]\nrow=x\ncol=1\n";
        XfdesktopKeyFileLayout format;
        std::string error;
        const auto cells = format.read(original, &error);
        // A failed check returns from the slot at once, so the lines below may dereference the
        // result.
        QVERIFY2(cells, error.c_str());
        QCOMPARE(cells->size(), std::size_t(2));  // the version group and the broken entry are no icons
        QCOMPARE(cells->at(0).id, std::string("/home/ann/Desktop/notes.txt"));
        QCOMPARE(cells->at(0).row, 3);

        // The list moves one icon and adds another. Trash is not in it, and the checks below
        // expect its group to stay as it was: a write here updates and adds, it does not drop the
        // icons left out. The pcmanfm writer further down does drop them.
        const std::string written = format.write(original, {{"/home/ann/Desktop/notes.txt", 5, 7}, {"/new", 1, 2}});
        const auto again = format.read(written, &error);
        QVERIFY(again);
        // These are the notes, Trash and /new. The broken entry still does not count.
        QCOMPARE(again->size(), std::size_t(3));
        QVERIFY(written.find("extra=kept") != std::string::npos);
        QVERIFY(written.find("[xfdesktop-version-4.10.3+-rcfile_format]") != std::string::npos);
        // Icons are looked up by id, so the test does not depend on where the writer puts a new
        // group.
        for (const auto& cell : *again) {
            if (cell.id == "/home/ann/Desktop/notes.txt")
                QVERIFY(cell.row == 5 && cell.col == 7);
            if (cell.id == "Trash")
                QVERIFY(cell.row == 0 && cell.col == 0);
        }
        // Emptied first, so that a message found afterwards can only come from the read that
        // follows.
        error.clear();
        // A group header that is never closed makes the whole read fail with a message, unlike a
        // single bad entry, which is passed over.
        QVERIFY(!format.read("[unclosed\nrow=1\n", &error));
        QVERIFY(!error.empty());
        // A file xfdesktop has not written yet starts with its format's version.
        const std::string fresh = format.write("", {{"Trash", 0, 0}});
        QVERIFY(fresh.find("[xfdesktop-version-4.10.3+-rcfile_format]") != std::string::npos);
        // One icon, not two: the version group that was just written is not taken for one.
        QCOMPARE(format.read(fresh, &error)->size(), std::size_t(1));
    }

    // As pcmanfm 1.3.2 (LXDE) wrote it under Xvfb after icons were dragged
    // with xdotool: its settings group, then a group per moved icon.
    void pcmanfm_items_from_the_desktops_own_file()
    {
        // The doubled backslashes are C++ escapes, so the file itself holds a backslash followed
        // by "n", not a line break. A hex escape takes every hex digit that follows it: "\xbcn"
        // ends at the "n", but a letter from a to f there would become part of the number.
        const std::string file = "[*]\nwallpaper_mode=color\ndesktop_font=Sans 12\nsort=mtime;ascending;\n"
                                 "show_trash=1\n\n"
                                 "[new\\nline.txt]\nx=842\ny=569\n\n"
                                 "[back\\\\slash.txt]\nx=842\ny=269\n\n"
                                 "[a\\]b\\[c.txt]\nx=542\ny=269\n\n"
                                 "[trash:///]\nx=642\ny=462\n\n"
                                 "[\xc3\xbcn\xc3\xaf=code \\[1\\].txt]\nx=-5\ny=12\n";
        const auto items = read_pcmanfm_items(PcmanfmFlavour::Gtk, file);
        // Six groups give five icons, since "[*]" holds the desktop's settings. Checking the size
        // first also keeps the indexing below in range.
        QCOMPARE(items.size(), std::size_t(5));
        const std::vector<std::tuple<std::string, int, int>> expected{
            {"new\nline.txt", 842, 569}, {"back\\slash.txt", 842, 269}, {"a]b[c.txt", 542, 269},
            {"trash:///", 642, 462}, {"\xc3\xbcn\xc3\xaf=code [1].txt", -5, 12}};
        // The comparison by index also requires the icons to come in the order of the file.
        for (std::size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(std::make_tuple(items[i].name, items[i].x, items[i].y), expected[i]);
    }

    // As pcmanfm-qt 1.2.1 (LXQt) wrote it on SIGTERM after icons were dragged.
    void pcmanfm_qt_items_from_the_desktops_own_file()
    {
        // A position is one value here, with x and y separated by a space. The name is
        // percent-escaped by Latin-1 code and not by UTF-8 byte: %FC is U+00FC, which has to come
        // back as the two bytes c3 bc.
        const std::string file = "[%FCn%EF%3Dcode%20%5B1%5D.txt]\npos=@Point(582 232)\n\n"
                                 "[Folder%20A]\npos=@Point(-12 7)\n\n"
                                 "[a%23b%3Bc%2Cd.txt]\npos=@Point(810 452)\n";
        const auto items = read_pcmanfm_items(PcmanfmFlavour::Qt, file);
        QCOMPARE(items.size(), std::size_t(3));
        QCOMPARE(items[0].name, std::string("\xc3\xbcn\xc3\xaf=code [1].txt"));
        QCOMPARE(std::make_pair(items[0].x, items[0].y), std::make_pair(582, 232));
        QCOMPARE(items[1].name, std::string("Folder A"));
        QCOMPARE(std::make_pair(items[1].x, items[1].y), std::make_pair(-12, 7));
        QCOMPARE(items[2].name, std::string("a#b;c,d.txt"));
    }

    void pcmanfm_group_names_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("group");
        // Each as the desktop itself wrote it, but the last two of pcmanfm-qt:
        // QSettings' rule for characters beyond U+00FF and for "/". pcmanfm's
        // escapes are only read: a name that needs them is never written.
        QTest::newRow("gtk brackets") << false << QByteArray("a]b[c.txt") << QByteArray("a\\]b\\[c.txt");
        QTest::newRow("gtk backslash") << false << QByteArray("back\\slash.txt") << QByteArray("back\\\\slash.txt");
        QTest::newRow("gtk line break") << false << QByteArray("new\nline.txt") << QByteArray("new\\nline.txt");
        // Key files allow "=", "#" and ";" inside a group header, so in this format they stay
        // unescaped, as do the bytes of UTF-8.
        QTest::newRow("gtk as it is") << false << QByteArray("\xc3\xbcn\xc3\xaf=code #1;.txt")
                                      << QByteArray("\xc3\xbcn\xc3\xaf=code #1;.txt");
        QTest::newRow("qt space") << true << QByteArray("Folder A") << QByteArray("Folder%20A");
        // These are the kinds of characters that pcmanfm-qt's form leaves alone: letters, digits,
        // "_", "-" and ".".
        QTest::newRow("qt plain characters") << true << QByteArray("AZaz09_-.") << QByteArray("AZaz09_-.");
        QTest::newRow("qt Latin-1 and signs") << true << QByteArray("\xc3\xbcn\xc3\xaf=code [1].txt")
                                              << QByteArray("%FCn%EF%3Dcode%20%5B1%5D.txt");
        QTest::newRow("qt punctuation") << true << QByteArray("a#b;c,d.txt") << QByteArray("a%23b%3Bc%2Cd.txt");
        // Three bytes of UTF-8 make the one character U+20AC. A code beyond two hex digits takes
        // the form %U with four.
        QTest::newRow("qt beyond Latin-1") << true << QByteArray("\xe2\x82\xac") << QByteArray("%U20AC");
        // U+1F600 does not fit in four hex digits and is written as its UTF-16 surrogates. Less
        // 0x10000 it is 0xF600: the upper ten bits, 0x3D, give D83D, and the lower ten, 0x200,
        // give DE00.
        QTest::newRow("qt beyond the BMP") << true << QByteArray("\xf0\x9f\x98\x80") << QByteArray("%UD83D%UDE00");
    }

    void pcmanfm_group_names()
    {
        QFETCH(bool, qt);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, group);
        const auto flavour = qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk;
        // Writing is checked only for names the flavour can place, which leaves out the first
        // three rows. Reading is checked for every row, because the desktop's own file may hold
        // those escapes.
        if (pcmanfm_can_place(flavour, name.toStdString()))
            QCOMPARE(QByteArray::fromStdString(pcmanfm_group_name(flavour, name.toStdString())), group);
        QCOMPARE(QByteArray::fromStdString(pcmanfm_item_name(flavour, group.toStdString())), name);
    }

    // pcmanfm reads its file with GKeyFile and looks an icon up by its raw
    // name: a bracket or a control character in a group makes it drop the
    // whole file, and an escaped name is never found.
    void pcmanfm_places_only_names_it_can_read_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("placed");
        QTest::newRow("plain") << false << QByteArray("notes.txt") << true;
        QTest::newRow("trash") << false << QByteArray("trash:///") << true;
        // The bytes of UTF-8 beyond ASCII are negative where char is signed, and must not be
        // mistaken for control characters below 0x20.
        QTest::newRow("signs and UTF-8") << false << QByteArray("\xc3\xbcn\xc3\xaf=code #1;.txt") << true;
        QTest::newRow("bracket") << false << QByteArray("a]b.txt") << false;
        QTest::newRow("opening bracket") << false << QByteArray("[draft].txt") << false;
        QTest::newRow("backslash") << false << QByteArray("back\\slash.txt") << false;
        QTest::newRow("line break") << false << QByteArray("new\nline.txt") << false;
        QTest::newRow("tab") << false << QByteArray("a\tb") << false;
        // Delete, 0x7f, is a control character too, although it lies above the printable range and
        // not below 0x20.
        QTest::newRow("delete") << false << QByteArray("a\x7f") << false;
        QTest::newRow("empty") << false << QByteArray() << false;
        // Percent escapes turn brackets, backslash and line break into plain ASCII. The backslash
        // needs one as well, since a bare one in a group name reads back as "/".
        QTest::newRow("qt escapes them all") << true << QByteArray("[a]\\b\nc") << true;
    }

    void pcmanfm_places_only_names_it_can_read()
    {
        QFETCH(bool, qt);
        QFETCH(QByteArray, name);
        QFETCH(bool, placed);
        const auto flavour = qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk;
        QCOMPARE(pcmanfm_can_place(flavour, name.toStdString()), placed);
        // The good name goes first, so the test also shows that a name that cannot be placed is
        // left out by itself and does not spoil the rest of the file.
        const std::string written = write_pcmanfm_items(flavour, "[*]\na=1\n", {{"kept.txt", 1, 2}, {name.toStdString(), 3, 4}});
        const auto items = read_pcmanfm_items(flavour, written);
        QCOMPARE(items.size(), std::size_t(placed ? 2 : 1));
        QCOMPARE(items[0].name, std::string("kept.txt"));
        if (placed)
            QCOMPARE(items[1].name, name.toStdString());
    }

    // Names no desktop writes are kept as written rather than guessed at.
    void pcmanfm_malformed_group_names()
    {
        // D83D is the first half of a surrogate pair. With no second half after it there is no
        // character to make, so the escape stays as text.
        QCOMPARE(pcmanfm_item_name(PcmanfmFlavour::Qt, "%UD83Dx"), std::string("%UD83Dx"));
        // "G1" is not hex, and "%2" ends after one digit.
        QCOMPARE(pcmanfm_item_name(PcmanfmFlavour::Qt, "100%G1%2"), std::string("100%G1%2"));
        // In pcmanfm-qt's group names a backslash stands for "/", as it does in QSettings' ini
        // files.
        QCOMPARE(pcmanfm_item_name(PcmanfmFlavour::Qt, "a\\b"), std::string("a/b"));
        QCOMPARE(pcmanfm_item_name(PcmanfmFlavour::Qt, "x%2ay%2Az"), std::string("x*y*z"));  // either case of hex
        QCOMPARE(pcmanfm_item_name(PcmanfmFlavour::Gtk, "a\\qb\\"), std::string("a\\qb\\"));
    }

    // A write keeps the settings and every other line, replaces the icons'
    // groups, and what it writes reads back as written.
    void pcmanfm_items_round_trip_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::newRow("pcmanfm") << false;
        QTest::newRow("pcmanfm-qt") << true;
    }

    void pcmanfm_items_round_trip()
    {
        QFETCH(bool, qt);
        const auto flavour = qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk;
        // The icon group sits between two groups that must survive, so the test sees text kept
        // both before and after what is replaced.
        const std::string original = std::string("[*]\ndesktop_font=Sans 12\nsort=mtime;ascending;\n\n")
                                     + '[' + pcmanfm_group_name(flavour, "old.txt") + "]\n"
                                     + (qt ? "pos=@Point(1 2)\n" : "x=1\ny=2\n") + "\n[other]\nkey=kept\n";
        // The second name gathers the characters that need escapes in either format, and its
        // negative x must survive as well. The third mixes characters beyond the BMP, beyond
        // Latin-1 and within it.
        const std::vector<PcmanfmItem> items{{"trash:///", 10, 20},
                                             {"a]b[\\c\n=%.txt", -3, 4},
                                             {"\xf0\x9f\x98\x80 \xe2\x82\xac \xc3\xbc", 1270, 790}};
        const std::string written = write_pcmanfm_items(flavour, original, items);
        const auto again = read_pcmanfm_items(flavour, written);
        // old.txt went: it is no icon of the new layout. pcmanfm cannot place
        // the name with brackets, so only pcmanfm-qt's file holds it.
        std::vector<PcmanfmItem> placed = items;
        // Index 1 is the name with the brackets. The order of the others stays, as the comparison
        // by index needs.
        if (!qt)
            placed.erase(placed.begin() + 1);
        QCOMPARE(again.size(), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i)
            QCOMPARE(std::make_tuple(again[i].name, again[i].x, again[i].y),
                     std::make_tuple(placed[i].name, placed[i].x, placed[i].y));
        // rfind() with position 0 can match only at the start, so this asks whether the text
        // begins with the settings group, byte for byte.
        QVERIFY(written.rfind("[*]\ndesktop_font=Sans 12\nsort=mtime;ascending;\n\n", 0) == 0);
        QVERIFY(written.find("[other]\nkey=kept\n") != std::string::npos);
        QVERIFY(written.find("old.txt") == std::string::npos);
        // Exactly as the desktops write: one blank line between groups.
        const std::string old_group = qt ? "[old]\npos=@Point(1 2)\n\n" : "[old]\nx=1\ny=2\n\n";
        // The old group goes together with its blank line, and the new text ends without one.
        // Leftover blank lines would otherwise add up with each save.
        QCOMPARE(write_pcmanfm_items(flavour, "[*]\na=1\n\n" + old_group, {{"n", 3, 4}}),
                 std::string(qt ? "[*]\na=1\n\n[n]\npos=@Point(3 4)\n" : "[*]\na=1\n\n[n]\nx=3\ny=4\n"));
        // Written again from what it wrote: the same bytes.
        QCOMPARE(write_pcmanfm_items(flavour, written, items), written);
    }

    void pcmanfm_items_skip_nonsense_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<QByteArray>("group");
        QTest::newRow("letters") << false << QByteArray("[a]\nx=ten\ny=1\n");
        QTest::newRow("no y") << false << QByteArray("[a]\nx=1\n");
        // The value is past 2147483647, the largest 32-bit int. The entry is skipped, neither
        // wrapped nor clamped.
        QTest::newRow("beyond int") << false << QByteArray("[a]\nx=99999999999\ny=1\n");
        // The whole value has to be a number. A parser that stops at the first odd character would
        // read this as 1.
        QTest::newRow("decimal") << false << QByteArray("[a]\nx=1.5\ny=1\n");
        QTest::newRow("the settings group") << false << QByteArray("[*]\nx=1\ny=1\n");
        QTest::newRow("unclosed point") << true << QByteArray("[a]\npos=@Point(1 2\n");
        QTest::newRow("one number") << true << QByteArray("[a]\npos=@Point(12)\n");
        // Dropping the last character without checking that it is ")" would turn this into the
        // believable point (1 2).
        QTest::newRow("unclosed point with digits") << true << QByteArray("[a]\npos=@Point(1 23\n");
        QTest::newRow("other type") << true << QByteArray("[a]\npos=@Size(1 2)\n");
        // "@SizeF(" is seven characters long, just like "@Point(", so skipping a prefix by its
        // length alone would accept it.
        QTest::newRow("other type, as long") << true << QByteArray("[a]\npos=@SizeF(1 2)\n");
        // These keys come before any header and so belong to no icon.
        QTest::newRow("no group") << false << QByteArray("x=1\ny=2\n");
    }

    void pcmanfm_items_skip_nonsense()
    {
        QFETCH(bool, qt);
        QFETCH(QByteArray, group);
        // A sound group follows the bad one. Exactly this one must be read, which shows that the
        // reader carries on after nonsense and takes nothing over from it.
        const std::string text = group.toStdString() + (qt ? "[b]\npos=@Point(5 6)\n" : "[b]\nx=5\ny=6\n");
        const auto items = read_pcmanfm_items(qt ? PcmanfmFlavour::Qt : PcmanfmFlavour::Gtk, text);
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(items[0].name, std::string("b"));
    }

    // Key-file details either desktop's file may hold.
    void pcmanfm_lines_as_key_files_have_them()
    {
        // Brackets within a value do not start a group, and spaces around a key and its value are
        // dropped, so " 5 " still counts as a number.
        const auto items = read_pcmanfm_items(PcmanfmFlavour::Gtk, "[a]\nnote=see [1]\nx = 5 \ny=6\n");
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(std::make_tuple(items[0].name, items[0].x, items[0].y), std::make_tuple(std::string("a"), 5, 6));
        // A name that is not UTF-8: its bytes, as QSettings keeps them.
        QCOMPARE(pcmanfm_group_name(PcmanfmFlavour::Qt, "a\xff"), std::string("a%FF"));
    }

    void pcmanfm_files_per_screen()
    {
        // The second argument is the screen's number and goes into the file name. Both flavours
        // use the same name, each in its own profile directory.
        QCOMPARE(pcmanfm_items_file("/home/ann/.config/pcmanfm/default", 0),
                 std::string("/home/ann/.config/pcmanfm/default/desktop-items-0.conf"));
        QCOMPARE(pcmanfm_items_file("/home/ann/.config/pcmanfm-qt/lxqt", 1),
                 std::string("/home/ann/.config/pcmanfm-qt/lxqt/desktop-items-1.conf"));
    }

    void layout_file_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");  // 0: not a layout file
        QTest::addColumn<int>("height");
        // Qt Test stores a plain string literal as a QString, which fits this column. The
        // QByteArray columns of the other tables need their type spelled out.
        QTest::newRow("screen 0") << "icons.screen0-1264x784.rc" << 1264 << 784;
        QTest::newRow("screen 1") << "icons.screen1-1904x1040.rc" << 1904 << 1040;
        QTest::newRow("the link") << "icons.screen.latest.rc" << 0 << 0;
        // A size with a zero side is refused even though the name has the right shape.
        QTest::newRow("zero width") << "icons.screen0-0x784.rc" << 0 << 0;
        // The name has to match to its very end, otherwise a backup copy would pass for a layout.
        QTest::newRow("other suffix") << "icons.screen0-1264x784.rc.bak" << 0 << 0;
    }

    void layout_file_names()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto size = xfdesktop_layout_size(name.toStdString());
        // A width of 0 in the table means that no size is expected, so the result must be empty
        // and not a pair of zeros.
        QCOMPARE(size.has_value(), width != 0);
        if (size)
            QCOMPARE(*size, std::make_pair(width, height));
    }

    void desktop_of_process_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<std::optional<LinuxDesktop>>("desktop");
        QTest::newRow("caja") << "caja" << QStringList{"caja", "-n"} << std::optional(LinuxDesktop::Caja);
        QTest::newRow("nemo-desktop") << "nemo-desktop" << QStringList{"nemo-desktop"} << std::optional(LinuxDesktop::Nemo);
        // Only nemo-desktop stands for the Nemo desktop, while plain nemo yields nothing.
        QTest::newRow("nemo's file manager") << "nemo" << QStringList{"nemo"} << std::optional<LinuxDesktop>();
        // With an empty command line the process name alone has to be enough.
        QTest::newRow("xfdesktop") << "xfdesktop" << QStringList{} << std::optional(LinuxDesktop::Xfdesktop);
        // The process name is only that of the script interpreter, so the script's path among the
        // arguments has to decide. The next row has the same name with another script and must
        // give nothing.
        QTest::newRow("gjs of the extension")
            << "gjs" << QStringList{"gjs", "/usr/share/gnome-shell/extensions/ding@rastersoft.com/ding.js"}
            << std::optional(LinuxDesktop::GnomeDesktopIcons);
        QTest::newRow("another gjs program") << "gjs" << QStringList{"gjs", "/usr/bin/weather.js"}
                                             << std::optional<LinuxDesktop>();
        QTest::newRow("pcmanfm") << "pcmanfm" << QStringList{"pcmanfm", "--desktop"} << std::optional(LinuxDesktop::Pcmanfm);
        // "pcmanfm" is the beginning of this name, so a match by prefix could take one desktop for
        // the other.
        QTest::newRow("pcmanfm-qt") << "pcmanfm-qt" << QStringList{"pcmanfm-qt", "--desktop"} << std::optional(LinuxDesktop::PcmanfmQt);
        QTest::newRow("plasmashell") << "plasmashell" << QStringList{"/usr/bin/plasmashell"} << std::optional(LinuxDesktop::Plasma);
    }

    void desktop_of_process()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, command);
        QFETCH(std::optional<LinuxDesktop>, desktop);
        std::vector<std::string> arguments;
        for (const QString& argument : command)
            arguments.push_back(argument.toStdString());
        // The full qualification is needed: inside this slot the bare name finds the slot itself,
        // which takes no arguments and hides the function under test.
        QCOMPARE(tavrino::platform::desktop_of_process(name.toStdString(), arguments), desktop);
    }

    // A GIO call given the deadline's cancellable ends with "cancelled" once
    // the time is up, and the error names what did not answer.
    void a_deadline_cancels_what_waits_too_long()
    {
        GioDeadline deadline(50);
        // A read from a socket nobody writes to, as a call to a daemon that
        // does not answer: GIO waits on the cancellable with it.
        int pair[2];
        // The other end, pair[1], has to stay open until the read is over. Closed earlier, it
        // would end the read at once with 0 bytes, and the deadline would not come into play.
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        GError* raw_error = nullptr;
        // On success the GSocket owns pair[0] and closes it, which is why only pair[1] is closed
        // by hand below.
        GObjectPtr<GSocket> socket(g_socket_new_from_fd(pair[0], &raw_error));
        QVERIFY(socket);
        char buffer[8];
        // GIO expects the error pointer to be null on entry. It still is, since the check above
        // leaves the slot when the socket could not be made.
        const gssize got = g_socket_receive(socket.get(), buffer, sizeof buffer, deadline.cancellable(), &raw_error);
        // The owner is made only after the call, because it takes the pointer's value at that
        // moment. Made earlier, it would hold null and the error would leak.
        GErrorPtr failure(raw_error);
        close(pair[1]);
        QCOMPARE(got, gssize(-1));
        QVERIFY(g_error_matches(failure.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED));
        QVERIFY(deadline.expired());
        // Nothing waits five seconds here: the text is built from the limit in milliseconds,
        // whether or not it has run out. 5000 gives "5 seconds", and 1000 below the singular.
        QCOMPARE(QString::fromStdString(GioDeadline(5000).expired_text("gvfs")),
                 QStringLiteral("gvfs did not answer within 5 seconds"));
        QCOMPARE(QString::fromStdString(GioDeadline(1000).expired_text("the shell")),
                 QStringLiteral("the shell did not answer within 1 second"));
    }

    void a_deadline_in_time_cancels_nothing()
    {
        GioDeadline deadline(60000);  // its watch ends with it, not after a minute
        QVERIFY(!deadline.expired());
        QVERIFY(!g_cancellable_is_cancelled(deadline.cancellable()));
    }

    void pcmanfm_settings()
    {
        // The text holds decoys: a group named like the wanted key, and a key of the same kind in
        // another group. The spaces around " sort = " must not hide the key or end up in its
        // value.
        const std::string text = "[*]\nwallpaper_mode=color\n sort = name;descending; \n\n[sort]\nx=1\ny=2\n"
                                 "[other]\ndesktop_font=Serif 9\n";
        QCOMPARE(pcmanfm_setting(text, "*", "sort"), std::string("name;descending;"));
        QCOMPARE(pcmanfm_setting(text, "*", "desktop_font"), std::string());  // only the desktop's own group counts
        // A missing key gives an empty string, as does an empty file, so a caller cannot tell
        // either from a key set to nothing.
        QCOMPARE(pcmanfm_setting(text, "*", "show_trash"), std::string());
        QCOMPARE(pcmanfm_setting("", "*", "sort"), std::string());
        const std::string qt = "[Desktop]\nFont=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nWorkAreaMargins=12, 12, 12, 12\n";
        // The quotes around a value with commas belong to the file format and are removed. The
        // unquoted list in the next check comes back with its commas and spaces untouched.
        QCOMPARE(pcmanfm_setting(qt, "Desktop", "Font"), std::string("Sans Serif,9,-1,5,50,0,0,0,0,0"));
        QCOMPARE(pcmanfm_setting(qt, "Desktop", "WorkAreaMargins"), std::string("12, 12, 12, 12"));
    }

    void desktop_of_session_data()
    {
        QTest::addColumn<QString>("current_desktop");
        QTest::addColumn<std::optional<LinuxDesktop>>("desktop");
        QTest::newRow("MATE") << "MATE" << std::optional(LinuxDesktop::Caja);
        QTest::newRow("Cinnamon") << "X-Cinnamon" << std::optional(LinuxDesktop::Nemo);
        // The value is a list separated by colons. "ubuntu" alone names no supported desktop, so
        // the later entry "GNOME" has to be found, as in the Budgie row.
        QTest::newRow("Ubuntu") << "ubuntu:GNOME" << std::optional(LinuxDesktop::GnomeDesktopIcons);
        QTest::newRow("Xfce") << "XFCE" << std::optional(LinuxDesktop::Xfdesktop);
        QTest::newRow("LXDE") << "LXDE" << std::optional(LinuxDesktop::Pcmanfm);
        QTest::newRow("LXQt") << "LXQt" << std::optional(LinuxDesktop::PcmanfmQt);
        QTest::newRow("KDE") << "KDE" << std::optional(LinuxDesktop::Plasma);
        QTest::newRow("Budgie") << "Budgie:GNOME" << std::optional(LinuxDesktop::GnomeDesktopIcons);
        QTest::newRow("unknown") << "Hyprland" << std::optional<LinuxDesktop>();
        QTest::newRow("empty") << "" << std::optional<LinuxDesktop>();
    }

    void desktop_of_session()
    {
        QFETCH(QString, current_desktop);
        QFETCH(std::optional<LinuxDesktop>, desktop);
        // Qualified for the same reason as in desktop_of_process(): the slot hides the function of
        // the same name.
        QCOMPARE(tavrino::platform::desktop_of_session(current_desktop.toStdString()), desktop);
    }
};

// This main() creates no application object, as nothing here needs a display or an event loop. The
// moc include has to follow the class, because the class is declared in a .cpp file and moc's code
// for Q_OBJECT needs its full definition.
QTEST_APPLESS_MAIN(TestLinuxDesktopParts)
#include "tst_linux_desktop_parts.moc"
