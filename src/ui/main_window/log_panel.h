#pragma once
// The activity log panel: read-only, every line inserted as the characters it
// is (never as markup), and only the newest MAX_LINES lines kept so a program
// that runs for weeks does not grow without bound. history.log keeps everything.
// The view follows the newest line unless the user has scrolled away from it.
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

private:
    // Whether the view is at the newest line. Kept from the scroll bar's own
    // signals: the document lays out lazily, so the bar's range during an
    // append is not yet the range the new line gives it.
    bool following_ = true;
};

} // namespace tavrino
