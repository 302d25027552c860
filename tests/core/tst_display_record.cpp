// The record of attached displays: made from Qt's screens, written exactly
// as backups hold it, and read back from whatever a file holds.
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "core/display/display_record.h"
#include "ui/display/screens_now.h"

using namespace tavrino;
using json = nlohmann::ordered_json;

namespace {

json to_json(const DisplayRecord& record)
{
    return record.to_json();
}

} // namespace

class TestDisplayRecord : public QObject {
    Q_OBJECT

private slots:
    // Exact halves go to the even neighbour: 2560.5 becomes 2560 but 2561.5 becomes 2562. Values
    // just beside a half, such as 2.4999 and 2.5001, go to the nearest integer as usual.
    void round_half_even_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("rounded");
        QTest::newRow("2560.5") << 2560.5 << 2560LL;
        QTest::newRow("2561.5") << 2561.5 << 2562LL;
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
        QTest::newRow("2.4999") << 2.4999 << 2LL;
        QTest::newRow("2.5001") << 2.5001 << 3LL;
        QTest::newRow("1440") << 1440.0 << 1440LL;
    }

    void round_half_even()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, rounded);
        // The qualified name is needed, because inside the class the test function of the same
        // name hides the free function.
        QCOMPARE(tavrino::round_half_even(value), rounded);
    }

    void metadata_of_scaled_screens()
    {
        // Qt gives sizes in logical pixels, and the record holds them multiplied by the ratio:
        // 1707 x 1.5 = 2560.5 and 960 x 1.5 = 1440. The last argument is the index of the primary
        // screen.
        const auto record = to_json(DisplayRecord::of_screens(
            {{QStringLiteral("A"), QRect(0, 0, 1707, 960), 1.5}, {QStringLiteral("B"), QRect(1707, 0, 1920, 1080), 1.0}}, 0));
        QCOMPARE(record["monitor_count"].get<int>(), 2);
        QCOMPARE(record["screens"][0]["width"].get<int>(), 2560);  // 2560.5 rounds to even
        QCOMPARE(record["screens"][0]["height"].get<int>(), 1440);
        // The density must stay a floating-point value in the JSON even when it is whole, so that
        // it is written as 1.0 and not as 1.
        QVERIFY(record["screens"][0]["pixel_density"].is_number_float());
        QCOMPARE(record["screens"][1]["id"].get<int>(), 1);
        QVERIFY(record["screens"][1]["pixel_density"].is_number_float());  // written as 1.0
        QCOMPARE(record["primary_resolution"].get<std::string>(), std::string("2560x1440"));
        // The ordered JSON type keeps members in the order they were added, so this fixes the
        // order in which they appear in a backup.
        std::vector<std::string> keys;
        for (const auto& item : record.items())
            keys.push_back(item.key());
        QCOMPARE(keys, (std::vector<std::string>{"monitor_count", "screens", "primary_resolution"}));
    }

    void metadata_primary_ratio_zero_counts_as_one()
    {
        // A ratio of zero is treated differently in two places: the primary resolution counts it
        // as 1 and gives 1280x720, while the entry of the screen is multiplied by zero and stores
        // a width of 0.
        const auto record = to_json(DisplayRecord::of_screens({{QStringLiteral("A"), QRect(0, 0, 1280, 720), 0.0}}, 0));
        QCOMPARE(record["primary_resolution"].get<std::string>(), std::string("1280x720"));
        QCOMPARE(record["screens"][0]["width"].get<int>(), 0);
    }

    void metadata_without_screens()
    {
        // The index -1 stands for "no primary screen". The list is then empty but still present,
        // and the resolution is a fixed word.
        const auto record = to_json(DisplayRecord::of_screens({}, -1));
        QCOMPARE(record["monitor_count"].get<int>(), 0);
        QVERIFY(record["screens"].is_array() && record["screens"].empty());
        QCOMPARE(record["primary_resolution"].get<std::string>(), std::string("UnknownResolution"));
    }

    void metadata_from_qt()
    {
        // Without an application object there are no screens to ask.
        QCOMPARE(get_display_metadata().to_json()["primary_resolution"].get<std::string>(), std::string("UnknownResolution"));

        QTemporaryDir directory;
        const QString config = directory.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens":[{"name":"Main","x":0,"y":0,"width":1707,"height":960,"dpr":1.5},
                                  {"name":"Side","x":1707,"y":0,"width":1280,"height":1024,"dpr":1}]})");
        file.close();
        // Relative to the working directory: the platform's options are
        // separated by colons, which a Windows path holds after its drive.
        const QString previous_directory = QDir::currentPath();
        QDir::setCurrent(directory.path());
        // Runs when the function is left, also when a failed QCOMPARE returns early. It is
        // declared after the temporary directory and so runs before that is removed; Windows
        // cannot remove a directory that is still the working directory.
        const auto back = qScopeGuard([&previous_directory] { QDir::setCurrent(previous_directory); });
        // The platform plugin is chosen while the application object is constructed, so this has
        // to be set before it.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
        // QGuiApplication keeps a reference to argc and uses argv as long as it lives, so both are
        // local variables declared before it.
        int argc = 1;
        char name[] = "tst_display_record";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        const auto record = get_display_metadata().to_json();
        QCOMPARE(record["monitor_count"].get<int>(), 2);
        QCOMPARE(record["screens"][0]["name"].get<std::string>(), std::string("Main"));
        QCOMPARE(record["screens"][1]["width"].get<int>(), 1280);
        // The primary screen is the first one in the file: 1707 x 1.5 rounds to 2560, and 960 x
        // 1.5 is 1440.
        QCOMPARE(record["primary_resolution"].get<std::string>(), std::string("2560x1440"));
    }

    // What the window compares after a restore comes from the file as it is:
    // a member of another type is there but has no value.
    void reads_a_stored_record_as_found()
    {
        const auto record = DisplayRecord::from_json(json::parse(
            R"({"monitor_count": "2", "screens": [{"name": "A", "width": 1920, "height": "1080", "pixel_density": null}, 7],
                "primary_resolution": 5})"));
        QVERIFY(record.monitor_count.malformed());
        // The bare 7 in the list keeps its place as an entry marked as no object, so the number of
        // screens stays what the file says.
        QCOMPARE(record.screens.size(), std::size_t(2));
        QCOMPARE(record.screens[0].name, QStringLiteral("A"));
        QCOMPARE(record.screens[0].width.value, std::optional<long long>(1920));
        QVERIFY(record.screens[0].height.malformed());
        // A null member is treated as absent, unlike the height given as text, which is present
        // but malformed.
        QVERIFY(!record.screens[0].pixel_density.present);
        QVERIFY(!record.screens[1].is_object);
        QVERIFY(record.primary_resolution.malformed());
        QCOMPARE(record.primary_resolution_text(), QStringLiteral("UnknownResolution"));
        QVERIFY(!record.empty);
    }

    // Emptiness is about the JSON value as a whole: null and empty containers are empty, while a
    // number or a filled list is not, even though no member can be read from it.
    void empty_records_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("empty");
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("empty list") << QByteArray("[]") << true;
        QTest::newRow("a number") << QByteArray("5") << false;
        QTest::newRow("a list") << QByteArray("[1]") << false;
    }
    void empty_records()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, empty);
        const auto record = DisplayRecord::from_json(json::parse(text.toStdString()));
        QCOMPARE(record.empty, empty);
        QVERIFY(!record.monitor_count.value);
    }

    // A record of screens survives the trip through a backup unchanged.
    void a_record_of_screens_reads_back_as_written()
    {
        // The second screen is the primary one here, so its 1280x1024 must come back as the
        // primary resolution.
        const auto record = DisplayRecord::of_screens(
            {{QStringLiteral("Dell U2720Q"), QRect(0, 0, 2560, 1440), 1.5}, {QStringLiteral("Side"), QRect(2560, 0, 1280, 1024), 1.0}}, 1);
        const auto again = DisplayRecord::from_json(json::parse(record.to_json().dump()));
        // Equality compares the values in memory; the text comparison after it also covers member
        // order and the way numbers are written.
        QVERIFY(again == record);
        QCOMPARE(again.to_json().dump(), record.to_json().dump());
        QCOMPARE(again.primary_resolution_text(), QStringLiteral("1280x1024"));
    }
};

// This main creates no application object. metadata_from_qt() depends on that: it first asks for
// screens without one and then constructs its own with a chosen platform.
QTEST_APPLESS_MAIN(TestDisplayRecord)
#include "tst_display_record.moc"
