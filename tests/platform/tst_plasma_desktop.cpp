// KDE Plasma's desktop without a running plasmashell: the `positions` value
// as the file and the shell's scripting give it (from a real Plasma 5.27
// configuration), the containments of several screens, Plasma's grid, and
// the store against a stand-in shell.
#include <QtTest>

#include <fstream>
#include <map>

#include "platform/linux/plasma_icon_store.h"
#include "platform/linux/plasma_positions.h"

using namespace tavrino::platform;

namespace {

// As plasmashell 5.27 wrote it after two icons were dragged on a 1280 x 800 screen.
const std::string kRealValue =
    R"({"1280x800":["5"\\,"11"\\,"desktop:/report.csv"\\,"0"\\,"5"\\,"desktop:/notes.txt"\\,"0"\\,"4"\\,)"
    R"("desktop:/terminal.desktop"\\,"4"\\,"8"\\,"desktop:/Projects"\\,"2"\\,"4"\\,"desktop:/Résumé 2024.txt"\\,"0"\\,"2"\\,)"
    R"("desktop:/calculator.desktop"\\,"0"\\,"1"]})";

// Two screens, each with its folder view, and a panel (abridged from a real file).
const std::string kAppletsrc = R"([ActionPlugins][0]
RightButton;NoModifier=org.kde.contextmenu

[Containments][1]
activityId=314c6210
formfactor=0
lastScreen=0
location=0
plugin=org.kde.plasma.folder
wallpaperplugin=org.kde.image

[Containments][1][General]
positions={"1280x800":["1"\\,"11"\\,"desktop:/notes.txt"\\,"0"\\,"3"]}
sortMode=-1

[Containments][2]
lastScreen=0
location=4
plugin=org.kde.panel

[Containments][7]
lastScreen=1
plugin=org.kde.plasma.folder

[ScreenMapping]
screenMapping=desktop:/notes.txt,0,a301bb71
)";

using Cells = std::map<std::string, std::pair<int, int>>;

// A map compares by URL, so the order of the cells in the list doesn't matter to the tests. Each
// pair is row first, then column. A URL listed twice keeps its last cell.
Cells cells_of(const PlasmaStripes& stripes)
{
    Cells cells;
    for (const auto& cell : stripes.cells)
        cells[cell.url] = {cell.row, cell.column};
    return cells;
}

