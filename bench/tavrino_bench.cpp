// Benchmarks of the engine on the simulated shell, the whole program as a
// process, and the backup store. Prints medians of repeated runs.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/backup_store.h"
#include "core/icon_layout_manager.h"
#include "platform/simulated/simulated_shell.h"
#include "utils/helpers.h"

using namespace tavrino;

namespace {

double median_ms(int repetitions, const std::function<void()>& work)
{
    std::vector<double> samples;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

platform::SimulatedDesktop desktop_of(int icons)
{
    platform::SimulatedDesktop desktop;
    for (int i = 0; i < icons; ++i) {
        const QString name = QStringLiteral("Icon %1 — Ünïcode").arg(i);
        desktop.icons.push_back({name.toStdU16String(), (i % 40) * 48, (i / 40) % 1000});
    }
    return desktop;
}

void bench_engine()
{
    std::printf("Engine on the simulated shell (median of 5)\n");
    std::printf("  %8s  %12s  %12s  %12s  %12s\n", "icons", "save ms", "save us/icon", "restore ms", "restore us/icon");
    for (int count : {100, 1000, 10000}) {
        QTemporaryDir directory;
        platform::SimulatedShell shell(desktop_of(count));
        EngineEnvironment environment;
        environment.backup_dir = directory.path();
        environment.display_metadata = [] {
            return display_metadata_for({{QStringLiteral("Bench"), QRect(0, 0, 1920, 1080), 1.0}}, 0);
        };
        const IconLayoutManager engine(shell, environment);
        const double save = median_ms(5, [&] {
            if (!engine.save({}))
                std::fprintf(stderr, "save failed\n");
        });
        const QString latest = engine.get_latest_backup_filename().value_or(QString());
        const double restore = median_ms(5, [&] {
            if (!engine.restore({}, latest).success)
                std::fprintf(stderr, "restore failed\n");
        });
        std::printf("  %8d  %12.2f  %12.2f  %12.2f  %12.2f\n", count, save, save * 1000 / count, restore,
                    restore * 1000 / count);
    }
}

double process_ms(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    return median_ms(9, [&] {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            std::fprintf(stderr, "%s failed\n", qPrintable(arguments.join(' ')));
    });
}

void bench_process()
{
    QTemporaryDir directory;
    const QString program = directory.filePath(QStringLiteral("tavrino"));
    QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), program);
    std::string error;
    platform::save_desktop_file(directory.filePath(QStringLiteral("simulated_desktop.json")).toStdString(),
                                desktop_of(1000), &error);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("TAVRINO_SIM_DESKTOP"));
    const double help = process_ms(program, {QStringLiteral("--help")}, environment);
    const double backup = process_ms(program, {QStringLiteral("--backup")}, environment);
    std::printf("\nWhole process (median of 9)\n");
    std::printf("  tavrino --help                 %8.1f ms  (start-up floor)\n", help);
    std::printf("  tavrino --backup, 1000 icons   %8.1f ms  (%.1f ms above the floor)\n", backup, backup - help);
}

void bench_store()
{
    QTemporaryDir directory;
    const int count = 10000;
    QDateTime time(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        QFile file(directory.filePath(QStringLiteral("1920x1080_%1.json").arg(time.addSecs(i * 97).toString("yyyyMMdd_HHmmss"))));
        file.open(QIODevice::WriteOnly);
    }
    const BackupStore store(directory.path());
    qsizetype listed = 0;
    const double listing = median_ms(5, [&] { listed = store.get_all_backup_filenames().size(); });
    std::printf("\nBackup store (median of 5)\n");
    std::printf("  list %lld backups              %8.1f ms\n", static_cast<long long>(listed), listing);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench_engine();
    bench_process();
    bench_store();
    return 0;
}
