#pragma once
// The about box and the keyboard-shortcut list of the Help menu.
#include <QDialog>
#include <QPalette>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tavrino {


inline constexpr const char* MAKER_NAME = "The Tavrino developers";

// The rows of the shortcut list: key and translated action text, in order.
struct ShortcutRow {
    QString key;
    QString action;
};
std::vector<ShortcutRow> shortcut_rows();

// The rich-text document of the shortcut list in the colours of `palette`.
QString shortcuts_html(const QPalette& palette);

// Made anew for each opening, as children of `parent` in its palette;
// "Support on Ko-fi" calls `open_donation_page`.
// `desktop` names what this copy drives; the description says Windows only
// when that is what it drives.
std::unique_ptr<QDialog> make_about_dialog(QWidget& parent, const std::function<void()>& open_donation_page = {},
                                           const QString& desktop = {});
std::unique_ptr<QDialog> make_shortcuts_dialog(QWidget& parent);

} // namespace tavrino
