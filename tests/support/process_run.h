#pragma once
// Running a program of the build to its end, with its own environment and
// working directory, and collecting what it printed.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace tavrino::test {

struct ProcessRun {
    int exit_code = -1;  // -1: crashed or did not finish in time
    QString out;
    QString err;
};

// A program that does not finish in `timeout_ms` is killed; its run has exit code -1.
inline ProcessRun run_process(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment, const QString& working_directory,
                              int timeout_ms, const std::function<void()>& in_child = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(working_directory);
    if (in_child)
        process.setChildProcessModifier(in_child);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The environment of this test without a display: a program started with it finds no screen.
inline void remove_display(QProcessEnvironment& environment)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
}

} // namespace tavrino::test
