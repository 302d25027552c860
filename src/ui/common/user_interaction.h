#pragma once
// Every question, message box, chooser and modal run of a window goes
// through one object, so tests can answer them without a person and without
// ever blocking on a modal event loop. The program uses WidgetInteraction,
// which shows the real dialogs.
#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QInputDialog;
class QMessageBox;
class QWidget;

namespace tavrino {

enum class MessageIcon { Information, Warning, Critical };

// A line under a question's text, led by a dot in the colour that stands for
// the same thing elsewhere (the previews' colours).
struct QuestionLegendLine {
    QColor colour;
    QString text;
    bool operator==(const QuestionLegendLine& other) const { return colour == other.colour && text == other.text; }
};

// How a yes/no question is put.
struct QuestionStyle {
    // Something is lost for good on yes: the warning icon, and "no" is the
    // default button, so Enter alone never confirms it.
    bool destructive = false;
    // The text marks a phrase to stress as **phrase**; it is shown in bold.
    bool emphasis = false;
    // Lines after the text, each with its coloured dot.
    QList<QuestionLegendLine> legend;
};

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // The yes/no question: true only when the yes button was clicked.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
                     const QString& no_label, QuestionStyle style = {}) = 0;
    // A message box with one OK button; the text is shown as plain text.
    virtual void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
    // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int run_dialog(QDialog& dialog) = 0;

    // Choosers; nothing when the user cancels.
    virtual std::optional<QString> existing_directory(QWidget* parent, const QString& title,
                                                      const QString& start_dir) = 0;
    virtual std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QString& start_path,
                                                  const QString& filter) = 0;
    virtual QStringList open_file_names(QWidget* parent, const QString& title, const QString& start_dir,
                                        const QString& filter) = 0;
    virtual std::optional<int> get_int(QWidget* parent, const QString& title, const QString& label, int value,
                                       int minimum, int maximum) = 0;
    // One of `items`, or nothing.
    virtual std::optional<QString> get_item(QWidget* parent, const QString& title, const QString& label,
                                            const QStringList& items, int current) = 0;
};

// The real dialogs of Qt Widgets.
class WidgetInteraction : public UserInteraction {
public:
    bool ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
             const QString& no_label, QuestionStyle style = {}) override;
    void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
    int run_dialog(QDialog& dialog) override;
    std::optional<QString> existing_directory(QWidget* parent, const QString& title,
                                              const QString& start_dir) override;
    std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QString& start_path,
                                          const QString& filter) override;
    QStringList open_file_names(QWidget* parent, const QString& title, const QString& start_dir,
                                const QString& filter) override;
    std::optional<int> get_int(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                               int maximum) override;
    std::optional<QString> get_item(QWidget* parent, const QString& title, const QString& label,
                                    const QStringList& items, int current) override;
};

// The shared question box: question icon, the yes button in the accept role
// and default, the no button in the reject role; Escape and closing give false.
// A destructive question has the warning icon and "no" as default.
bool _ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
          const QString& no_label, QuestionStyle style = {});

// The box _ask runs, built but not shown; its buttons are the first two.
std::unique_ptr<QMessageBox> question_box(QWidget* parent, const QString& title, const QString& text,
                                          const QString& yes_label, const QString& no_label, QuestionStyle style);

// The chooser get_item runs, built but not shown.
std::unique_ptr<QInputDialog> item_dialog(QWidget* parent, const QString& title, const QString& label,
                                          const QStringList& items, int current);

// Plain text with **phrases** as rich text: everything escaped, the phrases
// in bold, line breaks kept.
QString emphasised_html(const QString& text);

} // namespace tavrino
