// Text that must be read, measured on the rendered pixels in the light, dark
// and system themes: at least 4.5:1 (WCAG AA); and disabled controls that
// look disabled.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "support/ink_contrast.h"
#include "support/window_fixture.h"
#include "ui/about/about_dialogs.h"
#include "ui/common/contrast.h"
#include "ui/common/theme.h"
#include "ui/manager/comparison_dialogs.h"

using namespace tavrino;
using namespace tavrino::test;

namespace {

// Both themes start from the style's standard palette, not from the palette now in use, so one
// theme never builds on another. Any name other than "light" or "dark" gives the standard palette
// itself.
QPalette palette_of(const QString& theme)
{
    const QPalette system = QApplication::style()->standardPalette();
    if (theme == QLatin1String("light"))
        return light_palette(system);
    if (theme == QLatin1String("dark"))
        return dark_palette(system);
    return system;
}

// Text for a failed check, such as "status text: #000000 on #ffffff is 21.00:1".
QString describe(const QString& what, const InkReading& reading)
{
    return QStringLiteral("%1: %2 on %3 is %4:1")
        .arg(what, reading.ink.name(), reading.background.name())
        .arg(reading.contrast, 0, 'f', 2);
}

} // namespace

// Style, palette and style sheet belong to the whole application. Tests change them before they
// build their widgets, and cleanup() puts the palette back after every data row.
class TestContrast : public QObject {
    Q_OBJECT

    QPalette before_;

    void use_theme(const QString& theme)
    {
        QApplication::setPalette(palette_of(theme));
    }

private slots:
    void initTestCase()
    {
        // Fusion draws from the palette on every platform, so the measured colours follow the
        // theme and not the native look.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Taken after the style is set, because changing the style can change the application's
        // palette.
        before_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(before_); }

