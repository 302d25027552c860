// Which backups count as saved on the same displays, and finding the newest.
#include <QtTest>

#include "core/display/display_configuration.h"
#include "core/display/layout_for_display.h"
#include "support/engine_fixture.h"

using namespace tavrino;
using json = nlohmann::ordered_json;

// Lets QTest store a JSON value in a data column and QFETCH read it back. The macro specialises a
// Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(nlohmann::ordered_json)

namespace {

// The monitor count is taken from the list itself, so a record made here always agrees with its
// screens. Tests that need a wrong count build the object by hand.
json screens(const char* list, const char* primary = "1920x1080")
{
    json record = json::parse(list);
    return json{{"monitor_count", record.size()}, {"screens", record}, {"primary_resolution", primary}};
}

// The reference setup: one screen at 100% and a larger one at 125%, with the first as primary
// through the default of screens().
const char* const kDocked =
    R"([{"id": 0, "name": "A", "width": 1920, "height": 1080, "pixel_density": 1.0},
        {"id": 1, "name": "B", "width": 2560, "height": 1440, "pixel_density": 1.25}])";

// The configuration of a record as a backup stores it.
std::optional<DisplayConfiguration> configuration_of(const json& record)
{
    return display_configuration_of(DisplayRecord::from_json(record));
}

} // namespace

