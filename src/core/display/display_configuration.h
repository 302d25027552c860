#pragma once
// What identifies a set of displays for the icon layout: how many screens,
// the size of each in physical pixels with its scaling, and the primary
// screen's resolution. Where the screens stand relative to each other, their
// names and their order are left out: docking stations and drivers change
// those without moving an icon.
#include <QString>
#include <optional>
#include <vector>

#include "core/display/display_record.h"

namespace tavrino {

struct ScreenShape {
    long long width = 0;
    long long height = 0;
    int scale_percent = 100;  // pixel density ×100, rounded: 1.25 -> 125

    bool operator==(const ScreenShape& other) const
    {
        return width == other.width && height == other.height && scale_percent == other.scale_percent;
    }
    bool operator<(const ScreenShape& other) const;
};

struct DisplayConfiguration {
    std::vector<ScreenShape> screens;  // sorted, so the order Qt lists them in does not count
    QString primary_resolution;        // "1920x1080", as backups are named

    bool operator==(const DisplayConfiguration& other) const
    {
        return screens == other.screens && primary_resolution == other.primary_resolution;
    }
    bool operator!=(const DisplayConfiguration& other) const { return !(*this == other); }

    // "2 screens: 1920x1080, 2560x1440 at 125%" for the log and notifications.
    QString describe() const;
};

// The configuration a display record (a backup's `display_metadata`) stands
// for; nothing when the record lacks a screen list whose every entry has a
// positive width and height, or its count disagrees with `monitor_count`.
// A missing `pixel_density` counts as 1.
std::optional<DisplayConfiguration> display_configuration_of(const DisplayRecord& record);

} // namespace tavrino
