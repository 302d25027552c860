// The statistics dashboard on fixture stores: cards, chart, resolution
// rows, ranking and activity as a user reads them, and the chart's geometry.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/screenshots.h"
#include "ui/stats/bar_chart.h"
#include "ui/stats/stats_dialog.h"

using namespace tavrino;
using Counts = QList<QPair<QString, int>>;

namespace {

// Joins the text as it is, without escaping, so the caller must pass icons as finished JSON and a
// description free of quotes and backslashes.
QByteArray backup(const QByteArray& icons, const QByteArray& description = "")
{
    return "{\n    \"description\": \"" + description + "\",\n    \"icons\": " + icons + "\n}";
}

// Keeps the order of the list, so one comparison checks the texts and their order together.
QStringList texts(const QList<QLabel*>& labels)
{
    QStringList result;
    for (const QLabel* label : labels)
        result.append(label->text());
    return result;
}

// Children of a kind in layout order (creation order), by object name.
template <typename T>
QList<T*> children_named(const QWidget& parent, const char* name)
{
    // Searches the whole tree below the parent, not just its direct children. The tests compare
    // positions in this list, so widgets created in another order would fail them even if they
    // looked the same on screen.
    return parent.findChildren<T*>(QLatin1String(name));
}

} // namespace

// Each test gets a new directory and new settings from init(), fills them through write() and
// setValue(), and only then builds a dialog. A dialog built earlier would be compared with data it
// may not have read.
class TestStatsDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> directory_;
    // Declared after directory_ and therefore destroyed before it, so the settings can still write
    // their file while the directory exists.
    std::unique_ptr<QSettings> settings_;
    // Sum of the content written in the current test, from which the expected disk usage is worked
    // out.
    qint64 bytes_ = 0;

    QString store() const { return directory_->filePath(QStringLiteral("icon_backups")); }
    // Creates the store on the first write only. A test that writes nothing therefore hands the
    // dialog a path that does not exist yet. The resolution and the time of a backup are carried
    // by its file name, not by its content.
    void write(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(store());
        QFile file(QDir(store()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        bytes_ += content.size();
    }

    // Five backups over two months, 1920x1080 four times and 2560x1440 once;
    // "Recycle Bin" moves twice, "<b>Notes</b>" once; the tag "<i>Work</i>" twice.
    void write_fixture_store()
    {
        // The starting positions, against which the later backups count as moves; this one adds
        // none itself.
        write(QStringLiteral("1920x1080_20240105_100000.json"),
              backup(R"({"Recycle Bin": [0, 0], "<b>Notes</b>": [0, 100], "Mail": [0, 200]})", "<i>Work</i>"));
        // Recycle Bin goes from x 0 to 300, its first move. The resolution differs from the backup
        // before, and the move counts all the same.
        write(QStringLiteral("2560x1440_20240120_100000.json"),
              backup(R"({"Recycle Bin": [300, 0], "<b>Notes</b>": [0, 100], "Mail": [0, 200]})", "Home"));
        // Recycle Bin returns from 300 to 0, its second move, and Notes goes from 0 to 90, its
        // only one. Mail shifts by 4 pixels, from 200 to 204, and is missing from the expected
        // ranking: so small a shift is not a move.
        write(QStringLiteral("1920x1080_20240302_100000.json"),
              backup(R"({"Recycle Bin": [0, 0], "<b>Notes</b>": [90, 100], "Mail": [0, 204]})", "<i>Work</i>"));
        // Nothing moves here. "New" turns up for the first time, which must not count as a move
        // either.
        write(QStringLiteral("1920x1080_20240303_100000.json"),
              backup(R"({"Recycle Bin": [0, 0], "<b>Notes</b>": [90, 100], "Mail": [0, 204], "New": [5, 5]})"));
        // Padded so the disk usage reads in KB.
        write(QStringLiteral("1920x1080_20240304_100000.json"), backup("{}") + QByteArray(2048, ' '));
    }

private slots:
    // Qt Test calls this before every test function and every data row, so no counter or backup is
    // carried over from one to the next.
    void init()
    {
        directory_ = std::make_unique<QTemporaryDir>();
        settings_ = std::make_unique<QSettings>(directory_->filePath(QStringLiteral("settings.ini")),
                                                QSettings::IniFormat);
        bytes_ = 0;
    }

    void figures_of_a_store()
    {
        write_fixture_store();
        // The counters come from the settings and not from the files: 7 restores and 12 saves are
        // expected beside a store of five backups.
        settings_->setValue(QStringLiteral("stats/total_restores_performed"), 7);
        settings_->setValue(QStringLiteral("stats/total_saves_performed"), 12);
        settings_->setValue(QStringLiteral("stats/total_scrambles"), 3);
        StatsDialog dialog(*settings_, store());

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics Dashboard"));
        QCOMPARE(dialog.minimumSize(), QSize(700, 560));
        QCOMPARE(dialog.size(), QSize(740, 600));

        const QString disk = QString::number(bytes_ / 1024.0, 'f', 1) + QStringLiteral(" KB");
        // Guards the line above: only from 1024 bytes up to 1 MiB is KB the unit to expect.
        // Changing the fixture's size beyond that fails here instead of in the card texts.
        QVERIFY(bytes_ >= 1024 && bytes_ < 1024 * 1024);
        QCOMPARE(texts(children_named<QLabel>(dialog, "stat_card_title")),
                 (QStringList{"Total backups", "Restores", "Saves", "Disk usage", "Avg icons"}));
        // Icon counts 3, 3, 3, 4 and 0: 13 / 5 = 2.6, rounded to 3.
        QCOMPARE(texts(children_named<QLabel>(dialog, "stat_card_value")), (QStringList{"5", "7", "12", disk, "3"}));
        // One accent for each card, in the order of the titles above.
        const QStringList accents{"#00A65A", "#0078D7", "#00C853", "#E8A817", "#9C27B0"};
        const QList<QFrame*> cards = children_named<QFrame>(dialog, "stat_card");
        QCOMPARE(cards.size(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(cards[i]->styleSheet().contains(QStringLiteral("border-left: 3px solid ") + accents[i]),
                     qPrintable(cards[i]->styleSheet()));

        auto* chart = dialog.findChild<BarChart*>(QStringLiteral("month_chart"));
        QVERIFY(chart);
        // January has the backups of the 5th and the 20th, March those of the 2nd, 3rd and 4th.
        // February has none and gets no bar of height zero; it is left out.
        QCOMPARE(chart->data(), (Counts{{"Jan", 2}, {"Mar", 3}}));

        // 1920x1080 four times, 2560x1440 once: 80 % and 20 %.
        QCOMPARE(texts(children_named<QLabel>(dialog, "progress_label")), (QStringList{"1920x1080", "2560x1440"}));
        QCOMPARE(texts(children_named<QLabel>(dialog, "progress_percentage")), (QStringList{"80%", "20%"}));
        const QList<QFrame*> fills = children_named<QFrame>(dialog, "progress_fill");
        QCOMPARE(fills.size(), 2);
        // The fill is as many pixels wide as the percentage says, so 80 % gives 80 pixels.
        QCOMPARE(fills[0]->width(), 80);
        QCOMPARE(fills[1]->width(), 20);
        QVERIFY(fills[0]->styleSheet().contains(QStringLiteral("#378add")));
        QVERIFY(fills[1]->styleSheet().contains(QStringLiteral("#5ba0d9")));

        const QList<QLabel*> names = children_named<QLabel>(dialog, "ranked_name");
        QCOMPARE(texts(names), (QStringList{"Recycle Bin", "<b>Notes</b>"}));
        // Icon names are the user's text. In plain format the tags of "<b>Notes</b>" are shown as
        // characters, not read as markup.
        for (const QLabel* name : names)
            QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(texts(children_named<QLabel>(dialog, "ranked_detail")), (QStringList{"moved 2×", "moved 1×"}));
        QCOMPARE(texts(children_named<QLabel>(dialog, "rank_badge")), (QStringList{"1", "2"}));
        // The hint takes the place of the ranking when there are too few backups, so it must be
        // absent with five.
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("not_enough_data")));

        QCOMPARE(texts(children_named<QLabel>(dialog, "activity_label")),
                 (QStringList{"First backup", "Last backup", "Saves", "Scrambles", "Most used tag"}));
        const QList<QLabel*> values = children_named<QLabel>(dialog, "activity_value");
        // The dates are those in the first and last file names. The tag was used twice against
        // once for "Home", and the saves repeat the figure of the card.
        QCOMPARE(texts(values), (QStringList{"2024/01/05", "2024/03/04", "12", "3", "<i>Work</i>"}));
        QCOMPARE(values.last()->textFormat(), Qt::PlainText);

        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("close_button"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(close->minimumHeight(), 34);
        close->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Passes a function that builds a new dialog on the same data, because the one above has
        // already been closed.
        test::save_screenshots(QStringLiteral("stats_dialog"),
                               [this] { return std::make_unique<StatsDialog>(*settings_, store()); });
    }

    // With neither files nor stored counters, the figures have to fall back to zero, including the
    // average, where dividing by the number of backups would be a division by zero.
    void empty_store_and_missing_counters()
    {
        StatsDialog dialog(*settings_, store());
        QCOMPARE(texts(children_named<QLabel>(dialog, "stat_card_value")), (QStringList{"0", "0", "0", "0 B", "0"}));
        QVERIFY(dialog.findChild<BarChart*>(QStringLiteral("month_chart"))->data().isEmpty());
        QVERIFY(children_named<QWidget>(dialog, "progress_row").isEmpty());
        auto* none = dialog.findChild<QLabel*>(QStringLiteral("not_enough_data"));
        QVERIFY(none);
        QCOMPARE(none->text(), QStringLiteral("Not enough data (need 2+ backups)"));
        QCOMPARE(none->styleSheet(), QStringLiteral("font-size: 12px; color: palette(placeholderText);"));
        // An equal style sheet string does not tell which colour the label ends up with, so its
        // palette is compared as well.
        QCOMPARE(none->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::PlaceholderText));
        // Four values instead of five: without any tag the row for the most used one is left out,
        // while missing dates read N/A.
        QCOMPARE(texts(children_named<QLabel>(dialog, "activity_value")), (QStringList{"N/A", "N/A", "0", "0"}));
        test::save_screenshots(QStringLiteral("stats_dialog_empty"),
                               [this] { return std::make_unique<StatsDialog>(*settings_, store()); });
    }

    // Five resolutions with one backup each give 1 / 5 = 20 % apiece. Were the shares taken over
    // the three rows shown, they would read 33 %.
    void only_three_resolution_rows_as_shares_of_the_top_five()
    {
        int day = 1;
        // The day runs from 01 to 05, padded to two digits to keep the date in the file name eight
        // digits long.
        for (const char* resolution : {"800x600", "1024x768", "1280x720", "1920x1080", "2560x1440"})
            write(QStringLiteral("%1_202405%2_120000.json").arg(QLatin1String(resolution)).arg(day++, 2, 10, QLatin1Char('0')),
                  backup("{}"));
        StatsDialog dialog(*settings_, store());
        // All five are tied, and the rows are expected in the order of their dates. Sorting by
        // text would put 1024x768 before 800x600.
        QCOMPARE(texts(children_named<QLabel>(dialog, "progress_label")), (QStringList{"800x600", "1024x768", "1280x720"}));
        QCOMPARE(texts(children_named<QLabel>(dialog, "progress_percentage")), (QStringList{"20%", "20%", "20%"}));
        const QList<QFrame*> fills = children_named<QFrame>(dialog, "progress_fill");
        QCOMPARE(fills.size(), 3);
        QVERIFY(fills[2]->styleSheet().contains(QStringLiteral("#85b7eb")));
        for (const QFrame* fill : fills)
            QCOMPARE(fill->width(), 20);
    }

    void ranking_badges_use_the_rank_colours()
    {
        // Five icons, each moved a different number of times.
        const QStringList names{"A", "B", "C", "D", "E"};
        // Six backups allow five steps between neighbours, just enough for the icon that moves
        // most often.
        for (int step = 0; step < 6; ++step) {
            QByteArray icons = "{";
            for (int i = 0; i < names.size(); ++i) {
                // An icon advances 10 pixels a backup until its own limit and then stays. C, with
                // i = 2, has x at 0, 10, 20, 30, 30, 30 and so moves three times. The different
                // counts leave no ties, which fixes the order of the ranking.
                const int x = step <= 5 - i ? step * 10 : (5 - i) * 10;  // A moves 5 times, E once
                icons += (i ? ", \"" : "\"") + names[i].toUtf8() + "\": [" + QByteArray::number(x) + ", 0]";
            }
            write(QStringLiteral("1920x1080_202406%1_120000.json").arg(step + 1, 2, 10, QLatin1Char('0')),
                  backup(icons + "}"));
        }
        StatsDialog dialog(*settings_, store());
        QCOMPARE(texts(children_named<QLabel>(dialog, "ranked_name")), names);
        const QList<QLabel*> badges = children_named<QLabel>(dialog, "rank_badge");
        QCOMPARE(badges.size(), 5);
        // The first three ranks have colours of their own; the fourth and fifth share those of the
        // palette and so follow the theme.
        const QStringList expected{"color: #E8A817; background: #FFF3D0;", "color: #7B8894; background: #E8ECF0;",
                                   "color: #B5713F; background: #F5E6D8;",
                                   "color: palette(text); background: palette(button);",
                                   "color: palette(text); background: palette(button);"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(badges[i]->text(), QString::number(i + 1));
            QVERIFY2(badges[i]->styleSheet().contains(expected[i]), qPrintable(badges[i]->styleSheet()));
            QCOMPARE(badges[i]->size(), QSize(22, 22));
        }
    }

    // Expected rectangles for place_bars: 6 pixels before, between and after the bars, and 22
    // pixels kept free below them. In the first row the value 2 of at most 5 gives 108 * 2 / 5 =
    // 43 pixels, so its bar starts at 108 - 43 = 65. The next bar begins at 6 + 125 + 6 = 137.
    void bar_geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Counts>("data");
        QTest::addColumn<QList<QRect>>("bars");
        QTest::addColumn<QList<bool>>("strong");
        // CH = 130 - 18 - 4 = 108; B = (400 - 6 * 4) / 3 = 125.
        QTest::newRow("2, 5, 5") << QSize(400, 130) << Counts{{"Jan", 2}, {"Feb", 5}, {"Mar", 5}}
                                 << QList<QRect>{{6, 65, 125, 43}, {137, 0, 125, 108}, {268, 0, 125, 108}}
                                 << QList<bool>{false, true, true};
        // One bar gets all the width between the margins, 300 - 2 * 6 = 288, and the full height
        // of 200 - 22 = 178.
        QTest::newRow("single month is full height") << QSize(300, 200) << Counts{{"May", 1}}
                                                     << QList<QRect>{{6, 0, 288, 178}} << QList<bool>{true};
        // Each bar is (100 - 3 * 6) / 2 = 41 wide. A height of zero is raised to 4 pixels, so the
        // top lies at 108 - 4 = 104.
        QTest::newRow("all zero keeps 4 pixels") << QSize(100, 130) << Counts{{"Jan", 0}, {"Feb", 0}}
                                                 << QList<QRect>{{6, 104, 41, 4}, {53, 104, 41, 4}}
                                                 << QList<bool>{false, false};  // M is 1 then
        // 20 - 4 * 6 is already negative, so the width falls back to 8 pixels. The bars keep their
        // gaps and run past the right edge of the widget rather than overlap.
        QTest::newRow("narrower than the bars need") << QSize(20, 130) << Counts{{"a", 1}, {"b", 1}, {"c", 1}}
                                                     << QList<QRect>{{6, 0, 8, 108}, {20, 0, 8, 108}, {34, 0, 8, 108}}
                                                     << QList<bool>{true, true, true};
        // 108 / 1000 is far less than a pixel, and the 4-pixel minimum applies to small values as
        // it does to zero.
        QTest::newRow("tiny value") << QSize(100, 130) << Counts{{"Jan", 1}, {"Feb", 1000}}
                                    << QList<QRect>{{6, 104, 41, 4}, {53, 0, 41, 108}} << QList<bool>{false, true};
    }

    void bar_geometry()
    {
        QFETCH(QSize, size);
        QFETCH(Counts, data);
        QFETCH(QList<QRect>, bars);
        QFETCH(QList<bool>, strong);
        const std::vector<BarPlacement> placed = place_bars(size, data);
        // Compared before the loop, which indexes both lists by the same number.
        QCOMPARE(int(placed.size()), bars.size());
        for (int i = 0; i < bars.size(); ++i) {
            QCOMPARE(placed[i].bar, bars[i]);
            // The strong colour marks every bar that reaches the maximum, so tied months are all
            // marked. With only zeros the maximum is taken as 1 and no bar is.
            QCOMPARE(placed[i].color, strong[i] ? QColor(QStringLiteral("#378ADD")) : QColor(QStringLiteral("#5BA0D9")));
            // On the bar's top; above it when it would reach the label under the bar.
            QRect value(bars[i].x(), bars[i].y() - 2, bars[i].width(), 14);
            // For a bar at y = 104 in a height of 130 the box would end at 104 - 2 + 13 = 115,
            // past the label's top at 110, so it moves up to end at 103. For a bar at y = 65 it
            // ends at 76 and stays.
            if (value.bottom() >= size.height() - 20)
                value.moveBottom(bars[i].y() - 1);
            QCOMPARE(placed[i].value_box, value);
            // The label box is 4 pixels wider than the bar on both sides and leaves the lowest 2
            // rows of the chart free.
            QCOMPARE(placed[i].label_box, QRect(bars[i].x() - 4, size.height() - 20, bars[i].width() + 8, 18));
        }
    }

    void empty_chart_paints_nothing()
    {
        BarChart chart;
        chart.resize(300, 150);
        QVERIFY(place_bars(chart.size(), {}).empty());
        // Palette and auto-fill together give a background of known colour, so anything painted
        // over it would differ from white.
        chart.setPalette(QPalette(Qt::white));
        chart.setAutoFillBackground(true);
        const QImage image = chart.grab().toImage();
        // Every seventh pixel in both directions is compared, which keeps the test quick and still
        // covers the whole area.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    }

    // Only a four-digit year, a hyphen and a month from 01 to 12 are turned into a name. Any other
    // text comes back unchanged, so an odd key is still shown instead of lost or given a wrong
    // month.
    void month_abbreviations_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("label");
        QTest::newRow("January") << "2024-01" << "Jan";
        QTest::newRow("December") << "1999-12" << "Dec";
        QTest::newRow("month 13") << "2024-13" << "2024-13";
        QTest::newRow("month 00") << "2024-00" << "2024-00";
        QTest::newRow("other form") << "2024/05" << "2024/05";
        QTest::newRow("short") << "2024-5" << "2024-5";
        QTest::newRow("letter in the year") << "20x4-05" << "20x4-05";
    }

    void month_abbreviations()
    {
        QFETCH(QString, month);
        QFETCH(QString, label);
        QCOMPARE(month_abbreviation(month), label);
    }

    // Months of more than one year carry their year; names in the interface's language.
    void month_labels_data()
    {
        QTest::addColumn<QStringList>("months");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("one year") << QStringList{"2026-01", "2026-02"} << "en_US" << QStringList{"Jan", "Feb"};
        // The year stands on a second line of the label, so a chart across a new year has taller
        // labels than one within a year.
        QTest::newRow("across a new year") << QStringList{"2025-12", "2026-01"} << "en_US"
                                           << QStringList{"Dec\n2025", "Jan\n2026"};
        QTest::newRow("German") << QStringList{"2026-03", "2026-05"} << "de_DE" << QStringList{"Mär", "Mai"};
        // A text that is no month does not count as another year, so December stays without its
        // year here.
        QTest::newRow("odd key keeps its text") << QStringList{"2025-12", "junk"} << "en_US" << QStringList{"Dec", "junk"};
    }
    void month_labels()
    {
        QFETCH(QStringList, months);
        QFETCH(QString, locale);
        QFETCH(QStringList, labels);
        // The namespace has to be written out: inside the class the plain name means this test
        // function, which hides the one under test.
        QCOMPARE(tavrino::month_labels(months, QLocale(locale)), labels);
    }

    // A value never overlaps the month under its bar, whatever the bar's height.
    void values_clear_the_labels_data()
    {
        QTest::addColumn<Counts>("data");
        // A tall bar, one raised to the minimum height and a zero, because the place of the value
        // depends on the height of its bar.
        QTest::newRow("one line") << Counts{{"Jan", 1}, {"Feb", 1000}, {"Mar", 0}};
        QTest::newRow("two lines") << Counts{{"Dec\n2025", 1}, {"Jan\n2026", 500}};
    }
    void values_clear_the_labels()
    {
        QFETCH(Counts, data);
        const std::vector<BarPlacement> placed = place_bars(QSize(300, 150), data);
        for (const BarPlacement& bar : placed) {
            // Checks the rule itself and not exact rectangles, so it also holds the two-line
            // labels to it, which bar_geometry does not cover.
            QVERIFY(!bar.value_box.intersects(bar.label_box));
            QVERIFY(bar.value_box.top() >= -2);  // the tallest bar's value starts just above the chart
            // In a chart 150 pixels high the last row is 149; a label reaching further would be
            // cut off.
            QVERIFY(bar.label_box.bottom() < 150);
        }
    }
};

QTEST_MAIN(TestStatsDialog)
#include "tst_stats_dialog.moc"
