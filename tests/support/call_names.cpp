/*
 * Four independent, stateless lookups turn numbers into text: two switches, an array indexed by
 * the value itself, and a table of flag bits consumed one by one. InstrumentedShell calls them
 * while it builds the text of a recorded call.
 */
#include "support/call_names.h"

#include <cstdio>
#include <utility>

#include "platform/win32_constants.h"

namespace tavrino::test {

std::string message_name(std::uint32_t message)
{
    switch (message) {
    case win32::WM_SETREDRAW:
        return "WM_SETREDRAW";
    case win32::WM_CLOSE:
        return "WM_CLOSE";
    case win32::WM_SETTINGCHANGE:
        return "WM_SETTINGCHANGE";
    case win32::LVM_GETITEMCOUNT:
        return "LVM_GETITEMCOUNT";
    case win32::LVM_SETITEMPOSITION:
        return "LVM_SETITEMPOSITION";
    case win32::LVM_GETITEMPOSITION:
        return "LVM_GETITEMPOSITION";
    case win32::LVM_GETITEMTEXTW:
        return "LVM_GETITEMTEXTW";
    default: {
        char text[16];
        // Pads to at least four hex digits, so 0x2A gives "0x002A"; a full 32-bit value needs 11
        // bytes with prefix and terminator, which fits.
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(message));
        return text;
    }
    }
}

std::string show_command_name(int command)
{
    // The position is the command's value, so the order must not change: 0 is SW_HIDE, 5 is
    // SW_SHOW, 11 is SW_FORCEMINIMIZE.
    static const char* const names[] = {"SW_HIDE",       "SW_SHOWNORMAL",      "SW_SHOWMINIMIZED", "SW_SHOWMAXIMIZED",
                                        "SW_SHOWNOACTIVATE", "SW_SHOW",        "SW_MINIMIZE",      "SW_SHOWMINNOACTIVE",
                                        "SW_SHOWNA",     "SW_RESTORE",         "SW_SHOWDEFAULT",   "SW_FORCEMINIMIZE"};
    // Negative values and those from 12 up would index outside the array; they become decimal
    // text.
    if (command >= 0 && command < static_cast<int>(sizeof names / sizeof names[0]))
        return names[command];
    return std::to_string(command);
}

std::string system_metric_name(int index)
{
    switch (index) {
    case win32::SM_XVIRTUALSCREEN:
        return "SM_XVIRTUALSCREEN";
    case win32::SM_YVIRTUALSCREEN:
        return "SM_YVIRTUALSCREEN";
    case win32::SM_CXVIRTUALSCREEN:
        return "SM_CXVIRTUALSCREEN";
    case win32::SM_CYVIRTUALSCREEN:
        return "SM_CYVIRTUALSCREEN";
    default:
        return std::to_string(index);
    }
}

std::string timeout_flags_name(std::uint32_t flags)
{
    static const std::pair<std::uint32_t, const char*> known[] = {
        {0x0001, "SMTO_BLOCK"}, {0x0002, "SMTO_ABORTIFHUNG"}, {0x0008, "SMTO_NOTIMEOUTIFNOTHUNG"}, {0x0020, "SMTO_ERRORONEXIT"}};
    // Zero has no bit for the loop to find and would otherwise give an empty string.
    if (flags == 0)
        return "SMTO_NORMAL";
    std::string text;
    for (const auto& [bit, name] : known) {
        if (flags & bit) {
            text += text.empty() ? "" : "|";
            text += name;
            // Clearing named bits leaves the unknown ones for the hex tail: 0x0013 gives
            // "SMTO_BLOCK|SMTO_ABORTIFHUNG|0x10".
            flags &= ~bit;
        }
    }
    if (flags != 0) {
        char rest[16];
        std::snprintf(rest, sizeof rest, "0x%X", static_cast<unsigned>(flags));
        text += text.empty() ? "" : "|";
        text += rest;
    }
    return text;
}

} // namespace tavrino::test
