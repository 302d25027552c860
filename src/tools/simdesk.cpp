// tavrino-simdesk: looks at and changes the simulated desktop that Tavrino
// sees on systems without the Windows shell, so a backup and a restore can
// be tried out by hand.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <random>

#include "core/settings/config.h"
#include "core/os/file_locations.h"
#include "core/os/native_shell.h"
#include "platform/emulated/desktop_model.h"
#include "platform/utf16_text.h"

using namespace tavrino;

namespace {

const char* const kUsage =
    "usage: tavrino-simdesk COMMAND [ARGUMENTS]\n"
    "\n"
    "Shows and changes the simulated desktop ($TAVRINO_SIM_DESKTOP, or\n"
    "simulated_desktop.json beside the programs; for an installed copy in\n"
    "$XDG_DATA_HOME/tavrino, by default ~/.local/share/tavrino).\n"
    "\n"
    "commands:\n"
    "  list                 print every icon: index, x, y, name\n"
    "  move NAME X Y        move the icon called NAME\n"
    "  shuffle [SEED]       move every icon to a random place on a 1920x1080 screen\n"
    "  add NAME X Y         add an icon\n"
    "  remove NAME          remove the icon called NAME\n"
    "  layout progman|workerw|none\n"
    "                       where the desktop view hangs (none: no desktop)\n"
    "  restart              restart the shell: every desktop window gets a new handle\n"
    "  reset                start again from the default desktop\n"
    "  path                 print the file that holds the desktop\n";

// Returns the exit code, so main can print the message and leave in one statement.
int fail(const char* message)
{
    std::fprintf(stderr, "tavrino-simdesk: %s\n", message);
    return 2;
}

std::u16string to_utf16(const QString& text)
{
    return text.toStdU16String();
}

// Gives the index of the first icon called name, or -1. The comparison is exact, so case matters,
// and of two icons with the same name move and remove reach the earlier one.
int find_icon(const platform::DesktopModel& desktop, const QString& name)
{
    for (std::size_t i = 0; i < desktop.icons.size(); ++i) {
        if (desktop.icons[i].name == to_utf16(name))
            return static_cast<int>(i);
    }
    return -1;
}

// Reads two whole numbers, at first and first + 1. value() yields an empty string past the end,
// which toInt rejects, so a missing number gives false just like a malformed one. Both outputs are
// written either way, with zero for one that failed.
bool parse_coordinates(const QStringList& args, int first, std::int32_t* x, std::int32_t* y)
{
    bool ok_x = false, ok_y = false;
    *x = args.value(first).toInt(&ok_x);
    *y = args.value(first + 1).toInt(&ok_y);
    return ok_x && ok_y;
}

} // namespace

int main(int argc, char** argv)
{
    set_program_path(QString::fromLocal8Bit(argv[0]));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help")) {
        // Help that was asked for goes to stdout with exit code 0. A missing command is an error,
        // so the same text goes to stderr with 2.
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args[0];
    prepare_file_locations();
    const std::string path = simulated_desktop_path().toStdString();
    // Answered before the file is opened, so it works even when the desktop cannot be loaded.
    if (command == QLatin1String("path")) {
        std::printf("%s\n", path.c_str());
        return 0;
    }

    const platform::ScreenRect screen{0, 0, 1920, 1080};
    std::string error;
    platform::DesktopModel desktop;
    // reset skips loading, which lets it replace a file that no longer loads. Without a file the
    // other commands start from the default desktop, and the first change that is saved creates
    // the file.
    if (QFileInfo::exists(QString::fromStdString(path)) && command != QLatin1String("reset")) {
        auto loaded = platform::load_desktop_file(path, &error);
        if (!loaded)
            return fail(error.c_str());
        desktop = *loaded;
    } else {
        desktop = platform::make_default_desktop(screen);
    }

    if (command == QLatin1String("list")) {
        std::printf("layout: %s, icons %s\n", platform::layout_name(desktop.layout).c_str(),
                    desktop.icons_visible ? "shown" : "hidden");
        for (std::size_t i = 0; i < desktop.icons.size(); ++i) {
            const auto& icon = desktop.icons[i];
            // utf16_to_utf8 throws on an unpaired surrogate. Checking first lets the listing go on
            // past such a name.
            const std::string name = platform::is_valid_utf16(icon.name) ? platform::utf16_to_utf8(icon.name)
                                                                         : std::string("<not UTF-16>");
            std::printf("%3zu %6d %6d  %s\n", i, icon.x, icon.y, name.c_str());
        }
        // Leaves before the save at the end, so listing does not write the file.
        return 0;
    }
    if (command == QLatin1String("move") || command == QLatin1String("add")) {
        std::int32_t x = 0, y = 0;
        // For "move Notes 40 80" args holds move, Notes, 40 and 80: exactly four entries, with the
        // numbers starting at index 2.
        if (args.size() != 4 || !parse_coordinates(args, 2, &x, &y))
            return fail("expected NAME X Y");
        if (command == QLatin1String("add")) {
            desktop.icons.push_back({to_utf16(args[1]), x, y});
        } else {
            const int index = find_icon(desktop, args[1]);
            if (index < 0)
                return fail("no icon of that name");
            desktop.icons[static_cast<std::size_t>(index)].x = x;
            desktop.icons[static_cast<std::size_t>(index)].y = y;
        }
    } else if (command == QLatin1String("remove")) {
        const int index = find_icon(desktop, args.value(1));
        if (index < 0)
            return fail("no icon of that name");
        desktop.icons.erase(desktop.icons.begin() + index);
    } else if (command == QLatin1String("shuffle")) {
        // A given SEED repeats the same sequence, and so the same positions for the same icons.
        // Text that is not a number counts as 0.
        std::mt19937 generator(args.size() > 1 ? args[1].toUInt() : std::random_device{}());
        // Both ends are included: x runs from 0 to 1820 and y from 0 to 980, which keeps each
        // position at least 100 pixels from the right and bottom edges.
        std::uniform_int_distribution<int> across(0, screen.width - 100), down(0, screen.height - 100);
        for (auto& icon : desktop.icons) {
            icon.x = across(generator);
            icon.y = down(generator);
        }
    } else if (command == QLatin1String("layout")) {
        const auto layout = platform::layout_from_name(args.value(1).toStdString());
        if (!layout)
            return fail("layout must be progman, workerw or none");
        desktop.layout = *layout;
    } else if (command == QLatin1String("restart")) {
        ++desktop.shell_generation;
    } else if (command != QLatin1String("reset")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!platform::save_desktop_file(path, desktop, &error))
        return fail(error.c_str());
    return 0;
}
