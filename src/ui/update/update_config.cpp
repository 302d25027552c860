/*
 * Fills the update check's settings from the addresses compiled into the program, unless the
 * environment names others; a build that defines no addresses stops at the #error lines.
 */
#include "ui/update/update_config.h"

#include <QDesktopServices>

#include "core/settings/config.h"

#ifndef TAVRINO_VERSION_URL
#error "TAVRINO_VERSION_URL comes from the build configuration"
#endif
#ifndef TAVRINO_RELEASES_URL
#error "TAVRINO_RELEASES_URL comes from the build configuration"
#endif

namespace tavrino {
namespace {

QUrl configured_url(const char* environment_name, const char* built_in)
{
    // An unset variable and one set to nothing both read as empty, so neither can blank out the
    // built-in address.
    const QString overridden = qEnvironmentVariable(environment_name);
    return QUrl(overridden.isEmpty() ? QString::fromUtf8(built_in) : overridden);
}

} // namespace

UpdateCheckConfig UpdateCheckConfig::from_build()
{
    UpdateCheckConfig config;
    // The quoted name is the environment variable and the bare one the macro, since the
    // preprocessor replaces nothing inside quotes.
    config.version_url = configured_url("TAVRINO_VERSION_URL", TAVRINO_VERSION_URL);
    config.releases_url = configured_url("TAVRINO_RELEASES_URL", TAVRINO_RELEASES_URL);
    config.local_version = Config::VERSION();
    config.open_url = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return config;
}

} // namespace tavrino
