/*
 * Each call fetches the session bus connection, makes one blocking request to the daemon and
 * releases what it received. Nothing is cached here, so a read asks the daemon again every time.
 */
#include "platform/linux/xfconf_client.h"

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {
namespace {

constexpr const char* kService = "org.xfce.Xfconf";
constexpr const char* kObject = "/org/xfce/Xfconf";
constexpr int kTimeoutMs = 3000;

GObjectPtr<GDBusConnection> session_bus(std::string* error)
{
    GError* raw_error = nullptr;
    GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
    // Takes ownership at once, so the error is freed even when the caller wants no message; on
    // success it holds null.
    GErrorPtr bus_error(raw_error);
    if (!bus && error)
        *error = "no session bus: " + error_text(bus_error.get());
    return bus;
}

} // namespace

std::optional<int> xfconf_get_int(const std::string& channel, const std::string& property)
{
    auto bus = session_bus(nullptr);
    if (!bus)
        return std::nullopt;
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), kService, kObject, kService, "GetProperty", g_variant_new("(ss)", channel.c_str(), property.c_str()),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
    if (!reply)
        return std::nullopt;
    GVariant* value = nullptr;
    // Unpacking "v" gives a new reference to the inner value, so the value and the reply are each
    // released below.
    g_variant_get(reply, "(v)", &value);
    // Stays empty for a property of another type, such as a string or a double, since nothing is
    // converted.
    std::optional<int> result;
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32))
        result = g_variant_get_int32(value);
    else if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
        result = static_cast<int>(g_variant_get_uint32(value));
    g_variant_unref(value);
    g_variant_unref(reply);
    return result;
}

bool xfconf_set_int(const std::string& channel, const std::string& property, int value, std::string* error)
{
    auto bus = session_bus(error);
    if (!bus)
        return false;
    GError* raw_error = nullptr;
    // The value travels as a signed 32-bit integer boxed in a variant. No reply type is demanded,
    // so a reply of any shape counts as success.
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), kService, kObject, kService, "SetProperty",
        g_variant_new("(ssv)", channel.c_str(), property.c_str(), g_variant_new_int32(value)), nullptr,
        G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &raw_error);
    GErrorPtr call_error(raw_error);
    if (!reply) {
        if (error)
            *error = "cannot set " + channel + " " + property + ": " + error_text(call_error.get());
        return false;
    }
    g_variant_unref(reply);
    return true;
}

} // namespace tavrino::platform
