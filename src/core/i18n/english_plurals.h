#pragma once
// English needs a catalogue too: the source texts count with "%n file(s)",
// and only a catalogue with numerus forms turns that into "1 file" and
// "2 files". It is built into the program, so it is there wherever it runs.
class QObject;

namespace tavrino {

// Installs the English numerus forms; the translator belongs to `owner`.
// False when the embedded catalogue does not load.
bool install_english_plurals(QObject* owner);

} // namespace tavrino
