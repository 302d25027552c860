#include "ui/main_window/log_panel.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace tavrino {

LogPanel::LogPanel(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    document()->setMaximumBlockCount(MAX_LINES);
}

void LogPanel::append(const QString& text)
{
    QScrollBar* bar = verticalScrollBar();
    const bool at_end = bar->value() >= bar->maximum();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A fresh format for every line, so nothing carries over from the one before.
    if (!document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // Line breaks inside a message stay inside its block, so the line limit counts messages.
    QString line = text;
    line.replace(QLatin1Char('\n'), QChar::LineSeparator);
    cursor.insertText(line, QTextCharFormat());
    if (at_end)
        bar->setValue(bar->maximum());
}

} // namespace tavrino
