#pragma once
// The displays as Qt reports them now. Qt's screen list belongs to the GUI
// thread, so only the window and the entry point ask here; the engine and its
// workers are handed the record (core/display/display_record.h).
#include <QRect>
#include <optional>

#include "core/display/display_record.h"

namespace tavrino {

// The record of Qt's screens now, the primary one marked; no screens without
// a QGuiApplication.
DisplayRecord get_display_metadata();

// The virtual screen and the primary screen in physical pixels, as a
// DPI-aware Windows program sees them; nothing without a screen.
struct PhysicalScreenArea {
    QRect virtual_screen;
    QRect primary;
};
std::optional<PhysicalScreenArea> physical_screen_area();

} // namespace tavrino
