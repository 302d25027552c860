/*
 * Asks GNOME Shell on the session bus for the state of an extension and switches it, through one
 * helper that fixes the address and the time limit of both calls.
 */
#include "platform/linux/gnome_extensions.h"

#include "platform/linux/session_bus.h"

namespace tavrino::platform {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr double kStateEnabled = 1.0;  // ExtensionState.ENABLED

GVariantPtr call_shell(const char* method, GVariant* arguments, const GVariantType* reply, std::string* error)
{
    return call_session_bus("GNOME Shell", "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell.Extensions", method,
                            arguments, reply, kTimeoutMs, error);
}

} // namespace

std::optional<bool> gnome_extension_enabled(const std::string& uuid, std::string* error)
{
    auto reply = call_shell("GetExtensionInfo", g_variant_new("(s)", uuid.c_str()), G_VARIANT_TYPE("(a{sv})"), error);
    if (!reply)
        return std::nullopt;
    GVariantPtr info(g_variant_get_child_value(reply.get(), 0));
    double state = 0;
    // The lookup also fails when "state" is there but is not a double, so both cases end as an
    // unknown extension.
    if (!g_variant_lookup(info.get(), "state", "d", &state)) {
        if (error)
            *error = "GNOME Shell does not know the extension " + uuid;
        return std::nullopt;
    }
    // Each other state number reads as off, not as an error.
    return state == kStateEnabled;
}

bool set_gnome_extension_enabled(const std::string& uuid, bool enabled, std::string* error)
{
    auto reply = call_shell(enabled ? "EnableExtension" : "DisableExtension", g_variant_new("(s)", uuid.c_str()),
                            G_VARIANT_TYPE("(b)"), error);
    if (!reply)
        return false;
    gboolean done = FALSE;
    g_variant_get(reply.get(), "(b)", &done);
    // The call went through, but the shell can still answer no. That case needs its own text,
    // because the call itself left no error.
    if (!done && error)
        *error = std::string("GNOME Shell refused to switch ") + (enabled ? "on" : "off") + " the extension " + uuid;
    return done;
}

} // namespace tavrino::platform
