/*
 * Checks two parsers: one splits a backup file name into resolution, time stamp and readable date,
 * the other turns a resolution text into a pair of numbers. Each runs over a table of rows
 * supplied by its _data function. Both are strict, so a near miss such as an upper-case X or an
 * extra space yields nothing rather than a best guess. Failure shows as "N/A" in all three fields
 * of a file name, and as an empty optional for a resolution.
 */
#include <QtTest>

#include "core/backup/backup_names.h"

using namespace tavrino;

class TestBackupNames : public QObject {
    Q_OBJECT

private slots:
    void parse_backup_filename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("timestamp");
        // A refused name gives "N/A" in every field; no part that happened to be readable is kept.
        const QString na = QStringLiteral("N/A");
        QTest::newRow("typical") << "1920x1080_20240131_093005.json" << "2024/01/31 09:30:05" << "1920x1080"
                                 << "20240131_093005";
        QTest::newRow("leap day") << "1920x1080_20240229_120000.json" << "2024/02/29 12:00:00" << "1920x1080"
                                  << "20240229_120000";
        // Years divisible by 100 are leap years only if 400 divides them too, so 2000 has a 29
        // February and 1900, further down, has none.
        QTest::newRow("century leap day") << "800x600_20000229_000000.json" << "2000/02/29 00:00:00" << "800x600"
                                          << "20000229_000000";
        // The file name parser checks only the form of the resolution. The same "0x0" would be
        // refused by parse_resolution_string(), which wants both sides above zero.
        QTest::newRow("zero resolution is well-formed") << "0x0_20240131_093005.json" << "2024/01/31 09:30:05"
                                                        << "0x0" << "20240131_093005";
        // The first and last accepted years; year 0 is refused below.
        QTest::newRow("year 1 and 9999") << "1x1_00010101_235959.json" << "0001/01/01 23:59:59" << "1x1"
                                         << "00010101_235959";
        QTest::newRow("not a leap year") << "1920x1080_20230229_120000.json" << na << na << na;
        QTest::newRow("1900 not a leap year") << "1920x1080_19000229_120000.json" << na << na << na;
        QTest::newRow("hour 24") << "1920x1080_20240131_240000.json" << na << na << na;
        QTest::newRow("minute 60") << "1920x1080_20240131_126000.json" << na << na << na;
        QTest::newRow("second 60") << "1920x1080_20240131_120060.json" << na << na << na;
        QTest::newRow("month 13") << "1920x1080_20241301_080000.json" << na << na << na;
        QTest::newRow("day 0") << "1920x1080_20240100_080000.json" << na << na << na;
        QTest::newRow("April 31") << "1920x1080_20240431_080000.json" << na << na << na;
        QTest::newRow("year 0") << "1920x1080_00000101_080000.json" << na << na << na;
        QTest::newRow("upper-case X") << "1920X1080_20240131_093005.json" << na << na << na;
        QTest::newRow("upper-case extension") << "1920x1080_20240131_093005.JSON" << na << na << na;
        // The kind of name a file manager gives to a second copy. Nothing may stand between the
        // time and the extension.
        QTest::newRow("copy suffix") << "1920x1080_20240131_093005 (1).json" << na << na << na;
        QTest::newRow("short date") << "1920x1080_2024013_093005.json" << na << na << na;
        QTest::newRow("prefix") << "backup_1920x1080_20240131_093005.json" << na << na << na;
        QTest::newRow("unknown resolution") << "UnknownResolution_20240131_093005.json" << na << na << na;
        QTest::newRow("no resolution") << "_20240131_093005.json" << na << na << na;
        // Arabic-Indic digits are digits in Unicode too, so a check for "any digit" would accept
        // them; only 0 to 9 may pass.
        QTest::newRow("non-ASCII digits") << "١٩٢٠x1080_20240131_093005.json" << na << na << na;
        // In many regex dialects "$" also matches just before a final line break, so the pattern
        // has to be tied to the very end of the text.
        QTest::newRow("trailing newline") << "1920x1080_20240131_093005.json\n" << na << na << na;
        QTest::newRow("other file") << "notes.json" << na << na << na;
    }

    void parse_backup_filename()
    {
        QFETCH(QString, name);
        QFETCH(QString, readable);
        QFETCH(QString, resolution);
        QFETCH(QString, timestamp);
        // The prefix is needed because this test function has the same name and would hide the one
        // being tested.
        const ParsedBackupName parsed = tavrino::parse_backup_filename(name);
        QCOMPARE(parsed.readable_date, readable);
        QCOMPARE(parsed.resolution, resolution);
        QCOMPARE(parsed.timestamp_part, timestamp);
        // The expected answer comes from the timestamp column: "N/A" there means the name is not
        // well-formed.
        QCOMPARE(parsed.is_well_formed(), timestamp != QLatin1String("N/A"));
        // The two shortcuts must agree with the full parser on every row, refused names included.
        QCOMPARE(get_readable_date(name), readable);
        QCOMPARE(get_resolution_from_filename(name), resolution);
    }

    void parse_resolution_string_data()
    {
        // A QVariant rather than a QString, because the function must also cope with a number or
        // with no value at all, as in the last two rows.
        QTest::addColumn<QVariant>("value");
        // Zero can stand for "nothing" because a side of zero is itself refused, so no valid
        // result contains it.
        QTest::addColumn<int>("width");  // 0: nothing
        QTest::addColumn<int>("height");
        QTest::newRow("plain") << QVariant(QStringLiteral("1920x1080")) << 1920 << 1080;
        // Leading zeros are dropped and the number stays decimal: "0800" is 800, not an octal
        // number.
        QTest::newRow("leading zeros") << QVariant(QStringLiteral("0800x0600")) << 800 << 600;
        QTest::newRow("zero width") << QVariant(QStringLiteral("0x1080")) << 0 << 0;
        QTest::newRow("zero height") << QVariant(QStringLiteral("1920x000")) << 0 << 0;
        QTest::newRow("leading space") << QVariant(QStringLiteral(" 1920x1080")) << 0 << 0;
        QTest::newRow("spaces around x") << QVariant(QStringLiteral("1920 x 1080")) << 0 << 0;
        QTest::newRow("upper-case X") << QVariant(QStringLiteral("1920X1080")) << 0 << 0;
        QTest::newRow("sign") << QVariant(QStringLiteral("+1920x1080")) << 0 << 0;
        // The whole text has to match; reading the first two numbers and ignoring "x2" would be
        // wrong.
        QTest::newRow("three parts") << QVariant(QStringLiteral("1920x1080x2")) << 0 << 0;
        QTest::newRow("N/A") << QVariant(QStringLiteral("N/A")) << 0 << 0;
        QTest::newRow("unknown") << QVariant(QStringLiteral("UnknownResolution")) << 0 << 0;
        QTest::newRow("empty") << QVariant(QString()) << 0 << 0;
        QTest::newRow("not text") << QVariant(1920) << 0 << 0;
        QTest::newRow("no value") << QVariant() << 0 << 0;
    }

    void parse_resolution_string()
    {
        QFETCH(QVariant, value);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto parsed = tavrino::parse_resolution_string(value);
        // The width alone decides whether a result is expected, so a refused row must have 0
        // there.
        QCOMPARE(parsed.has_value(), width != 0);
        if (parsed) {
            QCOMPARE(parsed->first, width);
            QCOMPARE(parsed->second, height);
        }
    }
};

// No application object is created, which is enough because the tests only handle text and
// numbers.
QTEST_APPLESS_MAIN(TestBackupNames)
#include "tst_backup_names.moc"
