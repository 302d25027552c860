#pragma once
// The activity log panel: read-only, every line inserted as the characters it
// is (never as markup), and only the newest MAX_LINES lines kept so a program
// that runs for weeks does not grow without bound. history.log keeps everything.
#include <QTextEdit>

namespace tavrino {

class LogPanel : public QTextEdit {
    Q_OBJECT

public:
    static constexpr int MAX_LINES = 10000;

    explicit LogPanel(QWidget* parent = nullptr);

public slots:
    // Hides QTextEdit::append, which guesses rich text; the log handler
    // connects to this slot by name.
    void append(const QString& text);
};

} // namespace tavrino