// Replaces the whole file. Binary mode keeps the line ends as given, and the unnamed stream closes
// at the end of the statement, so a load that follows reads the complete text.
void write(const QString& path, const std::string& text)
{
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

class TestPlasmaDesktop : public QObject {
    Q_OBJECT

private slots:
    void positions_from_the_shells_own_file()
    {
        const auto positions = read_plasma_positions(kRealValue);
        // QVERIFY returns from the slot when it fails, so the dereferences below are never reached
        // without a value.
        QVERIFY(positions.has_value());
        QCOMPARE(positions->size(), std::size_t(1));
        const PlasmaStripes& stripes = positions->at("1280x800");
        QCOMPARE(stripes.rows, 5);
        QCOMPARE(stripes.columns, 11);
        // The stored list is rows, columns, then triples of URL, row and column:
        // "desktop:/report.csv", "0", "5" becomes row 0, column 5.
        QCOMPARE(cells_of(stripes), (Cells{{"desktop:/report.csv", {0, 5}}, {"desktop:/notes.txt", {0, 4}},
                                           {"desktop:/terminal.desktop", {4, 8}}, {"desktop:/Projects", {2, 4}},
                                           {"desktop:/Résumé 2024.txt", {0, 2}},
                                           {"desktop:/calculator.desktop", {0, 1}}}));
        // Written back byte for byte, in the order Plasma wrote it.
        QCOMPARE(write_plasma_positions(*positions), kRealValue);
        // The shell's scripting gives the value after KConfig has read it: one backslash.
        std::string live = kRealValue;
        // The literal is two backslashes and a comma. Erasing one leaves a single backslash there,
        // which no longer matches, so searching again from the same position moves on to the next
        // separator: "5"\\,"11" becomes "5"\,"11".
        for (std::size_t at = live.find("\\\\,"); at != std::string::npos; at = live.find("\\\\,", at))
            live.erase(at, 1);
        // The one-backslash form has its own reader. Both readers must arrive at the same cells.
        QCOMPARE(cells_of(read_plasma_positions_text(live)->at("1280x800")), cells_of(stripes));
    }

    // Several resolutions, and names with the characters both escapes touch.
    void positions_round_trip()
    {
        PlasmaPositions positions;
        positions["1280x800"] = {2, 11, {{"desktop:/a,b.txt", 0, 1}, {"desktop:/back\\slash", 1, 0},
                                         {"desktop:/\"quoted\"", 0, 3}, {"desktop:/ leading space", 0, 4}}};
        positions["1920x1080"] = {1, 16, {{"desktop:/a,b.txt", 0, 15}}};
        const std::string value = write_plasma_positions(positions);
        // The value is stored as a single key=value line, so a line break inside it would cut it
        // short in the file.
        QVERIFY(value.find('\n') == std::string::npos);
        const auto back = read_plasma_positions(value);
        QVERIFY(back.has_value());
        QCOMPARE(back->size(), std::size_t(2));
        QCOMPARE(cells_of(back->at("1280x800")), cells_of(positions["1280x800"]));
        QCOMPARE(back->at("1280x800").rows, 2);
        QCOMPARE(back->at("1920x1080").columns, 16);
        QCOMPARE(cells_of(back->at("1920x1080")), cells_of(positions["1920x1080"]));
    }

    void nonsense_positions_data()
    {
        // For resolutions, -1 means the whole value is refused, while 0 means it was read but its
        // one resolution was dropped. For cells, -1 means there is no resolution left to look
        // into.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("resolutions");
        QTest::addColumn<int>("cells");  // of the one that is left, or -1
        QTest::newRow("not JSON") << "{1280x800" << -1 << -1;
        QTest::newRow("a list, not an object") << R"(["1"\\,"11"])" << -1 << -1;
        QTest::newRow("numbers, not strings") << R"({"1280x800":[1\\,11]})" << 0 << -1;
        QTest::newRow("no columns") << R"({"1280x800":["1"\\,"0"]})" << 0 << -1;
        QTest::newRow("negative rows") << R"({"1280x800":["-1"\\,"11"]})" << 0 << -1;
        // After the two counts come a full triple for /a and just a URL and a row for /b. The
        // incomplete triple is dropped and /a stays.
        QTest::newRow("a cell cut short") << R"({"1280x800":["1"\\,"11"\\,"desktop:/a"\\,"0"\\,"1"\\,"desktop:/b"\\,"0"]})" << 1 << 1;
        // The bad column "x" costs /a its place but doesn't shift the reading: the next triple
        // still starts at /b, which is kept at row 0, column 2.
        QTest::newRow("a cell not a number") << R"({"1280x800":["1"\\,"11"\\,"desktop:/a"\\,"0"\\,"x"\\,"desktop:/b"\\,"0"\\,"2"]})" << 1 << 1;
        QTest::newRow("a negative cell") << R"({"1280x800":["1"\\,"11"\\,"desktop:/a"\\,"-3"\\,"1"]})" << 1 << 0;
        // The raw string passes the backslashes on to the reader. \x41 gives A, \s a space, and
        // \x39\x6a\x30 gives 9j0, so the name becomes "A b9j0", as the test checks below.
        QTest::newRow("KConfig's escapes") << R"({"1280x800":["1"\\,"11"\\,"desktop:/\x41\sb\x39\x6a\x30"\\,"0"\\,"1"]})" << 1 << 1;
    }

    void nonsense_positions()
    {
        QFETCH(QString, value);
        QFETCH(int, resolutions);
        QFETCH(int, cells);
        const auto positions = read_plasma_positions(value.toStdString());
        if (resolutions < 0) {
            QVERIFY(!positions.has_value());
            return;
        }
        QVERIFY(positions.has_value());
        QCOMPARE(int(positions->size()), resolutions);
        // at() throws for a missing key, so the rows whose resolution was dropped must skip this
        // lookup.
        if (cells >= 0)
            QCOMPARE(int(positions->at("1280x800").cells.size()), cells);
        if (QByteArray(QTest::currentDataTag()) == "KConfig's escapes")
            QCOMPARE(positions->at("1280x800").cells.front().url, std::string("desktop:/A b9j0"));
    }

    void urls_data()
    {
        // An empty name is the expected answer for a URL that doesn't name an item directly on the
        // desktop.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "desktop:/notes.txt" << "notes.txt";
        QTest::newRow("as Plasma writes accents and spaces") << "desktop:/Résumé 2024.txt" << "Résumé 2024.txt";
        QTest::newRow("escaped") << "desktop:/50%25 %23one%3F" << "50% #one?";
        QTest::newRow("in a folder below") << "desktop:/folder/file" << "";
        QTest::newRow("another place") << "file:///home/user/notes.txt" << "";
    }

    void urls()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(plasma_url_name(url.toStdString())), name);
        // The round trip starts from the name and not from the URL, because one name can be
        // spelled as a URL in more than one way, with or without percent escapes.
        if (!name.isEmpty())
            QCOMPARE(plasma_url_name(plasma_name_url(name.toStdString())), name.toStdString());
    }

    void containment_of_each_screen()
    {
        // The group comes back without its outermost brackets, so appending "][General" names the
        // nested group. Containment 2 also has lastScreen=0 but is a panel, so it must not be
        // taken for the desktop.
        QCOMPARE(plasma_desktop_containment(kAppletsrc, 0), std::string("Containments][1"));
        QCOMPARE(plasma_desktop_containment(kAppletsrc, 1), std::string("Containments][7"));
        QCOMPARE(plasma_desktop_containment(kAppletsrc, 2), std::string());
        // A desktop without the folder view shows no icons.
        std::string plain = kAppletsrc;
        // 28 is the length of the text searched for. find() stops at the first match, which
        // belongs to containment 1, so the folder view of screen 1 stays as it was.
        plain.replace(plain.find("plugin=org.kde.plasma.folder"), 28, "plugin=org.kde.desktopcontainer");
        QCOMPARE(plasma_desktop_containment(plain, 0), std::string());
    }

    void config_values()
    {
        QCOMPARE(plasma_config_value(kAppletsrc, "Containments][1][General", "sortMode"), std::optional<std::string>("-1"));
        // A missing group gives no value at all, which is different from a key that is present but
        // empty.
        QCOMPARE(plasma_config_value(kAppletsrc, "Containments][7][General", "sortMode"), std::optional<std::string>());

        // Replaced where it stands, every other line kept.
        const std::string replaced = set_plasma_config_value(kAppletsrc, "Containments][1][General", "sortMode", "0");
        QCOMPARE(plasma_config_value(replaced, "Containments][1][General", "sortMode"), std::optional<std::string>("0"));
        QCOMPARE(std::count(replaced.begin(), replaced.end(), '\n'), std::count(kAppletsrc.begin(), kAppletsrc.end(), '\n'));
        QVERIFY(replaced.find("screenMapping=desktop:/notes.txt,0,a301bb71") != std::string::npos);

        // A new key goes first in its group; a missing group comes at the end.
        const std::string added = set_plasma_config_value(kAppletsrc, "Containments][1][General", "iconSize", "4");
        QVERIFY(added.find("[Containments][1][General]\niconSize=4\npositions=") != std::string::npos);
        QCOMPARE(std::count(added.begin(), added.end(), '\n'), std::count(kAppletsrc.begin(), kAppletsrc.end(), '\n') + 1);
        const std::string grouped = set_plasma_config_value(kAppletsrc, "Containments][7][General", "sortMode", "-1");
        QVERIFY(grouped.size() > kAppletsrc.size());
        // The leading line break proves that the new header starts on a line of its own and isn't
        // joined to the last line of the old text.
        const std::string tail = "\n[Containments][7][General]\nsortMode=-1\n";
        QCOMPARE(grouped.substr(grouped.size() - tail.size()), tail);
        QCOMPARE(plasma_config_value(grouped, "Containments][7][General", "sortMode"), std::optional<std::string>("-1"));
    }

    // Measured: 7, 8, 11 and 14 cells to a row on screens 800, 1024, 1280
    // and 1600 wide (a 50-pixel panel below), rows 137 pixels apart.
    void grid_data()
    {
        QTest::addColumn<QRect>("area");
        // A given count of 0 means that the file names no columns and the width decides. Any other
        // count here is used as it stands, as in the row with 12.
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 550) << 0 << 7 << 4;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 718) << 0 << 8 << 5;
        QTest::newRow("1280 x 800") << QRect(0, 0, 1280, 750) << 0 << 11 << 5;
        QTest::newRow("1600 x 900") << QRect(0, 0, 1600, 850) << 0 << 14 << 6;
        QTest::newRow("the file says 12") << QRect(0, 0, 1280, 750) << 12 << 12 << 5;
        // Both counts stay at 1 or more, even where the area is smaller than a cell: 100 pixels of
        // height hold no full row of 137.
        QTest::newRow("narrower than a cell") << QRect(0, 0, 100, 100) << 0 << 1 << 1;
    }

    void grid()
    {
        QFETCH(QRect, area);
        QFETCH(int, given);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const auto grid = plasma_grid(area.x(), area.y(), area.width(), area.height(), given);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.rows, rows);
        QCOMPARE(grid.pitch_x, double(area.width()) / columns);  // the spare width spread over the row
        // Spare height is not spread as the width is. An area 750 high has 5 rows of 137, which
        // take 685 pixels and leave 65 below the last row.
        QCOMPARE(grid.pitch_y, 137.0);
    }

    // ---- the store ----------------------------------------------------------

    void init()
    {
        // Each test gets its own folder. The assignment destroys the previous QTemporaryDir, which
        // removes what the test before it wrote.
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        QDir(home_->path()).mkpath(QStringLiteral("Desktop/Projects"));
        // .hidden is there to be left out: neither expected order below lists it, and the restore
        // reports 5 icons.
        for (const char* name : {"notes.txt", "Zebra.txt", "report.csv", ".hidden"})
            write(home_->path() + QStringLiteral("/Desktop/") + QLatin1String(name), "x");
        write(home_->path() + QStringLiteral("/Desktop/calculator.desktop"),
              "[Desktop Entry]\nType=Application\nName=Calculator\nExec=true\n");
        // There is a folder view for screen 0 but no positions, so a test that stores none starts
        // from a desktop never arranged by hand.
        write(appletsrc(), "[Containments][1]\nlastScreen=0\nplugin=org.kde.plasma.folder\n");
        live_.reset();
        stops_ = starts_ = 0;
        reports_.clear();
    }

    // Nothing stored: Plasma's order row by row, folders first; names by
    // code point in the C locale, collated otherwise.
    void a_desktop_never_arranged_by_hand_data()
    {
        QTest::addColumn<bool>("code_points");
        QTest::addColumn<QStringList>("order");
        // Z (0x5A) comes before n (0x6E) by code point, so Zebra.txt precedes notes.txt here and
        // goes last when collated. calculator.desktop leads the files in both rows although c
        // (0x63) comes after Z, so the launcher's place doesn't follow from its name alone.
        QTest::newRow("C locale") << true << QStringList{"Projects", "calculator.desktop", "Zebra.txt", "notes.txt", "report.csv"};
        QTest::newRow("a language's") << false << QStringList{"Projects", "calculator.desktop", "notes.txt", "report.csv", "Zebra.txt"};
    }

    void a_desktop_never_arranged_by_hand()
    {
        QFETCH(bool, code_points);
        QFETCH(QStringList, order);
        auto store = make_store(code_points);
        std::string error;
        const auto desktop = store->load(&error);
        QVERIFY2(desktop.has_value(), error.c_str());
        QStringList names;
        QList<QPoint> points;
        for (const auto& icon : desktop->icons) {
            names << QString::fromStdU16String(icon.name);
            points << QPoint(icon.x, icon.y);
        }
        QCOMPARE(names, order);
        // 1280 x 750: 11 cells of 116.36 pixels, each icon at its cell's first whole pixel.
        QCOMPARE(points, (QList<QPoint>{{0, 0}, {117, 0}, {233, 0}, {350, 0}, {466, 0}}));
    }

    // The live value comes first: the file is written seconds after a move.
    void the_shells_live_places_come_first()
    {
        write(appletsrc(), "[Containments][1]\nlastScreen=0\nplugin=org.kde.plasma.folder\n\n[Containments][1][General]\n"
                           R"(positions={"1280x800":["1"\\,"11"\\,"desktop:/notes.txt"\\,"0"\\,"9"]})" "\n");
        auto store = make_store(true);
        // live_ is still empty here, so the place comes from the file.
        QCOMPARE(icon_at(*store->load(nullptr), "notes.txt"), QPoint(1048, 0));  // ceil(9 x 116.36) for cell 9
        // A cell of a file no longer there keeps no one out.
        live_ = R"({"1280x800":["3"\,"11"\,"desktop:/gone.txt"\,"0"\,"0"\,"desktop:/notes.txt"\,"2"\,"3"]})";
        const auto desktop = *store->load(nullptr);
        // Row 2, column 3: 3 x 116.36 is 349.09, rounded up to 350, and 2 x 137 is 274. The file
        // still says column 9, so the live value has won.
        QCOMPARE(icon_at(desktop, "notes.txt"), QPoint(350, 274));
        // The others fill the free cells from the first.
        QCOMPARE(icon_at(desktop, "Projects"), QPoint(0, 0));
        // Projects, calculator.desktop and Zebra.txt take columns 0 to 2 of the first row, and
        // notes.txt is already placed, so report.csv gets column 3.
        QCOMPARE(icon_at(desktop, "report.csv"), QPoint(350, 0));
    }

    void a_restore_writes_every_cell_and_restarts_the_shell()
    {
        auto store = make_store(true);
        auto desktop = *store->load(nullptr);
        // report.csv to a point inside cell (2, 5); Zebra.txt onto Projects'
        // cell: the next free one in reading order (calculator.desktop left it).
        QVERIFY(store->save(desktop, nullptr));  // nothing moved: the shell is left alone
        QCOMPARE(stops_, 0);
        // 600 / 116.36 is 5.16 and 300 / 137 is 2.19, hence column 5 of row 2.
        set_icon(desktop, "report.csv", 600, 300);
        set_icon(desktop, "Zebra.txt", 10, 10);
        set_icon(desktop, "notes.txt", 1100, 0);        // along the row only: cell (0, 9)
        // Columns run from 0 to 10, so 5000 is held at 10 and doesn't run over into the next row.
        set_icon(desktop, "calculator.desktop", 5000, 0);  // beyond the right edge: the last cell of the row
        std::string error;
        QVERIFY2(store->save(desktop, &error), error.c_str());
        QCOMPARE(stops_, 1);
        QCOMPARE(starts_, 1);
        const std::string text = read(appletsrc());
        QCOMPARE(plasma_config_value(text, "Containments][1][General", "sortMode"), std::optional<std::string>("-1"));
        const auto value = plasma_config_value(text, "Containments][1][General", "positions");
        QVERIFY(value.has_value());
        const auto stripes = read_plasma_positions(*value)->at("1280x800");
        QCOMPARE(stripes.columns, 11);
        // The lowest icon is in row 2, so three rows are written, although the area has room for
        // five.
        QCOMPARE(stripes.rows, 3);
        QCOMPARE(cells_of(stripes), (Cells{{"desktop:/Projects", {0, 0}}, {"desktop:/calculator.desktop", {0, 10}},
                                           {"desktop:/Zebra.txt", {0, 1}}, {"desktop:/notes.txt", {0, 9}},
                                           {"desktop:/report.csv", {2, 5}}}));
        QCOMPARE(reports_.size(), 1);
        QVERIFY(reports_.front().startsWith(QLatin1String("plasmashell restarted to read 5 icon places")));
        // What it wrote reads back as the same places.
        const auto again = *store->load(nullptr);
        // The icon comes back at the corner of its cell, not at the 600, 300 it was given: 5 x
        // 116.36 is 581.8, rounded up to 582. live_ is empty, so this is read from the file just
        // written.
        QCOMPARE(icon_at(again, "report.csv"), QPoint(582, 274));
    }

    void hiding_is_not_offered()
    {
        auto store = make_store(true);
        auto desktop = *store->load(nullptr);
        desktop.icons_visible = false;
        std::string error;
        QVERIFY(!store->save(desktop, &error));
        QCOMPARE(QString::fromStdString(error), QStringLiteral("KDE Plasma has no setting that hides its icons"));
        // The refusal comes before the shell is touched.
        QCOMPARE(stops_, 0);
    }

    void no_folder_view_is_an_error()
    {
        write(appletsrc(), "[Containments][1]\nlastScreen=0\nplugin=org.kde.desktopcontainer\n");
        auto store = make_store(true);
        std::string error;
        QVERIFY(!store->load(&error));
        QVERIFY(QString::fromStdString(error).startsWith(QLatin1String("no folder view of Plasma's desktop")));
    }

