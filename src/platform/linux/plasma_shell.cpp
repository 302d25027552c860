/*
 * Puts two questions over the session bus, one to the shell's script engine and one to the bus
 * itself, and turns a failed call into an empty or false result without an error text.
 */
#include "platform/linux/plasma_shell.h"

#include "platform/linux/session_bus.h"

namespace tavrino::platform {

std::optional<std::string> plasma_live_positions()
{
    static const char* const kScript =
        "var out = ''; var all = desktops();"
        "for (var i = 0; i < all.length; ++i) {"
        "  if (all[i].screen == 0 && out == '') {"
        "    all[i].currentConfigGroup = ['General']; out = String(all[i].readConfig('positions'));"
        "  }"
        "}"
        "print(out);";
    const auto reply = call_session_bus("plasmashell", "org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell",
                                        "evaluateScript", g_variant_new("(s)", kScript), G_VARIANT_TYPE("(s)"), 3000,
                                        nullptr);
    if (!reply)
        return std::nullopt;
    // "&s" borrows the string from the reply, so it is copied while the reply is still alive.
    const gchar* text = nullptr;
    g_variant_get(reply.get(), "(&s)", &text);
    std::string value = text ? text : "";
    // Strips the line end that printing may leave. A value that is empty after this still means
    // the shell answered.
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

bool plasma_on_bus()
{
    const auto reply = call_session_bus("the session bus", "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", "org.kde.plasmashell"),
                                        G_VARIANT_TYPE("(b)"), 2000, nullptr);
    // Stays FALSE without a reply, so a failed call reads as not running.
    gboolean owned = FALSE;
    if (reply)
        g_variant_get(reply.get(), "(b)", &owned);
    return owned;
}

} // namespace tavrino::platform
