/*
 * Checks the backup statistics by writing small JSON files into a temporary folder and comparing
 * what compute_all() reports with figures worked out by hand. init() hands each test function, and
 * each of its data rows, a new folder; write() fills it and compute() reads it back, so no result
 * carries over. Resolutions and dates come from the file names, icon counts, tags and moves from
 * the contents, which is why the names are chosen as carefully as the JSON.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/stats/stats.h"

using namespace tavrino;
using Counts = QList<QPair<QString, int>>;

namespace {

// Joins its arguments into the JSON as they are, without quoting or checking. Both must already be
// JSON values, so a text needs its own quotes ("\"Tagged\"") and an odd value such as 5 or null
// can be put in on purpose.
QByteArray backup(const QByteArray& icons, const QByteArray& description = "\"\"")
{
    return "{\"description\": " + description + ", \"icons\": " + icons + "}";
}

} // namespace

class TestStats : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> directory_;

    // QVERIFY leaves only this helper when it fails: the failure is recorded, but the calling test
    // goes on. Opening for writing truncates, so a second write to the same name replaces the
    // first, and the file is closed on return, before compute() looks at it.
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(directory_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    BackupStatistics compute() const { return compute_all(directory_->path()); }

private slots:
    // Assigning the new directory destroys the one of the previous test together with its files.
    void init() { directory_ = std::make_unique<QTemporaryDir>(); }

    void empty_results()
    {
        // Two ways to have no backups: a folder that does not exist and one whose only file is not
        // a .json. Both must give the same empty result and no error.
        for (const QString& path : {directory_->filePath(QStringLiteral("missing")), directory_->path()}) {
            write(QStringLiteral("notes.txt"), "x");
            const BackupStatistics statistics = compute_all(path);
            QCOMPARE(statistics.file_count, 0);
            QCOMPARE(statistics.total_bytes, 0);
            // With no icon counts there is nothing to divide by, and the average is 0.
            QCOMPARE(statistics.avg_icons, 0);
            QCOMPARE(statistics.first_date, QStringLiteral("N/A"));
            QCOMPARE(statistics.last_date, QStringLiteral("N/A"));
            QVERIFY(statistics.backups_per_month.isEmpty() && statistics.top_resolutions.isEmpty()
                    && statistics.top_tags.isEmpty() && statistics.most_moved_icons.isEmpty());
        }
    }

    void format_bytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        // The unit is chosen from the byte count before rounding: 1048575 is below 1 MB, and
        // 1048575 / 1024 = 1023.999 is then shown as 1024.0 KB.
        QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
        // MB is the largest unit, so a GiB stays 1024.0 MB.
        QTest::newRow("1 GiB") << qint64(1) * 1024 * 1024 * 1024 << "1024.0 MB";
    }

    void format_bytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        // The namespace is needed here: inside the class the plain name would find this test slot,
        // not the function under test.
        QCOMPARE(tavrino::format_bytes(bytes), text);
    }

    void months_dates_and_resolutions()
    {
        const char* names[] = {"1920x1080_20230115_100000.json", "2560x1440_20230301_100000.json",
                               "1920x1080_20230302_100000.json", "2560x1440_20230505_100000.json",
                               "800x600_20230601_100000.json", "800x600_20230701_100000.json",
                               "800x600_20230801_100000.json", "1920x1080_20230902_100000.json"};
        // The expected total is summed from what is really written, so it stays right if backup()
        // changes its layout.
        qint64 bytes = 0;
        for (const char* name : names) {
            const QByteArray content = backup("{}");
            write(QLatin1String(name), content);
            bytes += content.size();
        }
        const BackupStatistics statistics = compute();
        QCOMPARE(statistics.file_count, 8);
        QCOMPARE(statistics.total_bytes, bytes);
        // The first date covers every file, including the January one that the list of six months
        // leaves out.
        QCOMPARE(statistics.first_date, QStringLiteral("2023/01/15"));
        QCOMPARE(statistics.last_date, QStringLiteral("2023/09/02"));
        // Seven months with backups: the six latest, oldest first; no entry for February or April.
        QCOMPARE(statistics.backups_per_month,
                 (Counts{{"2023-03", 2}, {"2023-05", 1}, {"2023-06", 1}, {"2023-07", 1}, {"2023-08", 1}, {"2023-09", 1}}));
        // 1920x1080 and 800x600 have three each: the older first appearance wins the tie.
        QCOMPARE(statistics.top_resolutions, (Counts{{"1920x1080", 3}, {"800x600", 3}, {"2560x1440", 2}}));
    }

    void average_icons_rounds_half_to_even_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("average");
        // The averages are 2.5, 3.5 and 1.5. Rounding half up would turn 2.5 into 3, and cutting
        // off the fraction would turn 3.5 into 3, so the first two rows together rule out both.
        QTest::newRow("2 and 3") << 2 << 3 << 2;
        QTest::newRow("3 and 4") << 3 << 4 << 4;
        QTest::newRow("1 and 2") << 1 << 2 << 2;
    }

    void average_icons_rounds_half_to_even()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, average);
        // Builds a map of count icons with distinct names, as a repeated name would be one icon:
        // icons(2) is {"I0": [0, 0], "I1": [0, 0]}.
        const auto icons = [](int count) {
            QByteArray map = "{";
            for (int i = 0; i < count; ++i)
                map += (i ? ", " : "") + QStringLiteral("\"I%1\": [0, 0]").arg(i).toUtf8();
            return map + "}";
        };
        write(QStringLiteral("1x1_20240101_000000.json"), backup(icons(first)));
        write(QStringLiteral("1x1_20240102_000000.json"), backup(icons(second)));
        QCOMPARE(compute().avg_icons, average);
    }

    void odd_files_count_as_documented()
    {
        // The blanks around the tag are trimmed, so this file counts under the same "Work" as days
        // 4 and 9.
        write(QStringLiteral("1920x1080_20240101_000000.json"), backup(R"({"A": [0, 0]})", "\" Work \""));
        write(QStringLiteral("1920x1080_20240102_000000.json"), "{\"icons\": ");            // broken JSON
        write(QStringLiteral("1920x1080_20240103_000000.json"), "{\"icons\": {\"\xFF\": 1}}");  // not UTF-8
        // A list of icons gives no count, but the description of the same file still counts as a
        // tag.
        write(QStringLiteral("1920x1080_20240104_000000.json"), R"({"description": "Work", "icons": [1, 2]})");
        // The reverse case: a description that is not text gives no tag, while the icon still
        // counts.
        write(QStringLiteral("1920x1080_20240105_000000.json"), R"({"description": 7, "icons": {"A": [40, 0]}})");
        // A description of blanks is no tag. The two icons count although neither position can be
        // read.
        write(QStringLiteral("1920x1080_20240106_000000.json"), backup(R"({"A": "far away", "B": [1]})", "\"  \""));
        write(QStringLiteral("my layout.json"), R"({"A": [100, 0], "C": [5, 5]})");  // bare map, newest
        write(QStringLiteral("1920x1080_20240107_000000.json"), "[1, 2, 3]");
        write(QStringLiteral("1920x1080_20240108_000000.json"), R"({"description": ["Home"], "icons": "none"})");
        // An empty object is a real count of 0 and lowers the average, unlike icons of the wrong
        // type. Other text fields, such as the note, are not tags.
        write(QStringLiteral("1920x1080_20240109_000000.json"), R"({"description": "Work", "note": "Play", "icons": {}})");
        const BackupStatistics statistics = compute();
        // Unreadable files are still files: all ten count here, whatever they hold.
        QCOMPARE(statistics.file_count, 10);
        // Icon counts: 1 (first), 1 (description 7), 2 (odd positions), 0 (empty icons), 2 (bare map).
        QCOMPARE(statistics.avg_icons, 1);  // 6 / 5 = 1.2
        QCOMPARE(statistics.top_tags, (Counts{{"Work", 3}}));
        // The bare map sorts as newest but has no date in its name, so day 9 stays the last date,
        // and only nine files have a resolution.
        QCOMPARE(statistics.last_date, QStringLiteral("2024/01/09"));
        QCOMPARE(statistics.top_resolutions, (Counts{{"1920x1080", 9}}));
        // A moves 0 -> 40 (day 5), is unknown on day 6, then the bare map has it at 100.
        QCOMPARE(statistics.most_moved_icons, (Counts{{"A", 1}}));
    }

    void icons_that_are_not_an_object_give_no_count_data()
    {
        QTest::addColumn<QByteArray>("icons");
        QTest::newRow("text") << QByteArray("\"none\"");
        QTest::newRow("number") << QByteArray("5");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("list") << QByteArray("[[\"A\", [1, 2]]]");
    }

    void icons_that_are_not_an_object_give_no_count()
    {
        QFETCH(QByteArray, icons);
        // Three icons make the difference visible: if the second file counted as 0, the average
        // would be 1.5 and round to 2 instead of 3.
        write(QStringLiteral("1920x1080_20240101_000000.json"), backup(R"({"A": [0, 0], "B": [0, 0], "C": [0, 0]})"));
        write(QStringLiteral("1920x1080_20240102_000000.json"), backup(icons, "\"Tagged\""));
        const BackupStatistics statistics = compute();
        QCOMPARE(statistics.avg_icons, 3);  // only the first file has a count
        QCOMPARE(statistics.top_tags, (Counts{{"Tagged", 1}}));
    }

    void most_moved_data()
    {
        QTest::addColumn<QList<QByteArray>>("snapshots");
        QTest::addColumn<Counts>("moved");
        QTest::newRow("single backup") << QList<QByteArray>{R"({"A": [0, 0]})"} << Counts{};
        // A differs by 4 on both axes and stays put; B differs by 5 on one axis, which is enough
        // for a move.
        QTest::newRow("4 pixels is not a move") << QList<QByteArray>{R"({"A": [0, 0], "B": [0, 0]})", R"({"A": [4, -4], "B": [0, 5]})"}
                                                << Counts{{"B", 1}};
        // Step by step C and A move, then A and B, then C and B, so each has two. C comes before A
        // because the second snapshot lists it first.
        QTest::newRow("ties by first move") << QList<QByteArray>{R"({"A": [0, 0], "B": [0, 0], "C": [0, 0]})",
                                                                 R"({"C": [9, 0], "A": [9, 0], "B": [0, 0]})",
                                                                 R"({"C": [9, 0], "A": [0, 0], "B": [9, 0]})",
                                                                 R"({"C": [0, 0], "A": [0, 0], "B": [0, 0]})"}
                                            << Counts{{"C", 2}, {"A", 2}, {"B", 2}};
        QTest::newRow("new icons do not move") << QList<QByteArray>{R"({"A": [0, 0]})", R"({"A": [0, 0], "N": [50, 50]})"}
                                               << Counts{};
        // Six icons move and the list holds five. A leads with two moves; the rest tie at one and
        // keep the order of the second snapshot, which drops B.
        QTest::newRow("top five") << QList<QByteArray>{R"({"A": [0, 0], "B": [0, 0], "C": [0, 0], "D": [0, 0], "E": [0, 0], "F": [0, 0]})",
                                                       R"({"F": [9, 9], "E": [9, 9], "D": [9, 9], "C": [9, 9], "B": [9, 9], "A": [9, 9]})",
                                                       R"({"A": [0, 0], "F": [9, 9], "E": [9, 9], "D": [9, 9], "C": [9, 9], "B": [9, 9]})"}
                                  << Counts{{"A", 2}, {"F", 1}, {"E", 1}, {"D", 1}, {"C", 1}};
        QTest::newRow("a position holding an array is unknown") << QList<QByteArray>{R"({"A": [[0], 0]})", R"({"A": [[50], 50]})"}
                                                              << Counts{};
        // If the first position of the repeated name were used, A would seem to move from 0 to 50.
        QTest::newRow("a repeated name keeps its last position") << QList<QByteArray>{R"({"A": [0, 0], "A": [50, 50]})", R"({"A": [50, 50]})"}
                                                               << Counts{};
        // Two names, not one: Qt's own conversion would drop the U+FEFF.
        QTest::newRow("names that begin like a byte-order mark")
            << QList<QByteArray>{"{\"\xEF\xBB\xBF" "A\": [0, 0], \"A\": [0, 0]}", "{\"A\": [0, 0], \"\xEF\xBB\xBF" "A\": [9, 9]}"}
            << Counts{{QChar(0xFEFF) + QStringLiteral("A"), 1}};
    }

    void most_moved()
    {
        QFETCH(QList<QByteArray>, snapshots);
        QFETCH(Counts, moved);
        // The day goes into the file name with two digits (01, 02), which puts the snapshots in
        // the order of the list.
        int day = 1;
        for (const QByteArray& icons : snapshots)
            write(QStringLiteral("1920x1080_202401%1_000000.json").arg(day++, 2, 10, QLatin1Char('0')), backup(icons));
        QCOMPARE(compute().most_moved_icons, moved);
    }

    void files_sort_oldest_first_with_irregular_names_last()
    {
        write(QStringLiteral("1920x1080_20240102_000000.json"), "{}");
        write(QStringLiteral("notes.json"), "{}");
        write(QStringLiteral("800x600_20240101_000000.json"), "{}");
        write(QStringLiteral("UPPER.JSON"), "{}");
        const QStringList files = sorted_backup_files(directory_->path());
        // The date decides, not the text of the name: by text, 1920x1080 would come before
        // 800x600. UPPER.JSON is not listed, as the extension must be in lower case.
        QCOMPARE(files, (QStringList{"800x600_20240101_000000.json", "1920x1080_20240102_000000.json", "notes.json"}));
    }
};

// A core application is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestStats)
#include "tst_stats.moc"