private:
    // The file lies beside the Desktop folder, not in it, so it never counts as one of the icons.
    QString appletsrc() const { return home_->path() + QStringLiteral("/appletsrc"); }

    // A name that isn't found gives (-1, -1), which matches none of the expected places, so a
    // missing icon fails the comparison.
    static QPoint icon_at(const DesktopModel& desktop, const char* name)
    {
        for (const auto& icon : desktop.icons) {
            if (QString::fromStdU16String(icon.name) == QLatin1String(name))
                return {icon.x, icon.y};
        }
        return {-1, -1};
    }

    // Takes a point in pixels, not a cell; save() works out the cell. An unknown name changes
    // nothing.
    static void set_icon(DesktopModel& desktop, const char* name, int x, int y)
    {
        for (auto& icon : desktop.icons) {
            if (QString::fromStdU16String(icon.name) == QLatin1String(name))
                icon.x = x, icon.y = y;
        }
    }

    std::unique_ptr<PlasmaIconStore> make_store(bool code_points)
    {
        PlasmaPlace place;
        place.appletsrc = appletsrc().toStdString();
        place.desktop_folder = (home_->path() + QStringLiteral("/Desktop")).toStdString();
        // The screen size makes the key "1280x800" under which places are stored, while the area,
        // 50 pixels lower, sets the grid.
        place.screen_width = 1280;
        place.screen_height = 800;
        place.area_width = 1280;
        place.area_height = 750;
        place.code_point_order = code_points;
        PlasmaDesktopControl control;
        // The callback reads live_ at the time of the call, so a test can change it after the
        // store has been made. Since the callbacks hold this, the store must not outlive the test
        // object.
        control.live_positions = [this] { return live_; };
        // The comma counts the call and then returns true, which tells the store that the step
        // succeeded. The error string is left untouched.
        control.stop = [this](std::string*) { return ++stops_, true; };
        control.start = [this](std::string*) { return ++starts_, true; };
        auto store = std::make_unique<PlasmaIconStore>(place, control);
        store->set_reporter([this](const std::string& text) { reports_ << QString::fromStdString(text); });
        return store;
    }

    std::unique_ptr<QTemporaryDir> home_;
    std::optional<std::string> live_;
    int stops_ = 0;
    int starts_ = 0;
    QStringList reports_;
};

// The appless main creates no application object, so the tests need no display.
QTEST_APPLESS_MAIN(TestPlasmaDesktop)
#include "tst_plasma_desktop.moc"
