#pragma once
// Where the update check looks and what it compares against. The program
// uses the addresses the build was configured with; tests pass their own.
#include <QString>
#include <QUrl>
#include <functional>

namespace tavrino {

struct UpdateCheckConfig {
    // Plain-text file whose trimmed content is the latest version.
    QUrl version_url;
    // Page of the latest release, opened in the browser.
    QUrl releases_url;
    // The installed version.
    QString local_version;
    // Longest wait for the connection and for each piece of data.
    int transfer_timeout_ms = 10000;
    // Opens the releases page; the desktop's URL opener unless replaced.
    std::function<void(const QUrl&)> open_url;

    // The build's addresses (CMake cache variables TAVRINO_VERSION_URL and
    // TAVRINO_RELEASES_URL; the environment variables of the same names
    // override them), Config::VERSION() and QDesktopServices.
    static UpdateCheckConfig from_build();
};

// A longer version file is refused: the content is one version string.
inline constexpr qint64 MAX_VERSION_FILE_BYTES = 64 * 1024;

} // namespace tavrino
