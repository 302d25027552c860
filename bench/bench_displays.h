#pragma once
// The displays the soak and the kill runs switch between: a laptop's screen
// alone, and docked to a larger one that becomes the primary screen.
#include "core/display/display_record.h"

namespace tavrino::bench {

inline DisplayRecord one_screen()
{
    return DisplayRecord::of_screens({{QStringLiteral("Screen 1"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
}

inline DisplayRecord two_screens()
{
    return DisplayRecord::of_screens({{QStringLiteral("Screen 1"), QRect(0, 0, 2560, 1440), 1.0},
                                      {QStringLiteral("Screen 2"), QRect(2560, 0, 1920, 1080), 1.0}},
                                     0);
}

} // namespace tavrino::bench
