// IconLayoutManager::scramble_icons: every icon to a random place on the
// virtual screen, at least 100 pixels from its edges.
#include <QCoreApplication>
#include <mutex>
#include <random>

#include "core/engine/first_failure.h"
#include "core/engine/icon_layout_manager.h"
#include "platform/listview_records.h"
#include "platform/win32_constants.h"

namespace tavrino {
namespace {

constexpr int kMargin = 100;

// One generator per process, seeded once from a source that differs per run.
int random_between(int low, int high)
{
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    return std::uniform_int_distribution<int>(low, high)(generator);
}

} // namespace

bool IconLayoutManager::scramble_icons(const LogCallback& log_callback, const ProgressCallback& progress_callback) const
{
    const auto log = [&](const QString& message) {
        if (log_callback)
            log_callback(message);
    };
    FirstFailure failure;
    platform::WindowHandle list = hwnd_listview_.load();
    int count = 0;
    failure.attempt([&] {
        const int width = shell_.get_system_metrics(win32::SM_CXVIRTUALSCREEN);
        const int height = shell_.get_system_metrics(win32::SM_CYVIRTUALSCREEN);
        const int left = shell_.get_system_metrics(win32::SM_XVIRTUALSCREEN);
        const int top = shell_.get_system_metrics(win32::SM_YVIRTUALSCREEN);

        list = live_listview(log_callback);
        shell_.send_message(list, win32::WM_SETREDRAW, 0, 0);
        log(QCoreApplication::translate("IconLayoutManager", "Redrawing disabled for scrambling..."));
        count = static_cast<int>(shell_.send_message(list, win32::LVM_GETITEMCOUNT, 0, 0));
        log(QCoreApplication::translate("IconLayoutManager", "Found %n icon(s). Starting random positioning...",
                                        nullptr, count));
        for (int index = 0; index < count; ++index) {
            if (progress_callback)
                progress_callback(static_cast<int>(static_cast<double>(index) / count * 100));
            if (width <= 2 * kMargin || height <= 2 * kMargin) {
                throw std::runtime_error("the virtual screen (" + std::to_string(width) + "x" + std::to_string(height)
                                         + ") leaves no room inside its 100-pixel margin");
            }
            const int x = random_between(left + kMargin, left + width - kMargin);
            const int y = random_between(top + kMargin, top + height - kMargin);
            shell_.send_message(list, win32::LVM_SETITEMPOSITION, static_cast<std::uintptr_t>(index),
                                platform::pack_item_position(x, y));
        }
    });
    // Whatever happened, also before redrawing was stopped: redrawing back
    // on and the whole view repainted. Their failures fail the scramble too,
    // so success is reported only once they went through.
    failure.attempt([&] { shell_.send_message(list, win32::WM_SETREDRAW, 1, 0); });
    failure.attempt([&] { shell_.invalidate_rect(list, true); });
    if (failure) {
        log(QCoreApplication::translate("IconLayoutManager", "✗ Error scrambling icons: %1").arg(failure.text()));
        return false;
    }
    log(QCoreApplication::translate("IconLayoutManager", "✓ Scrambled positions for %n icon(s).", nullptr, count));
    if (progress_callback)
        progress_callback(100);
    return true;
}

} // namespace tavrino
