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
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { following_ = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_)
            bar->setValue(maximum);
    });
}

void LogPanel::append(const QString& text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A fresh format for every line, so nothing carries over from the one before.
    // Every line in the window's direction, whatever script it starts with.
    QTextBlockFormat block;
    block.setLayoutDirection(layoutDirection());
    if (!document()->isEmpty())
        cursor.insertBlock(block, QTextCharFormat());
    else
        cursor.setBlockFormat(block);
    // Line breaks inside a message stay inside its block, so the line limit counts messages.
    QString line = text;
    line.replace(QLatin1Char('\n'), QChar::LineSeparator);
    cursor.insertText(line, QTextCharFormat());
    if (following_)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace tavrino
