// The restore of a fuzzed backup on the simulated shell: whatever the file
// holds, the restore reports instead of throwing (a file that is not UTF-8
// being the one failure it passes on), and it leaves redrawing on and no
// handle, remote block or stray memory access behind.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "core/engine/icon_layout_manager.h"
#include "fuzz_input.h"
#include "platform/emulated/emulated_shell.h"
#include "core/backup/backup_names.h"

using namespace tavrino;

namespace {

platform::DesktopModel desktop()
{
    platform::DesktopModel desktop;
    desktop.icons = {{u"A", 10, 20}, {u"B", -30, 40}, {u"\uFEFFZero", 1, 1}, {u"Zero", 2, 2}, {u"", 3, 3},
                     {u"Caf\u00E9 \u2615", 50, 60}, {u"A", 70, 80}};
    return desktop;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir directory;
    static const QString name = QStringLiteral("1920x1080_20240131_093005.json");
    {
        QFile file(QDir(directory.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the backup file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    platform::EmulatedShell shell(desktop(), {0, 0, 2560, 1440});
    EngineEnvironment environment;
    environment.backup_dir = directory.path();
    environment.displays = [] {
        return DisplayRecord::of_screens({{QStringLiteral("Fuzz"), QRect(0, 0, 2560, 1440), 1.0}}, 0);
    };
    const IconLayoutManager engine(shell, environment);
    int lines = 0;
    for (const bool scaling : {false, true}) {
        try {
            engine.restore([&lines](const QString&) { ++lines; }, name, [](int percent) {
                fuzz::check(percent >= 0 && percent <= 100, "progress outside 0 to 100");
            }, scaling);
        } catch (const BackupEncodingError&) {
            // The one failure the restore passes on.
        }
        fuzz::check(shell.redraw_enabled(), "redrawing left off");
        fuzz::check(shell.open_process_handles() == 0 && shell.live_blocks() == 0, "a handle or block left behind");
        fuzz::check(shell.memory_violations() == 0, "an access outside the remote buffer");
    }
    return 0;
}
