/*
 * Creates the process's one shell on the first native_shell() call and answers questions about it.
 * Off Windows, an EmulatedShell fronts either a running desktop or a simulated one loaded from
 * storage. That call also records the title and a pointer to the shell in function-local statics,
 * from which the other functions answer.
 */
#include "core/os/native_shell.h"

#include <QDir>
#include <cstdio>
#include <memory>

#include "core/settings/config.h"
#include "core/os/file_locations.h"

#ifdef Q_OS_WIN
#include "platform/win32/win32_shell.h"
#else
#include "core/os/linux_desktop_choice.h"
#include "platform/emulated/emulated_shell.h"
#endif

namespace tavrino {

QString simulated_desktop_path()
{
    // A variable that is set but empty counts as unset.
    const QString configured = qEnvironmentVariable("TAVRINO_SIM_DESKTOP");
    if (!configured.isEmpty())
        return configured;
    return QDir(file_locations().data_directory).filePath(QStringLiteral("simulated_desktop.json"));
}

#ifdef Q_OS_WIN

platform::ShellApi& native_shell(const QRect&, const QRect&)
{
    static platform::Win32Shell shell;
    return shell;
}

QString driven_desktop_title()
{
    return QStringLiteral("Windows Explorer");
}

LayoutChangeSources desktop_change_sources()
{
    return {};
}

#else

namespace {

platform::ScreenRect to_screen_rect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QString& desktop_title()
{
    static QString title;
    return title;
}

// A non-owning pointer, returned by reference so that native_shell() can set it; null until then.
platform::EmulatedShell*& created_shell()
{
    static platform::EmulatedShell* shell = nullptr;
    return shell;
}

} // namespace

QString driven_desktop_title()
{
    return desktop_title();
}

LayoutChangeSources desktop_change_sources()
{
    LayoutChangeSources sources;
    if (!created_shell())
        return sources;
    const platform::StoreChangeSources store = created_shell()->change_sources();
    for (const std::string& path : store.paths)
        sources.paths.append(QString::fromStdString(path));
    sources.gvfs_metadata = store.gvfs_metadata;
    return sources;
}

platform::ShellApi& native_shell(const QRect& virtual_screen, const QRect& primary_screen)
{
    // The lambda runs once, even if several threads make the first call together.
    static const std::unique_ptr<platform::EmulatedShell> shell = [&] {
        // With the default arguments the primary rectangle is invalid, so the whole 1920 by 1080
        // screen is used.
        const QRect primary = primary_screen.isValid() ? primary_screen : virtual_screen;
        auto simulated = std::make_unique<platform::EmulatedShell>(platform::DesktopModel{},
                                                                    to_screen_rect(virtual_screen));
        // A running desktop ends the setup here, before any storage is attached.
        if (attach_running_desktop(*simulated, &desktop_title()))
            return simulated;
        desktop_title() = QStringLiteral("simulated desktop");
        std::string error;
        const auto fallback = platform::make_default_desktop(to_screen_rect(primary));
        if (!simulated->attach_storage(simulated_desktop_path().toStdU16String(), fallback, &error)) {
            std::fprintf(stderr, "Simulated desktop not stored: %s\n", error.c_str());
            // Without storage the made-up desktop is set directly, so the program still has icons
            // to work with.
            simulated->set_desktop(fallback);
        }
        return simulated;
    }();
    created_shell() = shell.get();
    return *shell;
}

#endif

} // namespace tavrino
