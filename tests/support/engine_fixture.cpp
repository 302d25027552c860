/*
 * Builds the simulated desktop from a list of icons, gives it a backup folder inside the temporary
 * directory, and creates the engine over both on demand. The engine reads time and displays
 * through callbacks into the fixture, and its messages and progress collect in the fixture's
 * lists, so the fixture must outlive whatever holds those callbacks.
 */
#include "engine_fixture.h"

#include <QDir>
#include <QFile>

#include "core/backup/backup_names.h"

namespace tavrino::test {

platform::DesktopModel desktop_of(const std::vector<Icon>& icons)
{
    platform::DesktopModel desktop;
    for (const Icon& icon : icons)
        desktop.icons.push_back({icon.name.toStdU16String(), icon.x, icon.y});
    return desktop;
}

DisplayRecord metadata_for_resolution(int width, int height)
{
    return DisplayRecord::of_screens({{QStringLiteral("Screen 1"), QRect(0, 0, width, height), 1.0}}, 0);
}

EngineFixture::EngineFixture(const std::vector<Icon>& icons) : shell(desktop_of(icons))
{
    // Made up front, since write_backup opens files in this folder without creating it.
    QDir(directory.path()).mkdir(QStringLiteral("icon_backups"));
}

QString EngineFixture::backup_dir() const
{
    return QDir(directory.path()).filePath(QStringLiteral("icon_backups"));
}

IconLayoutManager& EngineFixture::engine()
{
    // Later calls return the same engine, so its state carries over between the steps of a test.
    if (!engine_) {
        EngineEnvironment environment;
        environment.backup_dir = backup_dir();
        // The callbacks read the members at call time: a test can change clock_time or displays
        // after the engine exists and the next query sees the new value.
        environment.clock = [this] { return clock_time; };
        environment.displays = [this] { return displays; };
        engine_ = std::make_unique<IconLayoutManager>(shell, environment);
    }
    return *engine_;
}

LogCallback EngineFixture::log()
{
    return [this](const QString& message) { messages << message; };
}

ProgressCallback EngineFixture::progress_callback()
{
    return [this](int percent) { progress.push_back(percent); };
}

void EngineFixture::write_backup(const QString& name, const QByteArray& content) const
{
    QFile file(QDir(backup_dir()).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray EngineFixture::read_backup(const QString& name) const
{
    QFile file(QDir(backup_dir()).filePath(name));
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tavrino::test
