// The parts of the Linux desktop backends that need no running desktop: the
// grid between cells and pixels, xfdesktop's layout file, and which process or
// session names a supported desktop.
#include <QtTest>

#include "platform/linux/desktop_detection.h"
#include "platform/linux/icon_grid.h"
#include "platform/linux/xfdesktop_layout.h"

using namespace tavrino::platform;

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
        const IconGrid grid = xfdesktop_grid(0, 0, 1280, 800, 48);
        QCOMPARE(grid.rows, 7);
        QCOMPARE(grid.cols, 12);
        QVERIFY(qAbs(grid.pitch_y - 110) <= 1);
        QVERIFY(qAbs(grid.to_pixels({0, 0}).x - 19) <= 3);
        QVERIFY(qAbs(grid.to_pixels({0, 9}).x - 946) <= 3);
        QVERIFY(qAbs(grid.to_pixels({6, 0}).y - (grid.to_pixels({0, 0}).y + 6 * 110)) <= 2);
        // A panel moves the work area, and the grid with it.
        const IconGrid below_panel = xfdesktop_grid(0, 30, 1280, 770, 48);
        QCOMPARE(below_panel.to_pixels({0, 0}).y - grid.to_pixels({0, 0}).y > 0, true);
    }

    void nearest_cell_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // A grid at (10, 20) with cells 100 wide and 50 high, 4 rows and 5 columns.
        QTest::newRow("on a cell") << 210 << 70 << 1 << 2;
        QTest::newRow("just under half way") << 59 << 44 << 0 << 0;
        QTest::newRow("half way goes on") << 60 << 45 << 1 << 1;
        QTest::newRow("left of the grid") << -500 << 20 << 0 << 0;
        QTest::newRow("past the last row and column") << 5000 << 5000 << 3 << 4;
        QTest::newRow("just before the origin") << 9 << 19 << 0 << 0;
    }

    void nearest_cell()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, row);
        QFETCH(int, col);
        const IconGrid grid{10, 20, 100.0, 50.0, 4, 5};
        QCOMPARE(grid.nearest_cell({x, y}), (GridCell{row, col}));
    }

    void every_cell_comes_back()
    {
        const IconGrid grid = xfdesktop_grid(0, 0, 1920, 1056, 64);
        for (int row = 0; row < grid.rows; ++row) {
            for (int col = 0; col < grid.cols; ++col) {
                const GridPoint point = grid.to_pixels({row, col});
                QCOMPARE(grid.nearest_cell(point), (GridCell{row, col}));
                const int half_x = static_cast<int>(grid.pitch_x / 2);
                const int half_y = static_cast<int>(grid.pitch_y / 2);
                QCOMPARE(grid.nearest_cell({point.x + half_x - 1, point.y - half_y + 1}), (GridCell{row, col}));
            }
        }
    }

    void layout_file_round_trip()
    {
        const std::string original = "[xfdesktop-version-4.10.3+-rcfile_format]\n4.10.3+=true\n\n"
                                     "[/home/ann/Desktop/notes.txt]\nrow=3\ncol=0\n\n"
                                     "[Trash]\nrow=0\ncol=0\nextra=kept\n\n"
                                     "[/home/ann/Desktop/broken]\nrow=x\ncol=1\n";
        XfdesktopKeyFileLayout format;
        std::string error;
        const auto cells = format.read(original, &error);
        QVERIFY2(cells, error.c_str());
        QCOMPARE(cells->size(), std::size_t(2));  // the version group and the broken entry are no icons
        QCOMPARE(cells->at(0).id, std::string("/home/ann/Desktop/notes.txt"));
        QCOMPARE(cells->at(0).row, 3);

        const std::string written = format.write(original, {{"/home/ann/Desktop/notes.txt", 5, 7}, {"/new", 1, 2}});
        const auto again = format.read(written, &error);
        QVERIFY(again);
        QCOMPARE(again->size(), std::size_t(3));
        QVERIFY(written.find("extra=kept") != std::string::npos);
        QVERIFY(written.find("[xfdesktop-version-4.10.3+-rcfile_format]") != std::string::npos);
        for (const auto& cell : *again) {
            if (cell.id == "/home/ann/Desktop/notes.txt")
                QVERIFY(cell.row == 5 && cell.col == 7);
            if (cell.id == "Trash")
                QVERIFY(cell.row == 0 && cell.col == 0);
        }
        error.clear();
        QVERIFY(!format.read("[unclosed\nrow=1\n", &error));
        QVERIFY(!error.empty());
        // A file xfdesktop has not written yet starts with its format's version.
        const std::string fresh = format.write("", {{"Trash", 0, 0}});
        QVERIFY(fresh.find("[xfdesktop-version-4.10.3+-rcfile_format]") != std::string::npos);
        QCOMPARE(format.read(fresh, &error)->size(), std::size_t(1));
    }

    void layout_file_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");  // 0: not a layout file
        QTest::addColumn<int>("height");
        QTest::newRow("screen 0") << "icons.screen0-1264x784.rc" << 1264 << 784;
        QTest::newRow("screen 1") << "icons.screen1-1904x1040.rc" << 1904 << 1040;
        QTest::newRow("the link") << "icons.screen.latest.rc" << 0 << 0;
        QTest::newRow("zero width") << "icons.screen0-0x784.rc" << 0 << 0;
        QTest::newRow("other suffix") << "icons.screen0-1264x784.rc.bak" << 0 << 0;
    }

    void layout_file_names()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto size = xfdesktop_layout_size(name.toStdString());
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
        QTest::newRow("nemo's file manager") << "nemo" << QStringList{"nemo"} << std::optional<LinuxDesktop>();
        QTest::newRow("xfdesktop") << "xfdesktop" << QStringList{} << std::optional(LinuxDesktop::Xfdesktop);
        QTest::newRow("gjs of the extension")
            << "gjs" << QStringList{"gjs", "/usr/share/gnome-shell/extensions/ding@rastersoft.com/ding.js"}
            << std::optional(LinuxDesktop::GnomeDesktopIcons);
        QTest::newRow("another gjs program") << "gjs" << QStringList{"gjs", "/usr/bin/weather.js"}
                                             << std::optional<LinuxDesktop>();
        QTest::newRow("pcmanfm") << "pcmanfm" << QStringList{"pcmanfm", "--desktop"} << std::optional<LinuxDesktop>();
    }

    void desktop_of_process()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, command);
        QFETCH(std::optional<LinuxDesktop>, desktop);
        std::vector<std::string> arguments;
        for (const QString& argument : command)
            arguments.push_back(argument.toStdString());
        QCOMPARE(tavrino::platform::desktop_of_process(name.toStdString(), arguments), desktop);
    }

    void desktop_of_session_data()
    {
        QTest::addColumn<QString>("current_desktop");
        QTest::addColumn<std::optional<LinuxDesktop>>("desktop");
        QTest::newRow("MATE") << "MATE" << std::optional(LinuxDesktop::Caja);
        QTest::newRow("Cinnamon") << "X-Cinnamon" << std::optional(LinuxDesktop::Nemo);
        QTest::newRow("Ubuntu") << "ubuntu:GNOME" << std::optional(LinuxDesktop::GnomeDesktopIcons);
        QTest::newRow("Xfce") << "XFCE" << std::optional(LinuxDesktop::Xfdesktop);
        QTest::newRow("KDE") << "KDE" << std::optional<LinuxDesktop>();
        QTest::newRow("empty") << "" << std::optional<LinuxDesktop>();
    }

    void desktop_of_session()
    {
        QFETCH(QString, current_desktop);
        QFETCH(std::optional<LinuxDesktop>, desktop);
        QCOMPARE(tavrino::platform::desktop_of_session(current_desktop.toStdString()), desktop);
    }
};

QTEST_APPLESS_MAIN(TestLinuxDesktopParts)
#include "tst_linux_desktop_parts.moc"
