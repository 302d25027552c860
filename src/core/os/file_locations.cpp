/*
 * Decides where this process keeps its settings, data and cache, and creates the directories it
 * needs. The environment and the write tests are gathered first, then the choose functions turn
 * them into paths without touching the file system. The choice is stored on first use, so later
 * changes to the environment or to permissions do not move the files. Preparing the locations
 * relies on that stored choice.
 */
#include "core/os/file_locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/os/program_paths.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrino {
namespace {

// The XDG rules: a variable that is unset, empty or relative is ignored.
QString xdg_directory(const QString& variable, const QString& home, const char* default_below_home)
{
    if (QDir::isAbsolutePath(variable))
        return QDir::cleanPath(variable);
    return QDir::cleanPath(home + u'/' + QLatin1String(default_below_home));
}

FileLocations locations_of_this_process()
{
    const QString application = application_directory();
#ifdef Q_OS_WIN
    return choose_windows_file_locations(application, directory_is_writable(application),
                                         qEnvironmentVariable("LOCALAPPDATA"));
#else
    FileLocationInputs inputs;
    inputs.application_directory = application;
    inputs.application_directory_writable = directory_is_writable(application);
    inputs.program_directory_writable = directory_is_writable(program_directory());
    inputs.xdg_config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
    inputs.xdg_data_home = qEnvironmentVariable("XDG_DATA_HOME");
    inputs.xdg_cache_home = qEnvironmentVariable("XDG_CACHE_HOME");
    inputs.home = home_directory();
    // Among the data files, which sit at the same place relative to the real executable.
    inputs.installed_by_package_manager = QFileInfo::exists(
        program_directory() + QStringLiteral("/" TAVRINO_RESOURCE_RELATIVE_TO_BIN "/installed-by-package-manager"));
    return choose_file_locations(inputs);
#endif
}

// "C:\..." or "\\server\...", judged alike on every system so the choice can be
// tested anywhere.
bool is_absolute_windows_path(const QString& path)
{
    const auto separator = [](QChar c) { return c == u'\\' || c == u'/'; };
    // The separator after the colon is required: C:temp is relative to the drive's current
    // directory and fails here.
    if (path.size() >= 3 && path[0].isLetter() && path[1] == u':' && separator(path[2]))
        return true;
    return path.size() >= 2 && separator(path[0]) && separator(path[1]);
}

} // namespace

QString home_directory()
{
    const QString from_environment = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(from_environment))
        return from_environment;
#ifdef Q_OS_WIN
    return QDir::homePath();
#else
    // Not Qt's fallback, the root directory: nobody's files belong there.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    // An empty home makes choose_file_locations keep the files beside the program.
    return {};
#endif
}

FileLocations choose_file_locations(const FileLocationInputs& inputs)
{
    const bool portable = inputs.application_directory_writable && inputs.program_directory_writable &&
                          !inputs.installed_by_package_manager;
    // Without an absolute home this branch is taken even for a packaged copy, and the XDG
    // variables are not looked at, absolute or not.
    if (portable || !QDir::isAbsolutePath(inputs.home))
        return {true, inputs.application_directory, inputs.application_directory,
                inputs.application_directory + QStringLiteral("/cache")};
    const QString program_folder = QStringLiteral("/tavrino");
    return {false, xdg_directory(inputs.xdg_config_home, inputs.home, ".config") + program_folder,
            xdg_directory(inputs.xdg_data_home, inputs.home, ".local/share") + program_folder,
            xdg_directory(inputs.xdg_cache_home, inputs.home, ".cache") + program_folder};
}

FileLocations choose_windows_file_locations(const QString& application_directory, bool writable,
                                            const QString& local_app_data)
{
    if (writable || !is_absolute_windows_path(local_app_data))
        return {true, application_directory, application_directory, application_directory + QStringLiteral("/cache")};
    const QString folder = QDir::cleanPath(QString(local_app_data).replace(u'\\', u'/') + QStringLiteral("/Tavrino"));
    return {false, folder, folder, folder + QStringLiteral("/cache")};
}

const FileLocations& file_locations()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const FileLocations locations = locations_of_this_process();
    return locations;
}

// Outside Windows both write and search permission are asked for, since creating a file in a
// directory takes both.
bool directory_is_writable(const QString& path)
{
#ifdef Q_OS_WIN
    // Access lists decide on Windows, and only trying tells: a file that is
    // created and removed again.
    if (path.isEmpty())
        return false;
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".tavrino-write-test-XXXXXX")));
    return probe.open();
#else
    if (path.isEmpty())
        return false;
    // The effective user decides, as it does for the files written later.
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK | X_OK, AT_EACCESS) == 0;
#endif
}

bool make_private_directory(const QString& path, QString* error)
{
#ifdef Q_OS_WIN
    const bool made = QDir().mkpath(path);
    if (!made && error)
        *error = QStringLiteral("cannot create the directory");
    return made;
#else
    // A clean absolute path has no doubled or trailing slashes and no dot segments, so each slash
    // found below ends one real level.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // Walk down from the root, creating each missing level.
    qsizetype next = clean.indexOf(u'/', 1);
    // For /home/u/.config the rounds create /home, /home/u and then the whole path, when no
    // further slash is found and `next` is -1.
    while (true) {
        const QByteArray level = QFile::encodeName(next < 0 ? clean : clean.left(next));
        // An existing level gives EEXIST before any permission or read-only error.
        if (mkdir(level.constData(), 0700) != 0 && errno != EEXIST) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (next < 0)
            break;
        next = clean.indexOf(u'/', next + 1);
    }
    // mkdir also gives EEXIST when the last level is a plain file, so the result is checked to be
    // a directory. stat follows links, so a link to a directory passes.
    struct stat status {};
    if (stat(QFile::encodeName(clean).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(ENOTDIR));
        return false;
    }
    return true;
#endif
}

// The cache directory is not created here.
void prepare_file_locations()
{
    const FileLocations& locations = file_locations();
    if (locations.beside_program)
        return;
    // A failure does not end the loop, so the other directory is still tried. On Windows both
    // names are the same folder, and the second round finds it made.
    for (const QString& directory : {locations.settings_directory, locations.data_directory}) {
        QString error;
        if (!make_private_directory(directory, &error))
            std::fprintf(stderr, "Cannot create %s: %s\n", qPrintable(QDir::toNativeSeparators(directory)),
                         qPrintable(error));
    }
}

} // namespace tavrino
