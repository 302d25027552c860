// The restore preview: what it reads from a backup, and how it counts the icons.
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include "support/engine_fixture.h"
#include "ui/preview/diff_canvas.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/restore_preview_dialog.h"

using namespace tavrino;
using tavrino::preview::PreviewIcons;
using tavrino::test::EngineFixture;

// Follows a backup from its JSON file to the restore preview and on to the restore itself. The
// first slots feed read_restore_preview() with good and damaged files, and the later ones build a
// RestorePreviewDialog over an EngineFixture that holds made-up desktop icons and a backup. They
// compare the dialog's counts, label text, layout and canvas with expected values. The last two
// also run the engine's restore and check that the icons end where the dialog said they would,
// with scaling on and off.
class TestRestorePreview : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("icon_count");
        QTest::addColumn<int>("saved_icons");
        QTest::addColumn<QString>("clock");  // "time date"
        QTest::addColumn<QSize>("resolution");

        // The name carries a resolution and a moment, here 2560x1440 and 31/01/2024 09:30:05. The
        // first row's timestamp is a different day, so its expected clock shows that the content
        // wins over the name.
        const QString regular = QStringLiteral("2560x1440_20240131_093005.json");
        QTest::newRow("complete") << regular
                                  << QByteArray(R"({"timestamp": "2023-12-24T18:45:10.123456", "icon_count": 2,
                                     "description": "Home", "icons": {"A": [1, 2], "B": [3, 4]}})")
                                  << "Home" << "2" << 2 << "18:45 24/12/2023" << QSize(2560, 1440);
        QTest::newRow("no timestamp: from the name")
            << regular << QByteArray(R"({"icons": {"A": [1, 2]}})") << "N/A" << "N/A" << 1 << "09:30 31/01/2024"
            << QSize(2560, 1440);
        // A number is not accepted as a timestamp, so the clock comes from the name. The empty
        // icons object gives 0 saved icons, while the icon_count text stays N/A because it is not
        // derived from the icons.
        QTest::newRow("bad timestamp: from the name")
            << regular << QByteArray(R"({"timestamp": 5, "icons": {}})") << "N/A" << "N/A" << 0 << "09:30 31/01/2024"
            << QSize(2560, 1440);
        // With nothing to parse in the name and no timestamp in the content, the clock shows
        // dashes and the resolution falls back to 1920x1080.
        QTest::newRow("irregular name") << QStringLiteral("mine.json") << QByteArray(R"({"icons": {}})") << "N/A" << "N/A"
                                        << 0 << "--:-- --/--/----" << QSize(1920, 1080);
        // An unreadable document gets its own tag, "N/A (Old Format)", while a readable one
        // without a description gets plain "N/A". What the name tells is still used.
        QTest::newRow("broken JSON") << regular << QByteArray("{\"icons\": ") << "N/A (Old Format)" << "N/A" << 0
                                     << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("array document") << regular << QByteArray("[1, 2]") << "N/A (Old Format)" << "N/A" << 0
                                        << "09:30 31/01/2024" << QSize(2560, 1440);
        // The byte 0xFF never occurs in valid UTF-8, so the whole document is refused, not just
        // the description.
        QTest::newRow("not UTF-8") << regular << QByteArray("{\"description\": \"\xFF\"}") << "N/A (Old Format)"
                                   << "N/A" << 0 << "09:30 31/01/2024" << QSize(2560, 1440);
        QTest::newRow("missing file") << QStringLiteral("1920x1080_20240131_093005.json") << QByteArray()
                                      << "N/A (Old Format)" << "N/A" << 0 << "09:30 31/01/2024" << QSize(1920, 1080);
        // Each field is judged alone: the numeric description is dropped, the count given as a
        // string is kept, and of the three icons only C has two numbers, so one is saved.
        QTest::newRow("wrong types") << regular
                                     << QByteArray(R"({"description": 7, "icon_count": "12",
                                        "icons": {"A": [1, "x"], "B": [1], "C": [5, 6.5]}})")
                                     << "N/A" << "12" << 1 << "09:30 31/01/2024" << QSize(2560, 1440);
        // An array of icons yields no positions, yet the document still counts as readable and its
        // icon_count of 2 is shown.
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
        // Empty content stands for a backup that does not exist, which the "missing file" row
        // relies on.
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
        // Both the icon name and the tag below contain markup, which has to be treated as literal
        // text.
        EngineFixture fixture({{QStringLiteral("A"), 10, 10}, {QStringLiteral("<i>B</i>"), 50, 50}});
        fixture.write_backup(QStringLiteral("1920x1080_20240131_093005.json"),
                             R"({"description": "<b>x</b> & y", "icon_count": 3,
                                 "icons": {"A": [14, 6], "<i>B</i>": [55, 50], "C": [1, 1]}})");
        RestorePreviewDialog dialog(QStringLiteral("1920x1080_20240131_093005.json"), fixture.engine());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirm Restore — Live Preview"));
        QCOMPARE(dialog.minimumSize(), QSize(900, 580));
        QCOMPARE(dialog.size(), QSize(1000, 640));
        // The tolerance is 4 px on each axis, not a distance. A is off by 4 on both axes, about
        // 5.7 px in a straight line, and is in place; B is off by 5 on one axis and moves.
        QCOMPARE(dialog.plan().in_place, 1);
        QCOMPARE(dialog.plan().will_move, 1);
        QCOMPARE(dialog.plan().not_on_desktop, 1);

        // Pairs apart by two non-breaking spaces, the items of the summary by three.
        QVERIFY(dialog.info_label()->text().contains(QStringLiteral("&nbsp;&nbsp;<b>Resolution:</b>")));
        QVERIFY(dialog.summary_label()->text().contains(QStringLiteral("&nbsp;&nbsp;&nbsp;<span")));
        QTextDocument info;
        info.setHtml(dialog.info_label()->text());
        // Rendering the label's HTML shows what the user reads: an unescaped tag would lose its
        // <b> here. toPlainText() turns non-breaking spaces into ordinary ones, which is why those
        // are checked on the raw text above.
        QCOMPARE(info.toPlainText(), QStringLiteral("File: 1920x1080_20240131_093005.json  Resolution: 1920x1080  "
                                                    "Icons: 3  Tag: <b>x</b> & y  Timestamp: 2024/01/31 09:30:05"));
        QTextDocument summary;
        summary.setHtml(dialog.summary_label()->text());
        QCOMPARE(summary.toPlainText(), QStringLiteral("⬤ 1 will move   ⬤ 1 already in place   ⬤ 1 not on desktop"));
        QCOMPARE(dialog.preview()->canvas()->clock_time(), QStringLiteral("09:30"));
        QCOMPARE(dialog.preview()->canvas()->clock_date(), QStringLiteral("31/01/2024"));
        QCOMPARE(dialog.preview()->canvas()->resolution(), QSize(1920, 1080));
    }

    // A tag of thousands of characters, with and without spaces: the info
    // line stays short, the preview keeps its room, the timestamp stays.
    void a_long_tag_keeps_the_layout_data()
    {
        QTest::addColumn<QString>("tag");
        // About 4900 characters in both rows. This one can wrap at its spaces, the next has no
        // place to break.
        QTest::newRow("words") << QStringLiteral("work layout ").repeated(410);
        QTest::newRow("one word") << QStringLiteral("W").repeated(4900);
    }
    void a_long_tag_keeps_the_layout()
    {
        QFETCH(QString, tag);
        EngineFixture fixture({{QStringLiteral("A"), 10, 10}});
        const QString name = QStringLiteral("1920x1080_20240131_093005.json");
        // The tag goes into the JSON unescaped, so the rows must not contain quotes or
        // backslashes.
        fixture.write_backup(name, QStringLiteral(R"({"description": "%1", "icons": {"A": [14, 6]}})").arg(tag).toUtf8());
        RestorePreviewDialog dialog(name, fixture.engine());
        dialog.show();
        // The sizes below mean something only after the window is shown and its layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(1000, 640));
        QVERIFY2(dialog.preview()->width() >= 500 && dialog.preview()->height() >= 300,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.preview()->width()).arg(dialog.preview()->height())));
        QVERIFY(dialog.info_label()->height() <= 120);
        QVERIFY(dialog.info_label()->geometry().right() <= dialog.width());
        QTextDocument info;
        info.setHtml(dialog.info_label()->text());
        // The ellipsis shows that the tag was cut, and the timestamp still follows it. The full
        // tag must remain available in the tooltip, down to the trailing space of the "words" row.
        QVERIFY(info.toPlainText().endsWith(QStringLiteral("…  Timestamp: 2024/01/31 09:30:05")));
        QTextDocument tooltip;
        tooltip.setHtml(dialog.info_label()->toolTip());
        QCOMPARE(tooltip.toPlainText(), tag);
    }

    // With adaptive scaling on and a backup of another resolution, what the
    // preview counts and draws is what the restore then writes.
    void preview_shows_what_the_restore_writes()
    {
        EngineFixture fixture({{QStringLiteral("A"), 200, 100}, {QStringLiteral("B"), 1001, 751},
                               {QStringLiteral("C"), 5, 5}, {QStringLiteral("Only here"), 30, 30}});
        // Twice the backup's 1280x720 on both axes, hence a factor of 2. It is set before the
        // dialog is built and matches the resolution in the settings.
        fixture.displays = test::metadata_for_resolution(2560, 1440);
        const QString name = QStringLiteral("1280x720_20240131_093005.json");
        // Doubled: A goes to (200, 100) and is in place, B to (1000, 750) within
        // 4 px, C to (601, 401) and moves; D is not on the desktop.
        fixture.write_backup(name, R"({"icons": {"A": [100, 50], "B": [500.3, 375.4], "C": [300.7, 200.9], "D": [7, 7]}})");
        const RestoreSettings settings{true, QStringLiteral("2560x1440")};
        RestorePreviewDialog dialog(name, fixture.engine(), settings);
        QCOMPARE(dialog.plan().will_move, 1);
        QCOMPARE(dialog.plan().in_place, 2);
        QCOMPARE(dialog.plan().not_on_desktop, 1);
        // The fraction is dropped after scaling: 300.7 and 200.9 double to 601.4 and 401.8, giving
        // (601, 401). Dropping it first would give (600, 400), and rounding would give (601, 402).
        QCOMPARE(dialog.data().saved.value(QStringLiteral("C")), std::optional<QPointF>(QPointF(601, 401)));
        QCOMPARE(dialog.preview()->canvas()->resolution(), QSize(2560, 1440));

        // The last argument switches scaling for the restore and has to agree with the dialog's
        // settings. The plan is checked before this call, since restoring changes the positions it
        // was counted from.
        QVERIFY(fixture.engine().restore(fixture.log(), name, {}, true).success);
        const IconMap after = fixture.engine().get_current_icon_positions();
        for (const auto& [icon, target] : dialog.data().saved.entries()) {
            // D has a target but no icon on the desktop, so it is skipped. B is compared too:
            // although counted as in place at (1001, 751), it must now be exactly on its target.
            if (const auto now = after.value(icon))
                QCOMPARE(QPointF(*now), target);
        }
        QCOMPARE(after.value(QStringLiteral("A")), std::optional<QPoint>(QPoint(200, 100)));
        QCOMPARE(after.value(QStringLiteral("C")), std::optional<QPoint>(QPoint(601, 401)));
        // An icon the backup does not mention stays where it was.
        QCOMPARE(after.value(QStringLiteral("Only here")), std::optional<QPoint>(QPoint(30, 30)));
    }

    // Without the preference the saved positions are shown and written as they are.
    void preview_without_scaling_shows_the_saved_positions()
    {
        EngineFixture fixture({{QStringLiteral("C"), 5, 5}});
        fixture.displays = test::metadata_for_resolution(2560, 1440);
        const QString name = QStringLiteral("1280x720_20240131_093005.json");
        fixture.write_backup(name, R"({"icons": {"C": [300, 200]}})");
        RestorePreviewDialog dialog(name, fixture.engine(), RestoreSettings{false, QStringLiteral("2560x1440")});
        // The display is again twice the backup's size, so scaling by mistake would show (600,
        // 400). The canvas keeps the backup's own 1280x720, the space these positions belong to.
        QCOMPARE(dialog.data().saved.value(QStringLiteral("C")), std::optional<QPointF>(QPointF(300, 200)));
        QCOMPARE(dialog.preview()->canvas()->resolution(), QSize(1280, 720));
        QVERIFY(fixture.engine().restore(fixture.log(), name, {}, false).success);
        QCOMPARE(fixture.engine().get_current_icon_positions().value(QStringLiteral("C")),
                 std::optional<QPoint>(QPoint(300, 200)));
    }
};

// The dialog and its labels are widgets and need a full application object, unlike a test that
// runs without a GUI.
QTEST_MAIN(TestRestorePreview)
#include "tst_restore_preview.moc"
