#pragma once
// One call to a service on the session bus, never starting it and waiting at
// most `timeout_ms`: the desktops' shells answer here (GNOME Shell's
// extensions, Plasma's scripting).
#include <string>

#include "platform/linux/glib_handles.h"

namespace tavrino::platform {

// The reply, or null with `error` set ("<who> did not answer <method>: ...").
// `arguments` (a floating GVariant, may be null) is consumed either way.
GVariantPtr call_session_bus(const char* who, const char* destination, const char* path, const char* interface,
                             const char* method, GVariant* arguments, const GVariantType* reply, int timeout_ms,
                             std::string* error);

} // namespace tavrino::platform
