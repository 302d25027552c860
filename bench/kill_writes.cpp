// Kills every kind of write with SIGKILL at random moments and checks what a
// kill leaves: each backup whole (the old or the new file, byte for byte
// where that is known), every other file a temporary that the start-up sweep
// recognises, and the next start of the real program working. Not a test: it
// runs for minutes. Run build/bin/tavrino_kill_writes [--trials N] [kind...].
//
// The parent forks one child per trial; the child (this program with
// --child) performs one kind of write in a loop through the functions the
// program uses, counting writes begun and ended in a page shared with the
// parent, which kills it after a delay drawn from 0 to one write's duration.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_displays.h"
#include "core/backup/backup_export.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_import.h"
#include "core/backup/backup_reader.h"
#include "core/backup/backup_tag.h"
#include "core/backup/leftover_sweep.h"
#include "core/display/display_record.h"
#include "core/display/layout_keeper.h"
#include "core/json/json_writer.h"
#include "platform/emulated/emulated_shell.h"
#include "ui/common/user_interaction.h"
#include "ui/display/display_change_monitor.h"
#include "ui/display/display_change_response.h"
#include "ui/main_window/main_window.h"

using namespace tavrino;

namespace {

constexpr int kDesktopIcons = 3000;  // saves and tag edits
constexpr int kArchiveBackups = 200;  // import and export
constexpr int kArchiveIcons = 1000;
const QString kTagged = QStringLiteral("1920x1080_20240131_093005.json");
const QString kArchiveName = QStringLiteral("tavrino_backups.zip");

// Written by the child, read by the parent after the kill.
struct SharedState {
    std::atomic<std::uint64_t> ready;
    std::atomic<std::uint64_t> begun;
    std::atomic<std::uint64_t> done;
    double duration_ms[64];
};

SharedState* map_state(const QString& path, bool create)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | (create ? O_CREAT | O_TRUNC : 0), 0600);
    if (descriptor < 0)
        return nullptr;
    if (create && ::ftruncate(descriptor, sizeof(SharedState)) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    void* memory = ::mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    return memory == MAP_FAILED ? nullptr : static_cast<SharedState*>(memory);
}

QString icon_name(int i)
{
    return QStringLiteral("Icon %1 — Ünïcode").arg(i);
}

platform::DesktopModel desktop_of(int icons)
{
    platform::DesktopModel desktop;
    for (int i = 0; i < icons; ++i)
        desktop.icons.push_back({icon_name(i).toStdU16String(), (i % 40) * 48, (i / 40) % 1000 * 10});
    return desktop;
}

using bench::one_screen;
using bench::two_screens;

IconMap icons_of(const platform::DesktopModel& desktop)
{
    IconMap icons;
    for (const auto& icon : desktop.icons)
        icons.set(QString::fromStdU16String(icon.name), QPoint(icon.x, icon.y));
    return icons;
}

