/*
 * Builds the light and dark palettes from tables of roles and colours and installs one of them on
 * the application. Both builders pass their tables to one helper, which lays them over a base
 * palette, so a role missing from a table keeps the base's colour. The two themes list the same
 * roles, which is what lets one replace the other completely.
 */
#include "ui/common/theme.h"

#include <QApplication>
#include <initializer_list>
#include <utility>

namespace tavrino {
namespace {

using Role = std::pair<QPalette::ColorRole, QColor>;

// `roles` for every group; `disabled` then overrides the disabled group, so a
// control that cannot be used looks it.
QPalette with_roles(QPalette palette, std::initializer_list<Role> roles, std::initializer_list<Role> disabled)
{
    // The general colours go into all three groups first and the disabled ones after them; the
    // other way round, this loop would wipe out the disabled look. In the dark theme, WindowText
    // is 240 in every group until the second loop lowers the disabled one to 120.
    for (const auto& [role, colour] : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, colour);
    for (const auto& [role, colour] : disabled)
        palette.setColor(QPalette::Disabled, role, colour);
    return palette;
}

} // namespace

QPalette light_palette(const QPalette& base)
{
    // A role missing from the second table, such as PlaceholderText, looks the same disabled as
    // enabled. Disabled fields (244) move from white towards the window colour (240), so they seem
    // to sink into it.
    return with_roles(base, {
        {QPalette::Window, QColor(240, 240, 240)},
        {QPalette::WindowText, QColor(0, 0, 0)},
        {QPalette::Base, QColor(255, 255, 255)},
        {QPalette::AlternateBase, QColor(232, 232, 232)},
        {QPalette::ToolTipBase, QColor(255, 255, 220)},
        {QPalette::ToolTipText, QColor(0, 0, 0)},
        {QPalette::Text, QColor(0, 0, 0)},
        {QPalette::Button, QColor(224, 224, 224)},
        {QPalette::ButtonText, QColor(0, 0, 0)},
        {QPalette::BrightText, QColor(255, 0, 0)},
        {QPalette::Link, QColor(0, 120, 215)},
        {QPalette::Highlight, QColor(0, 120, 215)},
        {QPalette::HighlightedText, QColor(255, 255, 255)},
        {QPalette::Mid, QColor(160, 160, 160)},
        {QPalette::Midlight, QColor(208, 208, 208)},
        {QPalette::Dark, QColor(128, 128, 128)},
        {QPalette::Shadow, QColor(96, 96, 96)},
        // Qt's default (black at half alpha) is too faint for footnotes on grey.
        {QPalette::PlaceholderText, QColor(100, 100, 100)},
    }, {
        {QPalette::WindowText, QColor(150, 150, 150)},
        {QPalette::Text, QColor(150, 150, 150)},
        {QPalette::ButtonText, QColor(150, 150, 150)},
        {QPalette::Button, QColor(232, 232, 232)},
        {QPalette::Base, QColor(244, 244, 244)},
        {QPalette::Highlight, QColor(180, 180, 180)},
    });
}

QPalette dark_palette(const QPalette& base)
{
    // Mid and Midlight are lighter than the window here but darker than it in the light theme,
    // while Dark and Shadow are darker in both. Code that draws with Mid therefore cannot assume
    // which side of the window colour it falls on.
    return with_roles(base, {
        {QPalette::Window, QColor(43, 43, 43)},
        {QPalette::WindowText, QColor(240, 240, 240)},
        {QPalette::Base, QColor(30, 30, 30)},
        {QPalette::AlternateBase, QColor(53, 53, 53)},
        {QPalette::ToolTipBase, QColor(43, 43, 43)},
        {QPalette::ToolTipText, QColor(240, 240, 240)},
        {QPalette::Text, QColor(240, 240, 240)},
        {QPalette::Button, QColor(60, 60, 60)},
        {QPalette::ButtonText, QColor(240, 240, 240)},
        {QPalette::BrightText, QColor(255, 96, 96)},
        {QPalette::Link, QColor(78, 176, 255)},
        {QPalette::Highlight, QColor(0, 120, 215)},
        {QPalette::HighlightedText, QColor(255, 255, 255)},
        {QPalette::Mid, QColor(85, 85, 85)},
        {QPalette::Midlight, QColor(69, 69, 69)},
        {QPalette::Dark, QColor(24, 24, 24)},
        {QPalette::Shadow, QColor(10, 10, 10)},
        // Qt's default placeholder (black at half alpha) vanishes on dark
        // surfaces: the previews' "No Preview Available" and the field hints.
        {QPalette::PlaceholderText, QColor(150, 150, 150)},
    }, {
        {QPalette::WindowText, QColor(120, 120, 120)},
        {QPalette::Text, QColor(120, 120, 120)},
        {QPalette::ButtonText, QColor(120, 120, 120)},
        {QPalette::Button, QColor(50, 50, 50)},
        {QPalette::Base, QColor(38, 38, 38)},
        {QPalette::Highlight, QColor(80, 80, 80)},
    });
}

void apply_theme(QApplication& app, const QString& mode)
{
    // The names match exactly, case included. The base is the palette in force, perhaps the other
    // theme's, so a role added to just one table would keep its old colour after a switch. Add new
    // roles to both tables, in the disabled lists too.
    if (mode == QLatin1String("dark"))
        app.setPalette(dark_palette(app.palette()));
    else if (mode == QLatin1String("light"))
        app.setPalette(light_palette(app.palette()));
}

} // namespace tavrino
