#pragma once
// Text from files shown within bounds: cut to a length on a character
// boundary, on one line, with the whole text left for a tooltip.
#include <QString>

namespace tavrino {

// `text` on one line (line breaks and tabs become spaces), cut after at most
// `max_characters` user-perceived characters and then ended with "…".
QString shortened(const QString& text, int max_characters);

// A tooltip that shows `text` as the characters it is, wrapped when long.
QString text_tooltip(const QString& text);

} // namespace tavrino