class TestDisplayConfiguration : public QObject {
    Q_OBJECT

private slots:
    // Rows are compared with kDocked. Sizes, scaling, the number of screens and the primary
    // resolution count; order, names and ids do not.
    void match_data()
    {
        QTest::addColumn<json>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same record") << screens(kDocked) << true;
        QTest::newRow("other order, names and ids")
            << screens(R"([{"id": 7, "name": "X", "width": 2560, "height": 1440, "pixel_density": 1.25},
                           {"id": 3, "name": "Y", "width": 1920, "height": 1080, "pixel_density": 1.0}])")
            << true;
        // 1.2501 times 100 is 125.01, which rounds to the same 125% as 1.25. The first screen
        // gives no density at all and still matches, so a missing density counts as 1.0.
        QTest::newRow("density 1.2501 rounds to 125%")
            << screens(R"([{"width": 1920, "height": 1080}, {"width": 2560, "height": 1440, "pixel_density": 1.2501}])")
            << true;
        QTest::newRow("one screen fewer") << screens(R"([{"width": 1920, "height": 1080, "pixel_density": 1.0}])") << false;
        QTest::newRow("a size differs")
            << screens(R"([{"width": 1920, "height": 1200}, {"width": 2560, "height": 1440, "pixel_density": 1.25}])")
            << false;
        QTest::newRow("scaling differs")
            << screens(R"([{"width": 1920, "height": 1080}, {"width": 2560, "height": 1440, "pixel_density": 1.5}])")
            << false;
        // The list of screens is the same as in the reference; the primary resolution alone makes
        // this a different configuration.
        QTest::newRow("the other screen is primary") << screens(kDocked, "2560x1440") << false;
    }

    void match()
    {
        QFETCH(json, other);
        QFETCH(bool, same);
        const auto docked = configuration_of(screens(kDocked));
        // Two empty optionals compare equal, so without this check an unusable reference could
        // match an unusable row.
        QVERIFY(docked.has_value());
        QCOMPARE(configuration_of(other) == docked, same);
    }

    // Each record here must give no configuration, so a damaged backup can never be taken for one
    // saved on the current displays.
    void unusable_records_data()
    {
        QTest::addColumn<json>("record");
        QTest::newRow("not an object") << json::array();
        QTest::newRow("no screens") << json{{"monitor_count", 0}, {"screens", json::array()}, {"primary_resolution", "x"}};
        // The count says 2 but one screen is listed. The record is refused as a whole; neither
        // number is preferred.
        QTest::newRow("count disagrees") << json{{"monitor_count", 2}, {"screens", json::parse(R"([{"width": 1, "height": 1}])")}, {"primary_resolution", "1x1"}};
        QTest::newRow("width as text") << screens(R"([{"width": "1920", "height": 1080}])");
        QTest::newRow("zero height") << screens(R"([{"width": 1920, "height": 0}])");
        QTest::newRow("zero density") << screens(R"([{"width": 1920, "height": 1080, "pixel_density": 0}])");
        // A density has an upper bound as well as having to be above zero.
        QTest::newRow("absurd density") << screens(R"([{"width": 1920, "height": 1080, "pixel_density": 1000}])");
        QTest::newRow("screens not a list") << json{{"screens", 5}, {"primary_resolution", "1x1"}};
        QTest::newRow("primary resolution a number")
            << json{{"screens", json::parse(R"([{"width": 1, "height": 1}])")}, {"primary_resolution", 11}};
        // A missing density is accepted elsewhere, but one that is present with the wrong type
        // spoils the record.
        QTest::newRow("density not a number") << screens(R"([{"width": 1920, "height": 1080, "pixel_density": "2"}])");
        QTest::newRow("no primary resolution") << json{{"screens", json::parse(R"([{"width": 1, "height": 1}])")}};
    }

    void unusable_records()
    {
        QFETCH(json, record);
        QVERIFY(!configuration_of(record).has_value());
    }

    void describe_names_sizes_and_scaling()
    {
        // Scaling is printed just for the screen that is not at 100%, so the first size stands
        // without a suffix.
        QCOMPARE(configuration_of(screens(kDocked))->describe(),
                 QStringLiteral("2 screen(s): 1920x1080, 2560x1440 @125%"));
    }

    void newest_backup_for_the_displays()
    {
        test::EngineFixture fixture;
        const std::string docked = screens(kDocked).dump();
        // Wraps a display record in the smallest useful backup, with one icon. The record goes in
        // as text so that it is stored just as given.
        const auto write = [&](const QString& name, const std::string& displays) {
            fixture.write_backup(name, QByteArray::fromStdString(
                                           R"({"display_metadata": )" + displays + R"(, "icons": {"A": [1, 2]}})"));
        };
        // Four files, of which the oldest is the right answer. The second holds one screen instead
        // of two, the third holds the right record but its file name gives another primary
        // resolution, and the fourth cannot be parsed. The search has to pass over all three
        // without failing.
        write(QStringLiteral("1920x1080_20240101_080000.json"), docked);
        write(QStringLiteral("1920x1080_20240102_080000.json"), screens(R"([{"width": 1920, "height": 1080}])").dump());
        write(QStringLiteral("2560x1440_20240103_080000.json"), docked);  // named after another primary
        fixture.write_backup(QStringLiteral("1920x1080_20240104_080000.json"), "not json");
        const BackupStore store(fixture.backup_dir());
        QCOMPARE(newest_backup_for(store, *configuration_of(screens(kDocked))),
                 std::optional<QString>(QStringLiteral("1920x1080_20240101_080000.json")));
        // No file was saved on this single small screen, so the result is empty and not simply the
        // newest backup.
        QCOMPARE(newest_backup_for(store, *configuration_of(screens(R"([{"width": 800, "height": 600}])", "800x600"))),
                 std::nullopt);
    }

    // The layouts must hold the same names at the same places, whatever the order in the file. An
    // icon missing from the backup, another name in its place or one coordinate off by 1 makes
    // them differ.
    void backup_holds_layout_compares_names_and_places()
    {
        IconMap icons;
        icons.set(QStringLiteral("A"), QPoint(1, 2));
        icons.set(QStringLiteral("B"), QPoint(3, 4));
        QVERIFY(backup_holds_layout(json::parse(R"({"icons": {"B": [3, 4], "A": [1, 2]}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2], "B": [3, 5]}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2]}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2], "C": [3, 4]}})"), icons));
        // Entries that are not a pair of integers, such as text, three numbers or a number in
        // quotes, count as different and do not raise an error.
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2], "B": "3,4"}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2], "B": [3, 4, 5]}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": {"A": [1, 2], "B": [3, "4"]}})"), icons));
        QVERIFY(!backup_holds_layout(json::parse(R"({"icons": []})"), IconMap()));  // not a backup
    }
};

QTEST_GUILESS_MAIN(TestDisplayConfiguration)
#include "tst_display_configuration.moc"
