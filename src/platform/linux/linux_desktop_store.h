#pragma once
// The store of the desktop that was detected, with what it takes to make the
// running desktop apply a change (a restart of caja or nemo-desktop, a change
// event for the GNOME extension, a rebuilt icon view for xfdesktop).
#include <memory>

#include "platform/emulated/desktop_store.h"
#include "platform/linux/desktop_detection.h"

namespace tavrino::platform {

std::unique_ptr<DesktopStore> make_linux_desktop_store(const DetectedDesktop& detected);

} // namespace tavrino::platform
