// The restore preview: what it reads from a backup, and how it counts the icons.
#include <QLabel>
#include <QtTest>

#include "support/engine_fixture.h"
#include "ui/preview/diff_canvas.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/restore_preview_dialog.h"

using namespace tavrino;
using tavrino::preview::PreviewIcons;
using tavrino::test::EngineFixture;

class TestRestorePreview : public QObject {
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QPointF>("saved");
        QTest::addColumn<QPointF>("now");
        QTest::addColumn<int>("will_move");
        QTest::newRow("same") << QPointF(100, 100) << QPointF(100, 100) << 0;
        QTest::newRow("4 px both") << QPointF(100, 100) << QPointF(104, 96) << 0;
        QTest::newRow("5 px in x") << QPointF(100, 100) << QPointF(105, 100) << 1;
        QTest::newRow("5 px in y") << QPointF(100, 100) << QPointF(100, 95) << 1;
        QTest::newRow("4.5 px") << QPointF(100, 100) << QPointF(104.5, 100) << 1;
    }

    void counts()
    {
        QFETCH(QPointF, saved);
        QFETCH(QPointF, now);
        QFETCH(int, will_move);
        PreviewIcons saved_icons;
        saved_icons.add(QStringLiteral("A"), saved);
        saved_icons.add(QStringLiteral("Gone"), QPointF(1, 1));
        PreviewIcons current;
        current.add(QStringLiteral("New"), QPointF(300, 300));
        current.add(QStringLiteral("A"), now);
        const RestoreCounts counts = classify_restore(saved_icons, current);
        QCOMPARE(counts.will_move, will_move);
        QCOMPARE(counts.in_place, 1 - will_move);
        QCOMPARE(counts.not_on_desktop, 1);  // "New" counts nowhere
    }

    void reading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("icon_count");
        QTest::addColumn<int>("saved_icons");
        QTest::addColumn<QString>("clock");  // "time date"
        QTest::addColumn<QSize>("resolution");

        const QString regular = QStringLiteral("2560x1440_20240131_093005.json");
        QTest::newRow("complete") << regular
                                  << QByteArray(R"({"timestamp": "2023-12-24T18:45:10.123456", "icon_count": 2,
                                     "description": "Home", "icons": {"A": [1, 2], "B": [3, 4]}})")
                                  << "Home" << "2" << 2 << "18:45 24/12/2023" << QSize(2560, 1440);
        QTest::newRow("no timestamp: from the name")
            << regular << QByteArray(R"({"icons": {"A": [1, 2]}})") << "N/A" << "N/A" << 1 << "09:30 31/01/2024"
            << QSize(2560, 1440);
        QTest::newRow("bad timestamp: from the name")
            << regular << QByteArray(R"({"timestamp": 5, "icons": {}})") << "N/A" << "N/A" << 0 << "09:30 31/01/2024"
            << QSize(2560, 1440);
        QTest::newRow("irregular name") << QStringLiteral("mine.json") << QByteArray(R"({"icons": {}})") << "N/A" << "N/A"
                                        << 0 << "--:-- --/--/----" << QSize(1920, 1080);
        QTest::newRow("broken JSON") << regular << QByteArray("{\"icons\": ") << "N/A (Old Format)" << "N/A" << 0
                                     << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("array document") << regular << QByteArray("[1, 2]") << "N/A (Old Format)" << "N/A" << 0
                                        << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("not UTF-8") << regular << QByteArray("{\"description\": \"\xFF\"}") << "N/A (Old Format)"
                                   << "N/A" << 0 << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("missing file") << QStringLiteral("1920x1080_20240131_093005.json") << QByteArray()
                                      << "N/A (Old Format)" << "N/A" << 0 << "09:30 31/01/2024" << QSize(1920, 1080);
        QTest::newRow("wrong types") << regular
                                     << QByteArray(R"({"description": 7, "icon_count": "12",
                                        "icons": {"A": [1, "x"], "B": [1], "C": [5, 6.5]}})")
                                     << "N/A" << "12" << 1 << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("icons not an object") << regular << QByteArray(R"({"icons": [1, 2], "icon_count": 2})") << "N/A"
                                             << "2" << 0 << "09:30 31/01/2024" << QSize(2560, 1440);
    }

    void reading()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, tag);
        QFETCH(QString, icon_count);
        QFETCH(int, saved_icons);
        QFETCH(QString, clock);
        QFETCH(QSize, resolution);
        EngineFixture fixture;
        if (!content.isEmpty())
            fixture.write_backup(name, content);
        const RestorePreviewData data = read_restore_preview(fixture.backup_dir(), name);
        QCOMPARE(data.tag, tag);
        QCOMPARE(data.icon_count, icon_count);
        QCOMPARE(data.saved.size(), saved_icons);
        QCOMPARE(data.clock_time + u' ' + data.clock_date, clock);
        QCOMPARE(data.preview_resolution, resolution);
    }

    void dialog_shows_data_as_text()
    {
        EngineFixture fixture({{QStringLiteral("A"), 10, 10}, {QStringLiteral("<i>B</i>"), 50, 50}});
        fixture.write_backup(QStringLiteral("1920x1080_20240131_093005.json"),
                             R"({"description": "<b>x</b> & y", "icon_count": 3,
                                 "icons": {"A": [14, 6], "<i>B</i>": [55, 50], "C": [1, 1]}})");
        RestorePreviewDialog dialog(QStringLiteral("1920x1080_20240131_093005.json"), fixture.engine());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirm Restore — Live Preview"));
        QCOMPARE(dialog.minimumSize(), QSize(900, 580));
        QCOMPARE(dialog.size(), QSize(1000, 640));
        QCOMPARE(dialog.counts().in_place, 1);
        QCOMPARE(dialog.counts().will_move, 1);
        QCOMPARE(dialog.counts().not_on_desktop, 1);

        // Pairs apart by two non-breaking spaces, the items of the summary by three.
        QVERIFY(dialog.info_label()->text().contains(QStringLiteral("&nbsp;&nbsp;<b>Resolution:</b>")));
        QVERIFY(dialog.summary_label()->text().contains(QStringLiteral("&nbsp;&nbsp;&nbsp;<span")));
        QTextDocument info;
        info.setHtml(dialog.info_label()->text());
        QCOMPARE(info.toPlainText(), QStringLiteral("File: 1920x1080_20240131_093005.json  Resolution: 1920x1080  "
                                                    "Icons: 3  Tag: <b>x</b> & y  Timestamp: 2024/01/31 09:30:05"));
        QTextDocument summary;
        summary.setHtml(dialog.summary_label()->text());
        QCOMPARE(summary.toPlainText(), QStringLiteral("⬤ 1 will move   ⬤ 1 already in place   ⬤ 1 not on desktop"));
        QCOMPARE(dialog.preview()->canvas()->clock_time(), QStringLiteral("09:30"));
        QCOMPARE(dialog.preview()->canvas()->clock_date(), QStringLiteral("31/01/2024"));
        QCOMPARE(dialog.preview()->canvas()->resolution(), QSize(1920, 1080));
    }
};

QTEST_MAIN(TestRestorePreview)
#include "tst_restore_preview.moc"
