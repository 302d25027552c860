#pragma once
// The colour themes: "light" and "dark" application palettes; "system" keeps
// whatever palette is in force.
#include <QPalette>
#include <QString>

class QApplication;

namespace tavrino {

QPalette light_palette(const QPalette& base = QPalette());
QPalette dark_palette(const QPalette& base = QPalette());

// "dark" or "light" replace the application palette at once; any other mode
// ("system" included) changes nothing.
void apply_theme(QApplication& app, const QString& mode);

} // namespace tavrino
