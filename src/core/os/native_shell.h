#pragma once
// The shell this process talks to: the real one on Windows; elsewhere the
// simulated shell, whose desktop is kept in a file between runs.
#include <QRect>
#include <QString>

#include "core/lock/layout_change_watch.h"
#include "platform/shell_api.h"

namespace tavrino {

// Created on first use and kept for the life of the process. Off Windows the
// list view spans `virtual_screen` (physical pixels) and a desktop made up
// for it puts its icons on `primary` (default: the virtual screen); the
// entry point reads both from Qt's screens. Later calls ignore them.
platform::ShellApi& native_shell(const QRect& virtual_screen = QRect(0, 0, 1920, 1080), const QRect& primary = QRect());

// What native_shell() drives, for people: "Windows Explorer", the name of
// the Linux desktop whose icons it reads, or "simulated desktop". Empty
// before the first native_shell() call.
QString driven_desktop_title();

// What announces that the desktop native_shell() drives may have changed
// (its store's files, GVfs's metadata daemon); nothing on Windows, whose
// shell is read at intervals, and before the first native_shell() call.
LayoutChangeSources desktop_change_sources();

// Where the simulated desktop lives: $TAVRINO_SIM_DESKTOP, or
// simulated_desktop.json in the data directory (beside the executable of a
// portable copy, file_locations.h).
QString simulated_desktop_path();

} // namespace tavrino
