/*
 * Makes one blocking D-Bus call, so the calling thread waits for the answer, an error or the
 * timeout.
 */
#include "platform/linux/session_bus.h"

namespace tavrino::platform {

GVariantPtr call_session_bus(const char* who, const char* destination, const char* path, const char* interface,
                             const char* method, GVariant* arguments, const GVariantType* reply, int timeout_ms,
                             std::string* error)
{
    GError* raw_error = nullptr;
    GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
    if (!bus) {
        GErrorPtr failure(raw_error);
        if (error)
            *error = "no session bus: " + error_text(failure.get());
        // The call below would take over floating arguments; with no call to make, they are sunk
        // and released here, or they would leak.
        if (arguments)
            g_variant_unref(g_variant_ref_sink(arguments));
        return nullptr;
    }
    // A reply whose type differs from `reply` counts as a failure, so callers can unpack the
    // result with the matching format.
    GVariantPtr result(g_dbus_connection_call_sync(bus.get(), destination, path, interface, method, arguments, reply,
                                                   G_DBUS_CALL_FLAGS_NO_AUTO_START, timeout_ms, nullptr, &raw_error));
    if (!result) {
        GErrorPtr failure(raw_error);
        if (error)
            *error = std::string(who) + " did not answer " + method + ": " + error_text(failure.get());
    }
    return result;
}

} // namespace tavrino::platform