    void ratios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black on white
        // gives 1.05 / 0.05 = 21 and equal colours give 1.
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // The WCAG's own example: #767676 is the lightest grey that reads on white.
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on mid grey") << QColor(0xFF, 0, 0) << QColor(0x80, 0x80, 0x80) << 1.01;
        // Channels this dark are on the linear part of the sRGB curve.
        QTest::newRow("near black on black") << QColor(0x0A, 0x0A, 0x0A) << QColor(Qt::black) << 1.06;
    }

    void ratios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected values are rounded to two decimals, hence the tolerance.
        QVERIFY2(qAbs(contrast_ratio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrast_ratio(a, b))));
    }

    // A colour that does not read gives way to black or white, whichever reads better.
    void readable_on_falls_back_to_black_or_white_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("reads") << QColor(0x10, 0x20, 0x30) << QColor(0xF0, 0xE0, 0xD0) << QColor(0xF0, 0xE0, 0xD0);
        // Red reaches only 1.01:1 here. Black gives about 5.3:1 on this grey and white about
        // 3.9:1, so black wins.
        QTest::newRow("red on mid grey") << QColor(0x80, 0x80, 0x80) << QColor(0xFF, 0, 0) << QColor(Qt::black);
        QTest::newRow("grey on dark") << QColor(0x20, 0x20, 0x20) << QColor(0x30, 0x30, 0x30) << QColor(Qt::white);
    }
    void readable_on_falls_back_to_black_or_white()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, shown);
        QCOMPARE(readable_on(background, preferred), shown);
    }

    void tints_keep_the_hue_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        // The teal has about 5.3:1 on white and stays as it is. On the dark grey two rows below it
        // has only about 3.2:1 and must change.
        QTest::newRow("readable stays") << QColor(0x00, 0x7a, 0x6a) << QColor(Qt::white) << true;
        QTest::newRow("grey on white darkens") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << false;
        QTest::newRow("teal on dark lightens") << QColor(0x00, 0x7a, 0x6a) << QColor(30, 30, 30) << false;
        QTest::newRow("red on dark lightens") << QColor(0xcc, 0x22, 0x00) << QColor(30, 30, 30) << false;
    }

    void tints_keep_the_hue()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor tinted = readable_tint(colour, background);
        QVERIFY(contrast_ratio(tinted, background) >= 4.5);
        QCOMPARE(tinted == colour, kept);
        // hslHue() is -1 for greys, which have no hue to keep. The 2 degrees leave room for
        // rounding in the colour channels.
        if (colour.hslHue() >= 0)
            QVERIFY(qAbs(tinted.hslHue() - colour.hslHue()) <= 2);
        const bool lighter = tinted.lightness() > colour.lightness();
        // A changed tint must move away from its background: lighter on a dark one, darker on a
        // light one.
        if (!kept)
            QCOMPARE(lighter, is_dark(background));
    }

    // Shared rows: the _data slots of the themed tests call this. Qt Test does not run a slot with
    // this ending as a test of its own.
    void themes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
        QTest::newRow("system") << "system";
    }

    // Header, rows and footnote of the shortcut table.
    void shortcut_table_data() { themes_data(); }
    void shortcut_table()
    {
        QFETCH(QString, theme);
        use_theme(theme);
        QWidget owner;
        owner.setPalette(palette_of(theme));
        const auto dialog = make_shortcuts_dialog(owner);
        dialog->resize(700, 900);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = dialog->findChild<QTextEdit*>(QStringLiteral("shortcutsView"));
        QVERIFY(view);
        const auto paragraphs = read_paragraphs(*view);
        // Without a minimum, an empty view would pass, as the loop below would have nothing to
        // check.
        QVERIFY(paragraphs.size() >= 10);
        for (const auto& [text, reading] : paragraphs)
            QVERIFY2(reading.contrast >= READABLE_CONTRAST, qPrintable(describe(text, reading)));
    }

    // Every kind of report line, and the heading above the report.
    void comparison_report_data() { themes_data(); }
    void comparison_report()
    {
        QFETCH(QString, theme);
        use_theme(theme);
        // Not a report that could occur, as it lists differences and also says there are none.
        // That way a single rendering shows every kind of line.
        const QString report = QStringLiteral(
            "=== COMPARISON RESULTS ===\n\nIcon(s) Added: 1\nIcon(s) Removed: 1\nIcon(s) Moved: 1\nIcon(s) Unchanged: 4\n\n"
            "--- ADDED ICONS ---\n  + Notes\n--- REMOVED ICONS ---\n  - Old\n--- MOVED ICONS ---\n  ↔ Bin: (1, 2) → (3, 4)\n"
            "✓ No differences - backups are identical!");
        ComparisonDialog dialog(QStringLiteral("1920x1080_20240101_080000.json"), QStringLiteral("Current Desktop"), report);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<QTextEdit*>(QStringLiteral("ComparisonReport"));
        const auto paragraphs = read_paragraphs(*view);
        // The text has 12 lines with content and 2 blank ones, and only the former are expected
        // back. A new kind of line in the sample changes this number.
        QCOMPARE(paragraphs.size(), 12);
        for (const auto& [text, reading] : paragraphs)
            QVERIFY2(reading.contrast >= READABLE_CONTRAST, qPrintable(describe(text, reading)));
        auto* header = dialog.findChild<QLabel*>(QStringLiteral("ComparisonHeader"));
        const QImage heading = header->grab().toImage();
        const qreal ratio = heading.devicePixelRatio();
        // The heading is read in three bands of equal height, one for each line, so a faint line
        // cannot hide behind a strong one. The image height is already in device pixels; the
        // label's width still has to be scaled.
        const int line = heading.height() / 3;
        for (int i = 0; i < 3; ++i) {
            const InkReading reading = read_ink(heading, QRect(0, i * line, int(header->width() * ratio), line));
            QVERIFY2(reading.contrast >= READABLE_CONTRAST, qPrintable(describe(QStringLiteral("heading line %1").arg(i), reading)));
        }
    }

    // The auto-hide row: its text and bar on the blue frame, the stop symbol
    // under the pointer on the red it turns.
    void autohide_row_data() { themes_data(); }
    void autohide_row()
    {
        QFETCH(QString, theme);
        use_theme(theme);
        WindowFixture fixture;
        fixture.write_settings("autohide_enabled=true\nautohide_seconds=300\n");
        const auto window = fixture.make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The frame may appear only after the window is exposed, so this waits for it. The events
        // processed next let pending layout work settle before the picture is taken.
        QTRY_VERIFY(window->autohide().status_frame()->isVisible());
        QCoreApplication::processEvents();
        // The frame is translucent: read it on the window it is part of.
        const QImage row = window->grab().toImage();
        const qreal ratio = row.devicePixelRatio();
        // Turns a part's place in the window into the pixels of the grabbed picture. At a scale of
        // 2, a part at (10, 20) sized 100 x 30 is read at (20, 40) sized 200 x 60.
        const auto area = [&](QWidget* part) {
            const QRect rect(part->mapTo(window.get(), QPoint(0, 0)), part->size());
            return QRect(rect.topLeft() * ratio, rect.size() * ratio);
        };
        const InkReading label = read_ink(row, area(window->autohide().status_label()));
        QVERIFY2(label.contrast >= READABLE_CONTRAST, qPrintable(describe(QStringLiteral("status text"), label)));
        // The bar's filled part against the frame around it (a graphic: 3:1).
        window->autohide().status_bar()->setValue(window->autohide().status_bar()->maximum());
        const QImage filled = window->grab().toImage();
        const QRect bar = area(window->autohide().status_bar());
        const QColor chunk = filled.pixelColor(bar.center());
        // Four logical pixels to the left of the bar and at the same height, which is the frame
        // and no longer the bar.
        const QColor around = filled.pixelColor(bar.left() - int(4 * ratio), bar.center().y());
        QVERIFY2(contrast_ratio(chunk, around) >= 3.0,
                 qPrintable(QStringLiteral("bar %1 on %2").arg(chunk.name(), around.name())));

        QToolButton* stop = window->autohide().stop_button();
        // Styles take the hover state from this attribute, so the button is drawn as hovered
        // without moving the real pointer.
        stop->setAttribute(Qt::WA_UnderMouse, true);
        stop->update();
        // The symbol's square and ring, inside the round hover background.
        const QRect symbol(QPoint(stop->width() / 2 - 8, stop->height() / 2 - 8) * ratio, QSize(16, 16) * ratio);
        const InkReading hovered = read_ink(stop->grab().toImage(), symbol);
        QVERIFY2(hovered.contrast >= READABLE_CONTRAST, qPrintable(describe(QStringLiteral("stop under the pointer"), hovered)));
        window->autohide().stop();
    }

    // The style sheet's commands: readable when enabled, plainly disabled when not.
    void styled_commands_data() { themes_data(); }
    void styled_commands()
    {
        QFETCH(QString, theme);
        QFile file(QStringLiteral(TAVRINO_STYLE_SHEET));
        // The path is fixed when the test is built, so a run elsewhere may not find the file. That
        // skips the test and does not fail it.
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("the style sheet is not reachable from here");
        use_theme(theme);
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        WindowFixture fixture;
        const auto window = fixture.make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The order counts: the first two are the ones toggle_buttons(false) switches off, and the
        // loop below uses the same index for the button and its enabled reading.
        const QList<QPushButton*> commands = {window->widgets().btn_save_latest, window->widgets().btn_restore_latest,
                                              window->widgets().btn_restore_select, window->widgets().btn_toggle_icons};
        QList<InkReading> enabled;
        for (QPushButton* button : commands) {
            // The right half: the words, without the leading emoji's own colours.
            const QImage picture = button->grab().toImage();
            // The 4 pixels taken off at the top, right and bottom keep the button's border out of
            // the reading.
            enabled << read_ink(picture, picture.rect().adjusted(picture.width() / 2, 4, -4, -4));
            QVERIFY2(enabled.last().contrast >= READABLE_CONTRAST, qPrintable(describe(button->objectName(), enabled.last())));
        }
        window->toggle_buttons(false);
        for (int i = 0; i < 2; ++i) {  // the two the busy state switches off
            const QImage picture = commands[i]->grab().toImage();
            const InkReading disabled = read_ink(picture, picture.rect().adjusted(picture.width() / 2, 4, -4, -4));
            // The enabled contrast must be at least 1.5 times the disabled one: with 9:1 enabled,
            // 6:1 is the most a disabled button may have.
            QVERIFY2(!commands[i]->isEnabled() && disabled.contrast * 1.5 <= enabled[i].contrast,
                     qPrintable(describe(QStringLiteral("disabled"), disabled)));
        }
        window->toggle_buttons(true);
        // cleanup() resets the palette only, so the style sheet is taken off here, before the next
        // row sets its own theme.
        qApp->setStyleSheet(QString());
    }

    // A disabled button's text is clearly fainter than an enabled one's.
    void disabled_controls_look_disabled_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void disabled_controls_look_disabled()
    {
        QFETCH(QString, theme);
        use_theme(theme);
        QWidget host;
        // Both buttons carry the same words, so the difference in contrast can come only from the
        // enabled state.
        QPushButton enabled(QStringLiteral("Restore Selected Layout"), &host);
        QPushButton disabled(QStringLiteral("Restore Selected Layout"), &host);
        disabled.setEnabled(false);
        disabled.move(0, 50);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Doubling the size covers the whole picture at display scales up to 2.
        const InkReading on = read_ink(enabled.grab().toImage(), QRect(QPoint(0, 0), enabled.size() * 2));
        const InkReading off = read_ink(disabled.grab().toImage(), QRect(QPoint(0, 0), disabled.size() * 2));
        // Stricter than the factor for the styled commands: text at 12:1 when enabled may have at
        // most 6:1 when disabled.
        QVERIFY2(on.contrast >= 2 * off.contrast,
                 qPrintable(describe(QStringLiteral("enabled"), on) + u' ' + describe(QStringLiteral("disabled"), off)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
