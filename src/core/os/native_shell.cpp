#include "core/os/native_shell.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "core/settings/config.h"
#include "core/os/file_locations.h"
#include "core/backup/backup_names.h"

#ifdef Q_OS_WIN
#include "platform/win32/win32_shell.h"
#else
#include "core/os/linux_desktop_choice.h"
#include "platform/simulated/simulated_shell.h"
#endif

namespace tavrino {

QString simulated_desktop_path()
{
    const QString configured = qEnvironmentVariable("TAVRINO_SIM_DESKTOP");
    if (!configured.isEmpty())
        return configured;
    return QDir(file_locations().data_directory).filePath(QStringLiteral("simulated_desktop.json"));
}

#ifdef Q_OS_WIN

platform::ShellApi& native_shell()
{
    static platform::Win32Shell shell;
    return shell;
}

#else

namespace {

// Physical pixels, as GetSystemMetrics reports them to a DPI-aware program.
QRect physical(const QScreen* screen)
{
    const QRect geometry = screen->geometry();
    const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    return QRect(static_cast<int>(round_half_even(geometry.x() * ratio)),
                 static_cast<int>(round_half_even(geometry.y() * ratio)),
                 static_cast<int>(round_half_even(geometry.width() * ratio)),
                 static_cast<int>(round_half_even(geometry.height() * ratio)));
}

platform::ScreenRect to_screen_rect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

platform::ShellApi& native_shell()
{
    static const std::unique_ptr<platform::SimulatedShell> shell = [] {
        QRect virtual_screen(0, 0, 1920, 1080);
        QRect primary = virtual_screen;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()) {
            primary = physical(QGuiApplication::primaryScreen());
            virtual_screen = QRect();
            for (const QScreen* screen : QGuiApplication::screens())
                virtual_screen = virtual_screen.united(physical(screen));
        }
        auto simulated = std::make_unique<platform::SimulatedShell>(platform::SimulatedDesktop{},
                                                                    to_screen_rect(virtual_screen));
        if (attach_running_desktop(*simulated))
            return simulated;
        std::string error;
        const auto fallback = platform::make_default_desktop(to_screen_rect(primary));
        if (!simulated->attach_storage(simulated_desktop_path().toStdU16String(), fallback, &error)) {
            std::fprintf(stderr, "Simulated desktop not stored: %s\n", error.c_str());
            simulated->set_desktop(fallback);
        }
        return simulated;
    }();
    return *shell;
}

#endif

} // namespace tavrino
