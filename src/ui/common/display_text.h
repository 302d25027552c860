#pragma once
// Text from files shown within bounds: cut to a length on a character
// boundary, on one line, with the whole text left for a tooltip.
#include <QString>

namespace tavrino {

// `text` on one line (line breaks and tabs become spaces), cut after at most
// `max_characters` user-perceived characters and then ended with "…".
QString shortened(const QString& text, int max_characters);

// A date, time or number shown inside right-to-left text keeps its own
// left-to-right order ("2026/12/15 17:32:23", not "17:32:23 2026/12/15"):
// wrapped in a left-to-right embedding when the interface is right to left.
QString left_to_right(const QString& text);

// `text` without the pictograph it starts with ("📤 Export Backups..." becomes
// "Export Backups..."), for a control that draws its own icon instead: how
// an emoji looks depends on the font, and two of them may look alike.
QString without_leading_pictograph(const QString& text);

// A tooltip that shows `text` as the characters it is, wrapped when long.
QString text_tooltip(const QString& text);

} // namespace tavrino
