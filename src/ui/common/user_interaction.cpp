#include "ui/common/user_interaction.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tavrino {

bool _ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
          const QString& no_label)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(yes_label, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(no_label, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool WidgetInteraction::ask(QWidget* parent, const QString& title, const QString& text, const QString& yes_label,
                            const QString& no_label)
{
    return _ask(parent, title, text, yes_label, no_label);
}

void WidgetInteraction::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text)
{
    const QMessageBox::Icon box_icon = icon == MessageIcon::Information ? QMessageBox::Information
                                       : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                                        : QMessageBox::Critical;
    QMessageBox box(box_icon, title, text, QMessageBox::Ok, parent);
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
    return QFileDialog::getOpenFileNames(parent, title, start_dir, filter);
}

std::optional<int> WidgetInteraction::get_int(QWidget* parent, const QString& title, const QString& label, int value,
                                              int minimum, int maximum)
{
    bool ok = false;
    const int chosen = QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1, &ok);
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::optional<QString> WidgetInteraction::get_item(QWidget* parent, const QString& title, const QString& label,
                                                   const QStringList& items, int current)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
    if (!ok)
        return std::nullopt;
    return chosen;
}

} // namespace tavrino
