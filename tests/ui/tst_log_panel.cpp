// The activity log panel: lines as the characters they are, and a bounded length.
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <QAbstractTextDocumentLayout>

#include "ui/main_window/log_panel.h"
#include "core/logging/logging_config.h"

using namespace tavrino;

class TestLogPanel : public QObject {
    Q_OBJECT

private slots:
    void lines_are_plain_text_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("markup") << "  (Tag: <b>x</b>)";
        QTest::newRow("entity") << "&amp; &lt;";
        QTest::newRow("link") << "<a href=\"x\">y</a>";
        QTest::newRow("leading blanks") << "   three";
    }

    void lines_are_plain_text()
    {
        QFETCH(QString, line);
        LogPanel panel;
        panel.append(QStringLiteral("first"));
        panel.append(line);
        QCOMPARE(panel.toPlainText(), QStringLiteral("first\n") + line);
    }

    // The log handler reaches the panel by its append(QString) slot.
    void log_handler_feeds_the_panel_as_text()
    {
        LogPanel panel;
        auto handler = attach_gui_handler(&panel);
        get_logger().info(QStringLiteral("  (Tag: <b>x</b>)"));
        QTRY_VERIFY(panel.toPlainText().endsWith(QStringLiteral("]   (Tag: <b>x</b>)")));
        get_logger().remove_destination(handler);
    }

    void keeps_only_the_newest_lines()
    {
        LogPanel panel;
        const int total = LogPanel::MAX_LINES + 5;
        for (int i = 1; i <= total; ++i)
            panel.append(QStringLiteral("line %1").arg(i));
        QCOMPARE(panel.document()->blockCount(), LogPanel::MAX_LINES);
        QCOMPARE(panel.document()->firstBlock().text(), QStringLiteral("line 6"));
        QCOMPARE(panel.document()->lastBlock().text(), QStringLiteral("line %1").arg(total));
    }

    // Lines arrive between event-loop turns, as the operations' log lines do;
    // long ones wrap, so one message can add several rows. Once a line is a
    // small part of the document, the text layout reports the new size from a
    // short timer, after the append has returned.
    void follows_the_newest_line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << QStringLiteral("Backup saved");
        QTest::newRow("wrapping") << QStringLiteral("Operation failed. Check the log. ").repeated(6);
    }

    void follows_the_newest_line()
    {
        QFETCH(QString, line);
        LogPanel panel;
        panel.resize(320, 120);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (int i = 0; i < 30; ++i) {
            panel.append(QStringLiteral("%1 %2").arg(i).arg(line));
            QTest::qWait(15);
        }
        QScrollBar* bar = panel.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        const QTextBlock last = panel.document()->lastBlock();
        const QRect shown = panel.viewport()->rect();
        const QRectF last_rect = panel.document()->documentLayout()->blockBoundingRect(last)
                                     .translated(0, -bar->value());
        QVERIFY2(shown.intersects(last_rect.toRect()), "the newest line is out of view");
    }

    void leaves_the_view_where_the_user_scrolled()
    {
        LogPanel panel;
        panel.resize(320, 120);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (int i = 0; i < 40; ++i)
            panel.append(QStringLiteral("line %1").arg(i));
        QCoreApplication::processEvents();
        QScrollBar* bar = panel.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int kept = bar->value();
        for (int i = 0; i < 10; ++i) {
            panel.append(QStringLiteral("later %1").arg(i));
            QTest::qWait(15);
        }
        QCOMPARE(bar->value(), kept);
        // Back at the bottom, it follows again.
        bar->setValue(bar->maximum());
        for (int i = 0; i < 3; ++i) {
            panel.append(QStringLiteral("newest %1").arg(i));
            QTest::qWait(15);
        }
        QCOMPARE(bar->value(), bar->maximum());
    }

    void a_message_with_a_line_break_stays_one_entry()
    {
        LogPanel panel;
        panel.append(QStringLiteral("one\ntwo"));
        panel.append(QStringLiteral("three"));
        QCOMPARE(panel.document()->blockCount(), 2);
    }
};

QTEST_MAIN(TestLogPanel)
#include "tst_log_panel.moc"
