/*
 * Picks the icon source for the emulated shell on Linux. An environment check comes first, then
 * detection, then a store built from what was detected is handed to the shell. A false result from
 * any of these stages leaves the caller to set up the simulated desktop.
 */
#include "core/os/linux_desktop_choice.h"

#include "platform/linux/desktop_detection.h"
#include "platform/linux/linux_desktop_store.h"
#include "core/logging/logging_config.h"

namespace tavrino {

bool attach_running_desktop(platform::EmulatedShell& shell, QString* title_out)
{
    if (qEnvironmentVariable(kDesktopVariable) == QLatin1String(kSimulatedDesktopValue)) {
        get_logger().info(QStringLiteral("Simulated desktop chosen (%1=%2); no real desktop is looked for")
                              .arg(QLatin1String(kDesktopVariable), QLatin1String(kSimulatedDesktopValue)));
        return false;
    }
    std::string notes;
    const auto detected = platform::detect_linux_desktop(&notes);
    if (!detected)
        return false;
    const QString title = QString::fromStdString(platform::desktop_title(detected->desktop));
    const QString process = detected->pid ? QStringLiteral("pid %1").arg(detected->pid)
                                          : QStringLiteral("named by XDG_CURRENT_DESKTOP");
    auto store = platform::make_linux_desktop_store(*detected);
    // The reporter has to be installed before attach_store, because the move there empties
    // `store`. A null store skips this and takes the failure path below.
    if (store)
        store->set_reporter([](const std::string& text) { get_logger().info(QString::fromStdString(text)); });
    std::string error;
    if (!store || !shell.attach_store(std::move(store), &error, true)) {
        get_logger().warning(QStringLiteral("Linux desktop found: %1 (%2), but its icons cannot be read: %3; "
                                            "using the simulated desktop")
                                 .arg(title, process, QString::fromStdString(error)));
        return false;
    }
    get_logger().info(QStringLiteral("Linux desktop found: %1 (%2); saving and restoring its icons").arg(title, process));
    // Written only on success, so the caller's string keeps its value whenever the result is
    // false.
    if (title_out)
        *title_out = title;
    return true;
}

} // namespace tavrino
