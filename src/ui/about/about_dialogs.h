#pragma once
// The about box and the keyboard-shortcut list of the Help menu.
#include <QDialog>
#include <QPalette>
#include <QString>
#include <memory>

namespace tavrino {

class MainWindow;

inline constexpr const char* MAKER_NAME = "The Tavrino developers";

// The rows of the shortcut list: key and translated action text, in order.
struct ShortcutRow {
    QString key;
    QString action;
};
std::vector<ShortcutRow> shortcut_rows();

// The rich-text document of the shortcut list in the colours of `palette`.
QString shortcuts_html(const QPalette& palette);

std::unique_ptr<QDialog> make_about_dialog(MainWindow& window);
std::unique_ptr<QDialog> make_shortcuts_dialog(MainWindow& window);

// Build the dialog anew and run it modally through the window's interaction seam.
void show_about_dialog(MainWindow& window);
void show_shortcuts_dialog(MainWindow& window);

} // namespace tavrino
