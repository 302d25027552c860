#include "platform/linux/gnome_extensions.h"

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr double kStateEnabled = 1.0;  // ExtensionState.ENABLED

struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using GVariantPtr = std::unique_ptr<GVariant, VariantUnref>;

GVariantPtr call_shell(const char* method, GVariant* arguments, const GVariantType* reply, std::string* error)
{
    GError* raw_error = nullptr;
    GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
    if (!bus) {
        GErrorPtr failure(raw_error);
        if (error)
            *error = "no session bus: " + error_text(failure.get());
        if (arguments)
            g_variant_unref(g_variant_ref_sink(arguments));
        return nullptr;
    }
    GVariantPtr result(g_dbus_connection_call_sync(bus.get(), "org.gnome.Shell", "/org/gnome/Shell",
                                                   "org.gnome.Shell.Extensions", method, arguments, reply,
                                                   G_DBUS_CALL_FLAGS_NO_AUTO_START, kTimeoutMs, nullptr, &raw_error));
    if (!result) {
        GErrorPtr failure(raw_error);
        if (error)
            *error = std::string("GNOME Shell did not answer ") + method + ": " + error_text(failure.get());
    }
    return result;
}

} // namespace

std::optional<bool> gnome_extension_enabled(const std::string& uuid, std::string* error)
{
    auto reply = call_shell("GetExtensionInfo", g_variant_new("(s)", uuid.c_str()), G_VARIANT_TYPE("(a{sv})"), error);
    if (!reply)
        return std::nullopt;
    GVariantPtr info(g_variant_get_child_value(reply.get(), 0));
    double state = 0;
    if (!g_variant_lookup(info.get(), "state", "d", &state)) {
        if (error)
            *error = "GNOME Shell does not know the extension " + uuid;
        return std::nullopt;
    }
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
    if (!done && error)
        *error = std::string("GNOME Shell refused to switch ") + (enabled ? "on" : "off") + " the extension " + uuid;
    return done;
}

} // namespace tavrino::platform
