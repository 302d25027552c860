#pragma once
// Drawn icons for exporting and importing backups: an arrow leaving a tray
// and an arrow entering it, in two colours, so the two commands never look
// alike whatever emoji font the system has.
#include <QIcon>

namespace tavrino {

enum class TransferDirection { Export, Import };

// The icon in the sizes menus and buttons use. Its colours read on the light
// and the dark window colour alike, so a change of theme needs no new icon.
QIcon transfer_icon(TransferDirection direction);

} // namespace tavrino
