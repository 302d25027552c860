// The activity log panel: lines as the characters they are, and a bounded length.
#include <QTextBlock>
#include <QtTest>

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
