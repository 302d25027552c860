#pragma once
// One download of the remote version file. It lives in a module of its own
// (loaded on the first check) so that the network stack is loaded only by a
// run that checks for updates, not by every start.
#include <QString>
#include <QUrl>
#include <functional>

namespace tavrino {

// The outcome of one download: the version text, or why there is none.
struct VersionDownloadOutcome {
    bool ok = false;
    QString text;
};

// Downloads `url` on the calling thread, which must have no event loop of its
// own running. `cancelled` is asked every few milliseconds; when it says yes
// the request ends with "The check was cancelled.".
using DownloadVersionFunction = void (*)(const QUrl& url, int transfer_timeout_ms,
                                         const std::function<bool()>& cancelled, VersionDownloadOutcome& outcome);

inline constexpr char VERSION_DOWNLOAD_MODULE[] = "tavrino_version_download";
inline constexpr char VERSION_DOWNLOAD_FUNCTION[] = "tavrino_download_version";

} // namespace tavrino
