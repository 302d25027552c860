/*
 * Puts questions, messages and choosers to the user through modal Qt dialogs and turns their
 * outcomes into plain values. The question box and the item chooser are built by separate
 * functions that do not show them, so their setup can be examined without an event loop; the
 * methods then run them and read the result. Cancelling a single-value chooser gives an empty
 * optional, so it cannot be taken for a real answer.
 */
#include "ui/common/user_interaction.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <QPushButton>

namespace tavrino {

QString emphasised_html(const QString& text)
{
    // Splitting at the markers leaves stressed phrases at odd indexes: "a **b** c" gives "a ", "b"
    // and " c". In "a **b" the odd part is also the last one, so it has no closing marker and its
    // asterisks are put back. Each part is escaped after the split, so the tags added here are the
    // only live markup.
    const QStringList parts = text.split(QStringLiteral("**"));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString escaped = parts[i].toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // Odd parts sit between a pair of markers; a lone marker at the end stays as typed.
        const bool closed = i + 1 < parts.size();
        if (i % 2 == 1 && closed)
            html += QStringLiteral("<b>") + escaped + QStringLiteral("</b>");
        else if (i % 2 == 1)
            html += QStringLiteral("**") + escaped;
        else
            html += escaped;
    }
    return html;
}

// The caller owns the box although it may also have a Qt parent, so the box must be released
// before that parent is destroyed.
std::unique_ptr<QMessageBox> question_box(QWidget* parent, const QString& title, const QString& text,
                                          const QString& yes_label, const QString& no_label, QuestionStyle style)
{
    auto box = std::make_unique<QMessageBox>(style.destructive ? QMessageBox::Warning : QMessageBox::Question,
                                             title, QString(), QMessageBox::NoButton, parent);
    // Bold phrases and coloured dots both need rich text, so a legend alone is enough to take this
    // branch. The text is then escaped without looking for markers, and any asterisks show as
    // typed.
    if (style.emphasis || !style.legend.isEmpty()) {
        QString html = style.emphasis ? emphasised_html(text)
                                      : text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // The dot is an ordinary text glyph in our colour, so it never depends on an emoji font.
        for (qsizetype i = 0; i < style.legend.size(); ++i)
            html += (i == 0 ? QStringLiteral("<br><br>") : QStringLiteral("<br>"))
                + QStringLiteral("<span style=\"color:%1\">\u25CF</span>&nbsp;%2")
                      .arg(style.legend[i].colour.name(), style.legend[i].text.toHtmlEscaped());
        box->setTextFormat(Qt::RichText);
        box->setText(html);
    } else {
        // The format is set before the text, so Qt never has to guess whether a name containing
        // angle brackets is markup.
        box->setTextFormat(Qt::PlainText);
        box->setText(text);
    }
    // _ask takes the first entry of buttons() to be this one. A button added to the box must not
    // come ahead of it there, or the answer would be read from the wrong button.
    QPushButton* yes = box->addButton(yes_label, QMessageBox::AcceptRole);
    QPushButton* no = box->addButton(no_label, QMessageBox::RejectRole);
    box->setDefaultButton(style.destructive ? no : yes);
    // Escape and the window's close button now count as a click on no.
    box->setEscapeButton(no);
    return box;
}

bool _ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
          const QString& no_label, QuestionStyle style)
{
    const auto box = question_box(parent, title, text, yes_label, no_label, style);
    QAbstractButton* yes = box->buttons().value(0);
    box->exec();
    // With custom buttons the number exec() returns does not say which was chosen, so the clicked
    // button itself is compared. Anything other than yes gives false.
    return box->clickedButton() == yes;
}

bool WidgetInteraction::ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
                            const QString& no_label, QuestionStyle style)
{
    return _ask(parent, title, text, yes_label, no_label, style);
}

void WidgetInteraction::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text)
{
    const QMessageBox::Icon box_icon = icon == MessageIcon::Information ? QMessageBox::Information
                                       : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                                        : QMessageBox::Critical;
    QMessageBox box(box_icon, title, text, QMessageBox::Ok, parent);
    // Messages can carry file names or error texts, and characters such as < must appear as they
    // are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int WidgetInteraction::run_dialog(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<QString> WidgetInteraction::existing_directory(QWidget* parent, const QString& title,
                                                             const QString& start_dir)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, start_dir);
    // Qt reports a cancelled chooser as an empty string, which callers could otherwise mistake for
    // a path.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> WidgetInteraction::save_file_name(QWidget* parent, const QString& title,
                                                         const QString& start_path, const QString& filter)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, title, start_path, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

QStringList WidgetInteraction::open_file_names(QWidget* parent, const QString& title, const QString& start_dir,
                                               const QString& filter)
{
    // An empty list already says that nothing was chosen, so this chooser needs no optional.
    return QFileDialog::getOpenFileNames(parent, title, start_dir, filter);
}

std::optional<int> WidgetInteraction::get_int(QWidget* parent, const QString& title, const QString& label, int value,
                                              int minimum, int maximum)
{
    bool ok = false;
    // A cancelled dialog still returns a number, so only ok tells an answer from a cancel. The 1
    // is the step of the spin box.
    const int chosen = QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1, &ok);
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::unique_ptr<QInputDialog> item_dialog(QWidget* parent, const QString& title, const QString& label,
                                          const QStringList& items, int current)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    // value() gives an empty string when current is outside the list, so an index of -1 or an
    // empty list does no harm here. The choice is made by text, so items with equal text cannot be
    // told apart.
    dialog->setTextValue(items.value(current));
    // Wide enough for the longest choice (its list never sticks out of the
    // dialog) and for the title bar's text.
    const QFontMetrics metrics = dialog->fontMetrics();
    // The minimum width is the largest of three: the title plus 120, the longest item plus 80, and
    // 360. A title of 200 pixels and an item of 300 give 320, 380 and 360, so the dialog is at
    // least 380 wide.
    int widest = metrics.horizontalAdvance(title) + 120;
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item) + 80);
    dialog->setMinimumWidth(std::max(widest, 360));
    return dialog;
}

std::optional<QString> WidgetInteraction::get_item(QWidget* parent, const QString& title, const QString& label,
                                                   const QStringList& items, int current)
{
    const auto dialog = item_dialog(parent, title, label, items, current);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // Read only after acceptance, since the dialog holds a text value even when it is cancelled.
    return dialog->textValue();
}

} // namespace tavrino