QByteArray backup_bytes(int icons, int variant, const QString& description)
{
    platform::DesktopModel desktop = desktop_of(icons);
    for (auto& icon : desktop.icons)
        icon.x += variant;
    const auto document = make_backup_document(QStringLiteral("2024-01-31T09:30:05"), description,
                                               one_screen().to_json(), icons_of(desktop));
    return QByteArray::fromStdString(write_json_document(document));
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString archive_entry_name(int i)
{
    return QStringLiteral("1920x1080_20240101_%1.json").arg(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
}

// ---------------------------------------------------------------- the child

struct Child {
    QString kind;
    QDir trial;
    SharedState* state = nullptr;
    int iterations = 1 << 30;

    QString store() const { return trial.filePath(QStringLiteral("icon_backups")); }
    QString exports() const { return trial.filePath(QStringLiteral("exports")); }

    template <typename Work>
    void timed(int iteration, Work&& work)
    {
        QElapsedTimer timer;
        state->begun.fetch_add(1);
        timer.start();
        work();
        if (iteration < 64)
            state->duration_ms[iteration] = timer.nsecsElapsed() / 1e6;
        state->done.fetch_add(1);
    }

    MainWindowContext window_context(platform::EmulatedShell& shell, UserInteraction& interaction,
                                     std::function<QDateTime()> clock, std::function<DisplayRecord()> displays)
    {
        MainWindowContext context;
        context.shell = &shell;
        context.engine.backup_dir = store();
        context.engine.clock = std::move(clock);
        context.displays = std::move(displays);
        context.settings_path = trial.filePath(QStringLiteral("settings.ini"));
        context.log_path = trial.filePath(QStringLiteral("history.log"));
        context.interaction = &interaction;
        context.notify = [](const TrayNotification&) {};
        context.tray_available = [] { return false; };  // closing ends the program
        context.autostart_path = trial.filePath(QStringLiteral("autostart/tavrino.desktop"));
        context.display_settle_ms = 0;
        context.layout_refresh_ms = 10;
        UpdateCheckConfig update;
        update.version_url = QUrl(QStringLiteral("http://127.0.0.1:9/version.txt"));
        update.releases_url = QUrl(QStringLiteral("tavrino-test://releases"));
        update.local_version = QStringLiteral("1.0.0");
        update.transfer_timeout_ms = 1000;
        context.update_config = update;
        return context;
    }

    int run()
    {
        if (kind == QLatin1String("tag")) {
            const QString path = QDir(store()).filePath(kTagged);
            state->ready = 1;
            for (int i = 0; i < iterations; ++i)
                timed(i, [&] { save_backup_tag(path, QStringLiteral("tag %1").arg(i + 1)); });
            return 0;
        }
        if (kind == QLatin1String("import")) {
            const QString archive = trial.filePath(QStringLiteral("source.zip"));
            state->ready = 1;
            for (int i = 0; i < iterations; ++i) {
                timed(i, [&] { import_backup_sources({archive}, store()); });
                for (const QString& name : QDir(store()).entryList({QStringLiteral("*.json")}, QDir::Files))
                    QFile::remove(QDir(store()).filePath(name));
            }
            return 0;
        }
        if (kind == QLatin1String("export-zip") || kind == QLatin1String("export-zip-store")) {
            const QStringList names = QDir(store()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
            const QString archive =
                QDir(kind == QLatin1String("export-zip") ? exports() : store()).filePath(kArchiveName);
            state->ready = 1;
            for (int i = 0; i < iterations; ++i)
                timed(i, [&] { export_backups_to_zip(store(), names, archive); });
            return 0;
        }
        if (kind == QLatin1String("export-folder")) {
            const QStringList names = QDir(store()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
            state->ready = 1;
            for (int i = 0; i < iterations; ++i)
                timed(i, [&] { export_backups_to_folder(store(), names, exports()); });
            return 0;
        }
        if (kind == QLatin1String("exit-save"))
            return run_exit_save();
        if (kind == QLatin1String("display-change"))
            return run_display_change();
        std::fprintf(stderr, "unknown kind %s\n", qPrintable(kind));
        return 2;
    }

    // The real window, closed for good: its final clean-up saves.
    int run_exit_save()
    {
        platform::EmulatedShell shell(desktop_of(kDesktopIcons));
        WidgetInteraction interaction;
        int second = 0;
        const QDateTime base(QDate(2024, 1, 31), QTime(9, 30, 5));
        for (int i = 0; i < iterations; ++i) {
            MainWindow window(
                window_context(shell, interaction, [&] { return base.addSecs(second); }, [] { return one_screen(); }));
            window.show();
            QCoreApplication::processEvents();
            state->ready = 1;
            timed(i, [&] { window.close(); });
            ++second;
        }
        return 0;
    }

    // The real window's response to new displays: it keeps the layout of
    // the displays being left. Each round moves an icon, so each has a new
    // layout to keep.
    int run_display_change()
    {
        platform::EmulatedShell shell(desktop_of(kDesktopIcons));
        WidgetInteraction interaction;
        const QDateTime base(QDate(2024, 1, 31), QTime(9, 30, 5));
        int second = 0;
        bool docked = false;
        MainWindow window(window_context(
            shell, interaction, [&] { return base.addSecs(second); },
            [&docked] { return docked ? two_screens() : one_screen(); }));
        const auto wait_for = [](const std::function<bool()>& condition) {
            QElapsedTimer timer;
            timer.start();
            while (!condition() && timer.elapsed() < 20000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QThread::usleep(500);
            }
            return condition();
        };
        DisplayChangeResponse& response = window.display_change();
        if (!wait_for([&] { return response.keeper().known().has_value() && !response.keeper().reading(); }))
            return 3;
        state->ready = 1;
        for (int i = 0; i < iterations; ++i) {
            timed(i, [&] {
                docked = !docked;
                response.monitor().note_change();
                response.monitor().settle_now();  // saves the known layout of the displays left
            });
            ++second;
            // A new layout for the next round, read by the keeper.
            auto desktop = shell.desktop();
            desktop.icons[0].x += 1;
            shell.set_desktop(desktop);
            const std::int32_t moved = desktop.icons[0].x;
            wait_for([&] { return !response.keeper().reading(); });
            response.keeper().refresh();
            if (!wait_for([&] {
                    const auto& known = response.keeper().known();
                    return !response.keeper().reading() && known
                        && known->icons.value(icon_name(0)) == std::optional<QPoint>(QPoint(moved, 0));
                }))
                return 4;
        }
        return 0;
    }
};

// --------------------------------------------------------------- the parent

struct Expectation {
    // name -> the complete contents it may have (any one of them)
    std::map<QString, std::vector<QByteArray>> store;
    std::map<QString, std::vector<QByteArray>> exports;
    // For the window's saves, whose timestamps are not known before: every
    // backup must hold exactly these icons under this description.
    std::optional<nlohmann::ordered_json> saved_icons;
    QString saved_description;
    bool store_may_lack = true;  // a listed name may be missing (not yet written)
};

struct Tally {
    int kills = 0;
    int inside = 0;     // killed between the begin and the end of a write
    int with_temporary = 0;  // the kill left a temporary file
    int corrupted = 0;
    int truncated = 0;
    int leftovers = 0;
    int leftovers_matching = 0;
    int start_ok = 0;
    int swept_ok = 0;
    int sweeps = 0;  // trials with leftovers in the store to sweep
    int no_kill = 0;  // the child ended before the kill
    int setups_redone = 0;  // the harness could not write a trial's files (a full disk): made again
    QStringList faults;
};

struct Paths {
    QString self;
    QString program;
    QDir work;
};

QStringList environment_for(const Paths& paths, const QDir& trial)
{
    QStringList environment;
    for (const QString& entry : QProcessEnvironment::systemEnvironment().toStringList()) {
        const QString key = entry.section(u'=', 0, 0);
        if (key.startsWith(QLatin1String("XDG_")) || key == QLatin1String("HOME") || key == QLatin1String("TMPDIR")
            || key.startsWith(QLatin1String("TAVRINO_")) || key == QLatin1String("QT_QPA_PLATFORM")
            || key == QLatin1String("DISPLAY") || key == QLatin1String("WAYLAND_DISPLAY"))
            continue;
        environment << entry;
    }
    const QString home = paths.work.filePath(QStringLiteral("home"));
    environment << QStringLiteral("HOME=") + home << QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/config")
                << QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data")
                << QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/cache")
                << QStringLiteral("XDG_STATE_HOME=") + home + QStringLiteral("/state")
                << QStringLiteral("XDG_RUNTIME_DIR=") + paths.work.filePath(QStringLiteral("runtime"))
                << QStringLiteral("TMPDIR=") + paths.work.filePath(QStringLiteral("tmp"))
                << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("TAVRINO_DESKTOP=simulated")
                << QStringLiteral("TAVRINO_SIM_DESKTOP=") + trial.filePath(QStringLiteral("simulated_desktop.json"));
    return environment;
}

pid_t spawn_child(const Paths& paths, const QString& kind, const QDir& trial, const QString& state_path, int iterations)
{
    const QStringList arguments = {paths.self, QStringLiteral("--child"), kind, trial.path(), state_path,
                                   QString::number(iterations)};
    const QStringList environment = environment_for(paths, trial);
    std::vector<QByteArray> argument_bytes, environment_bytes;
    for (const QString& a : arguments)
        argument_bytes.push_back(QFile::encodeName(a));
    for (const QString& e : environment)
        environment_bytes.push_back(e.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (QByteArray& a : argument_bytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : environment_bytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

// The real program's next start on the trial's store: a link in the trial
// makes it a portable copy there (files beside the link, data through its target).
bool next_start(const Paths& paths, const QDir& trial, const QStringList& expected_backups, QString* why)
{
    QProcess program;
    program.setWorkingDirectory(trial.path());
    QProcessEnvironment environment;
    for (const QString& entry : environment_for(paths, trial))
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    program.setProcessEnvironment(environment);
    program.start(trial.filePath(QStringLiteral("tavrino")), {QStringLiteral("--list"), QStringLiteral("--json")});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        *why = QStringLiteral("the next start did not end");
        return false;
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        *why = QStringLiteral("the next start ended with %1: %2")
                   .arg(program.exitCode())
                   .arg(QString::fromLocal8Bit(program.readAllStandardError()));
        return false;
    }
    try {
        const auto listing = nlohmann::json::parse(program.readAllStandardOutput().toStdString());
        QStringList listed;
        for (const auto& entry : listing) {
            listed << QString::fromStdString(entry.at("file").get<std::string>());
            if (entry.at("icons").is_null()) {
                *why = QStringLiteral("the next start cannot read %1").arg(listed.last());
                return false;
            }
        }
        QStringList expected = expected_backups;
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        if (listed != expected) {
            *why = QStringLiteral("the next start lists %1 backups, the store holds %2")
                       .arg(listed.size())
                       .arg(expected.size());
            return false;
        }
    } catch (const std::exception& failure) {
        *why = QStringLiteral("the listing is no JSON: %1").arg(QString::fromUtf8(failure.what()));
        return false;
    }
    return true;
}

bool age_by_two_hours(const QString& path)
{
    const timespec now = {static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - 7200), 0};
    const timespec times[2] = {now, now};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether the bytes are one of the complete versions; when not, whether
// they are the start of one (truncated) or something else (corrupted).
enum class Verdict { Whole, Truncated, Corrupted };

Verdict judge(const QByteArray& bytes, const std::vector<QByteArray>& versions)
{
    for (const QByteArray& version : versions)
        if (bytes == version)
            return Verdict::Whole;
    for (const QByteArray& version : versions)
        if (bytes.size() < version.size() && version.startsWith(bytes))
            return Verdict::Truncated;
    return Verdict::Corrupted;
}

Verdict judge_saved(const QByteArray& bytes, const Expectation& expectation)
{
    auto parsed = parse_backup_bytes(bytes);
    if (std::holds_alternative<BackupReadError>(parsed))
        return bytes.trimmed().endsWith('}') ? Verdict::Corrupted : Verdict::Truncated;
    auto document = std::get<nlohmann::ordered_json>(parsed);
    // The display-change rounds after the first move the first icon to the right.
    if (document.contains("icons") && document["icons"].is_object()) {
        auto& first = document["icons"][icon_name(0).toStdString()];
        if (first.is_array() && first.size() == 2 && first[0].is_number_integer() && first[0].get<int>() >= 0
            && first[1] == 0)
            first = (*expectation.saved_icons)[icon_name(0).toStdString()];
    }
    if (!is_valid_backup(document) || document.value("description", std::string()) != expectation.saved_description.toStdString()
        || document.at("icons") != *expectation.saved_icons
        || document.value("icon_count", -1) != static_cast<int>(expectation.saved_icons->size()))
        return Verdict::Corrupted;
    return Verdict::Whole;
}

// The ZIP archive must be one of the complete archives: every entry one of
// the exported files, byte for byte, and as many entries as one of them.
Verdict judge_archive(const QString& path, const std::map<QString, QByteArray>& sources, const std::vector<int>& counts)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return Verdict::Truncated;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    Verdict verdict = std::find(counts.begin(), counts.end(), static_cast<int>(entries)) != counts.end()
        ? Verdict::Whole
        : Verdict::Corrupted;
    for (zip_int64_t i = 0; i < entries && verdict == Verdict::Whole; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
        const auto source = sources.find(name);
        zip_stat_t stat;
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (source == sources.end() || !entry || zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            verdict = Verdict::Corrupted;
        } else {
            QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
            if (zip_fread(entry, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size) || bytes != source->second
                || std::holds_alternative<BackupReadError>(parse_backup_bytes(bytes)))
                verdict = Verdict::Corrupted;
        }
        if (entry)
            zip_fclose(entry);
    }
    zip_discard(archive);
    return verdict;
}

struct Kind {
    QString name;
    QString what;
    // Makes the trial's files; what they may be after a kill.
    std::function<Expectation(const QDir& trial)> prepare;
    // The folder of the export's archive, if it writes one.
    QString archive_folder;
};

void remove_tree(const QDir& directory)
{
    QDir(directory).removeRecursively();
}

class Harness {
public:
    Harness(Paths paths, int trials) : paths_(std::move(paths)), trials_(trials) { prepare_sources(); }

    std::vector<Kind> kinds()
    {
        std::vector<Kind> kinds;
        kinds.push_back({QStringLiteral("tag"), QStringLiteral("tag edit, 3,000 icons"),
                         [this](const QDir& trial) {
                             Expectation e;
                             write_file(QDir(trial.filePath(QStringLiteral("icon_backups"))).filePath(kTagged), tagged_[0]);
                             e.store[kTagged] = tagged_;
                             e.store_may_lack = false;
                             return e;
                         },
                         {}});
        kinds.push_back({QStringLiteral("import"), QStringLiteral("import, ZIP of 200 backups"),
                         [this](const QDir& trial) {
                             Expectation e;
                             QFile::copy(archive_path_, trial.filePath(QStringLiteral("source.zip")));
                             for (const auto& [name, bytes] : archive_sources_)
                                 e.store[name] = {bytes};
                             return e;
                         },
                         {}});
        for (const QString& folder : {QStringLiteral("exports"), QStringLiteral("icon_backups")}) {
            const bool in_store = folder == QLatin1String("icon_backups");
            kinds.push_back({in_store ? QStringLiteral("export-zip-store") : QStringLiteral("export-zip"),
                             QStringLiteral("export of 200 to a ZIP"),
                             [this, folder](const QDir& trial) {
                                 Expectation e;
                                 fill_store(trial, e);
                                 // An archive of an earlier export, which the new one replaces.
                                 QFile::copy(old_archive_path_, QDir(trial.filePath(folder)).filePath(kArchiveName));
                                 e.store_may_lack = false;
                                 return e;
                             },
                             folder});
        }
        kinds.push_back({QStringLiteral("export-folder"), QStringLiteral("export of 200 to a folder"),
                         [this](const QDir& trial) {
                             Expectation e;
                             fill_store(trial, e);
                             // Files of an earlier export with other contents, which the new ones replace.
                             const QDir exports(trial.filePath(QStringLiteral("exports")));
                             for (const auto& [name, bytes] : archive_sources_) {
                                 if (name < archive_entry_name(100)) {
                                     write_file(exports.filePath(name), old_exports_.at(name));
                                     e.exports[name] = {old_exports_.at(name), bytes};
                                 } else {
                                     e.exports[name] = {bytes};
                                 }
                             }
                             e.store_may_lack = false;
                             return e;
                         },
                         {}});
        kinds.push_back({QStringLiteral("exit-save"), QStringLiteral("save on exit, 3,000 icons"),
                         [this](const QDir& trial) { return window_expectation(trial, QStringLiteral("Auto-Save on Exit")); },
                         {}});
        kinds.push_back({QStringLiteral("display-change"), QStringLiteral("Before Display Change, 3,000"),
                         [this](const QDir& trial) {
                             Expectation e = window_expectation(trial, QStringLiteral("Before Display Change"));
                             write_file(trial.filePath(QStringLiteral("settings.ini")),
                                        "[General]\nrestore_on_display_change=ask\ncheck_updates_on_startup=false\n");
                             return e;
                         },
                         {}});
        return kinds;
    }

    Tally run(const Kind& kind, double* duration_ms)
    {
        Tally tally;
        const QDir trial(paths_.work.filePath(QStringLiteral("trial")));
        const QString state_path = paths_.work.filePath(QStringLiteral("state"));

        // One write's duration: a child that ends after a few writes.
        {
            remove_tree(trial);
            make_trial(trial);
            kind.prepare(trial);
            SharedState* state = map_state(state_path, true);
            const pid_t pid = spawn_child(paths_, kind.name, trial, state_path, 6);
            int status = 0;
            ::waitpid(pid, &status, 0);
            std::vector<double> samples;
            for (std::uint64_t i = 1; i < std::min<std::uint64_t>(state->done, 64); ++i)
                samples.push_back(state->duration_ms[i]);
            if (samples.empty() && state->done > 0)
                samples.push_back(state->duration_ms[0]);
            std::sort(samples.begin(), samples.end());
            *duration_ms = samples.empty() ? 0 : samples[samples.size() / 2];
            ::munmap(state, sizeof(SharedState));
            if (samples.empty()) {
                tally.faults << QStringLiteral("the child wrote nothing (status %1)").arg(status);
                return tally;
            }
        }

        for (int t = 0; t < trials_; ++t) {
            remove_tree(trial);
            make_trial(trial);
            const Expectation expectation = kind.prepare(trial);
            // A failure of the harness's own writes must not pass for one of the program's.
            if (!prepared_as_expected(kind, trial, expectation)) {
                if (++tally.setups_redone > 50) {
                    tally.faults << QStringLiteral("the harness cannot prepare its trials");
                    return tally;
                }
                --t;
                ::usleep(200000);
                continue;
            }
            SharedState* state = map_state(state_path, true);
            const pid_t pid = spawn_child(paths_, kind.name, trial, state_path, 1 << 30);
            const auto delay_us = static_cast<useconds_t>(QRandomGenerator::global()->bounded(*duration_ms * 1000.0));
            QElapsedTimer waited;
            waited.start();
            int status = 0;
            bool ended = false;
            while (state->begun.load() == 0 && waited.elapsed() < 60000) {
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    ended = true;
                    break;
                }
                ::usleep(100);
            }
            if (!ended) {
                ::usleep(delay_us);
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (!killed) {
                ++tally.no_kill;
                tally.faults << QStringLiteral("trial %1: the child ended by itself (status %2)").arg(t).arg(status);
            } else {
                ++tally.kills;
            }
            if (state->begun.load() > state->done.load())
                ++tally.inside;
            ::munmap(state, sizeof(SharedState));
            check(kind, trial, expectation, t, tally);
        }
        return tally;
    }

private:
    void prepare_sources()
    {
        const QString directory = paths_.work.filePath(QStringLiteral("sources"));
        QDir().mkpath(directory + QStringLiteral("/all"));
        QDir().mkpath(directory + QStringLiteral("/ten"));
        for (int i = 0; i < kArchiveBackups; ++i) {
            const QString name = archive_entry_name(i);
            const QByteArray bytes = backup_bytes(kArchiveIcons, i, QStringLiteral("imported %1").arg(i));
            archive_sources_[name] = bytes;
            old_exports_[name] = backup_bytes(kArchiveIcons / 2, i, QStringLiteral("an earlier export"));
            write_file(QDir(directory + QStringLiteral("/all")).filePath(name), bytes);
            if (i < 10)
                write_file(QDir(directory + QStringLiteral("/ten")).filePath(name), bytes);
        }
        archive_path_ = QDir(directory).filePath(QStringLiteral("all.zip"));
        old_archive_path_ = QDir(directory).filePath(QStringLiteral("ten.zip"));
        const QStringList all = QDir(directory + QStringLiteral("/all")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        export_backups_to_zip(directory + QStringLiteral("/all"), all, archive_path_);
        export_backups_to_zip(directory + QStringLiteral("/ten"), all.mid(0, 10), old_archive_path_);

        // The tagged backup and every version a tag edit may leave: the
        // description changed, nothing else (a text replacement, not the writer).
        const QByteArray original = backup_bytes(kDesktopIcons, 0, QStringLiteral("tag 0"));
        tagged_.push_back(original);
        for (int i = 1; i <= 4000; ++i)
            tagged_.push_back(QByteArray(original).replace("\"description\": \"tag 0\"",
                                                           "\"description\": \"tag " + QByteArray::number(i) + '"'));
        saved_icons_ = icons_of(desktop_of(kDesktopIcons)).to_json();
    }

    bool prepared_as_expected(const Kind& kind, const QDir& trial, const Expectation& expectation)
    {
        const QDir store(trial.filePath(QStringLiteral("icon_backups")));
        const QDir exports(trial.filePath(QStringLiteral("exports")));
        if (!expectation.store_may_lack)
            for (const auto& [name, versions] : expectation.store)
                if (read_file(store.filePath(name)) != versions.front())
                    return false;
        for (const auto& [name, versions] : expectation.exports)
            if (versions.size() > 1 && read_file(exports.filePath(name)) != versions.front())
                return false;
        if (!kind.archive_folder.isEmpty()
            && read_file(QDir(trial.filePath(kind.archive_folder)).filePath(kArchiveName)) != read_file(old_archive_path_))
            return false;
        if (kind.name == QLatin1String("import")
            && read_file(trial.filePath(QStringLiteral("source.zip"))) != read_file(archive_path_))
            return false;
        return QFileInfo(trial.filePath(QStringLiteral("settings.ini"))).size() > 0;
    }

    void make_trial(const QDir& trial)
    {
        QDir().mkpath(trial.filePath(QStringLiteral("icon_backups")));
        QDir().mkpath(trial.filePath(QStringLiteral("exports")));
        QFile::link(paths_.program, trial.filePath(QStringLiteral("tavrino")));
        write_file(trial.filePath(QStringLiteral("settings.ini")),
                   "[General]\nauto_save_on_exit=true\ncheck_updates_on_startup=false\n");
    }

    void fill_store(const QDir& trial, Expectation& e)
    {
        const QDir store(trial.filePath(QStringLiteral("icon_backups")));
        for (const auto& [name, bytes] : archive_sources_) {
            write_file(store.filePath(name), bytes);
            e.store[name] = {bytes};
        }
    }

    Expectation window_expectation(const QDir&, const QString& description)
    {
        Expectation e;
        e.saved_icons = saved_icons_;
        e.saved_description = description;
        return e;
    }

    void count(Verdict verdict, const QString& where, int trial, Tally& tally)
    {
        if (verdict == Verdict::Truncated) {
            ++tally.truncated;
            tally.faults << QStringLiteral("trial %1: %2 truncated").arg(trial).arg(where);
        } else if (verdict == Verdict::Corrupted) {
            ++tally.corrupted;
            tally.faults << QStringLiteral("trial %1: %2 corrupted").arg(trial).arg(where);
        }
    }

    // Checks one folder: every backup whole, every other file a recognised leftover.
    QStringList check_folder(const QDir& folder, const std::map<QString, std::vector<QByteArray>>& versions,
                             const Expectation& expectation, bool is_store, int trial, Tally& tally,
                             QStringList* backups)
    {
        QStringList leftovers;
        const QFileInfoList entries =
            folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            if (name == kArchiveName)
                continue;  // judged as an archive
            if (name.endsWith(QLatin1String(".json"))) {
                if (backups)
                    *backups << name;
                const QByteArray bytes = read_file(entry.filePath());
                // The program's one reader must take it.
                if (std::holds_alternative<BackupReadError>(read_backup(entry.filePath()))) {
                    count(bytes.trimmed().endsWith('}') ? Verdict::Corrupted : Verdict::Truncated, name, trial, tally);
                    continue;
                }
                if (expectation.saved_icons && is_store) {
                    count(judge_saved(bytes, expectation), name, trial, tally);
                    continue;
                }
                const auto known = versions.find(name);
                if (known == versions.end()) {
                    ++tally.corrupted;
                    tally.faults << QStringLiteral("trial %1: unexpected backup %2").arg(trial).arg(name);
                    continue;
                }
                count(judge(bytes, known->second), name, trial, tally);
                continue;
            }
            ++tally.leftovers;
            leftovers << entry.filePath();
            if (entry.isFile() && !entry.isSymLink() && is_leftover_temporary_name(name))
                ++tally.leftovers_matching;
            else
                tally.faults << QStringLiteral("trial %1: leftover %2 in %3 is not one the sweep removes")
                                    .arg(trial)
                                    .arg(name, is_store ? QStringLiteral("the store") : QStringLiteral("the export folder"));
        }
        // What must still be there: every backup of a store that only a
        // read touches, and every file of an earlier export until replaced.
        for (const auto& [name, possible] : versions) {
            const bool must_stay = is_store ? !expectation.store_may_lack : possible.size() > 1;
            if (must_stay && !QFileInfo::exists(folder.filePath(name))) {
                ++tally.corrupted;
                tally.faults << QStringLiteral("trial %1: %2 vanished").arg(trial).arg(name);
            }
        }
        return leftovers;
    }

    void check(const Kind& kind, const QDir& trial, const Expectation& expectation, int t, Tally& tally)
    {
        const QDir store(trial.filePath(QStringLiteral("icon_backups")));
        const QDir exports(trial.filePath(QStringLiteral("exports")));
        QStringList backups;
        const QStringList in_store = check_folder(store, expectation.store, expectation, true, t, tally, &backups);
        const QStringList in_exports = check_folder(exports, expectation.exports, expectation, false, t, tally, nullptr);
        if (!kind.archive_folder.isEmpty()) {
            const QString archive = QDir(trial.filePath(kind.archive_folder)).filePath(kArchiveName);
            if (QFileInfo::exists(archive)) {
                count(judge_archive(archive, archive_sources_, {10, kArchiveBackups}), kArchiveName, t, tally);
            } else {
                ++tally.corrupted;
                tally.faults << QStringLiteral("trial %1: the earlier archive vanished").arg(t);
            }
        }
        if (!in_store.isEmpty() || !in_exports.isEmpty())
            ++tally.with_temporary;

        // The next start, with the leftovers young (kept) and then old (swept).
        QString why;
        bool ok = next_start(paths_, trial, backups, &why);
        for (const QString& leftover : in_store)
            ok = ok && QFileInfo::exists(leftover);  // a young one may belong to a running write
        if (ok && !in_store.isEmpty()) {
            ++tally.sweeps;
            for (const QString& leftover : in_store)
                age_by_two_hours(leftover);
            ok = next_start(paths_, trial, backups, &why);
            bool swept = ok;
            for (const QString& leftover : in_store)
                swept = swept && !QFileInfo::exists(leftover);
            const QString log = QString::fromUtf8(read_file(trial.filePath(QStringLiteral("history.log"))));
            for (const QString& leftover : in_store)
                swept = swept && log.contains(QFileInfo(leftover).fileName());
            if (swept)
                ++tally.swept_ok;
            else
                tally.faults << QStringLiteral("trial %1: the sweep left %2").arg(t).arg(in_store.join(u' '));
        }
        if (ok)
            ++tally.start_ok;
        else
            tally.faults << QStringLiteral("trial %1: %2").arg(t).arg(why);
    }

    Paths paths_;
    int trials_;
    std::map<QString, QByteArray> archive_sources_;
    std::map<QString, QByteArray> old_exports_;
    QString archive_path_;
    QString old_archive_path_;
    std::vector<QByteArray> tagged_;
    nlohmann::ordered_json saved_icons_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 6 && std::strcmp(argv[1], "--child") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        Child child;
        child.kind = QString::fromLocal8Bit(argv[2]);
        child.trial = QDir(QFile::decodeName(argv[3]));
        child.state = map_state(QFile::decodeName(argv[4]), false);
        child.iterations = std::atoi(argv[5]);
        if (!child.state)
            return 2;
        return child.run();
    }

    QCoreApplication app(argc, argv);
    int trials = 200;
    QStringList only;
    QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--trials") && i + 1 < arguments.size())
            trials = arguments[++i].toInt();
        else
            only << arguments[i];
    }
    QTemporaryDir work;
    Paths paths{QCoreApplication::applicationFilePath(), QStringLiteral(TAVRINO_EXECUTABLE), QDir(work.path())};
    for (const char* folder : {"home", "tmp", "runtime"})
        QDir().mkpath(paths.work.filePath(QLatin1String(folder)));
    QFile::setPermissions(paths.work.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    Harness harness(paths, trials);
    std::printf("SIGKILL during writes, %d trials a kind, each kill after a random delay in 0..one write's duration\n\n",
                trials);
    std::printf("%-15s %9s %6s %7s %9s %10s %10s %17s %10s %8s\n", "kind", "write ms", "kills", "inside", "temp left",
                "corrupted", "truncated", "leftovers(match)", "next start", "swept");
    std::fflush(stdout);
    QStringList faults;
    for (const Kind& kind : harness.kinds()) {
        if (!only.isEmpty() && !only.contains(kind.name))
            continue;
        double duration = 0;
        const Tally tally = harness.run(kind, &duration);
        std::printf("%-15s %9.1f %6d %7d %9d %10d %10d %9d(%6d) %6d/%-3d %4d/%-3d\n", qPrintable(kind.name), duration,
                    tally.kills, tally.inside, tally.with_temporary, tally.corrupted, tally.truncated, tally.leftovers,
                    tally.leftovers_matching, tally.start_ok, trials, tally.swept_ok, tally.sweeps);
        std::fflush(stdout);
        if (tally.setups_redone > 0)
            faults << kind.name + QStringLiteral(": note: %1 trials prepared again after the harness's own writes failed")
                                      .arg(tally.setups_redone);
        for (const QString& fault : tally.faults.mid(0, 20))
            faults << kind.name + QStringLiteral(": ") + fault;
    }
    if (!faults.isEmpty()) {
        std::printf("\nFaults (first 20 of each kind):\n");
        for (const QString& fault : faults)
            std::printf("  %s\n", qPrintable(fault));
    }
    return faults.isEmpty() ? 0 : 1;
}
