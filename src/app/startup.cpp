#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStringDecoder>

#include "command_line.h"
#include "console_output.h"
#include "core/config.h"
#include "core/native_shell.h"
#include "core/settings_keys.h"
#include "headless_mode.h"
#include "platform/dpi_awareness.h"
#include "utils/logging_config.h"
#include "utils/single_instance.h"

namespace tavrino {
namespace {

// Without a display, Qt's default platform aborts the process; a headless
// run must work on such a machine, so fall back to the offscreen platform,
// showing it a common full-HD screen when that description is installed.
void choose_platform_without_display()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const QString screens = resource_path(QStringLiteral("offscreen-screen.json"));
        QByteArray platform = "offscreen";
        if (QFileInfo::exists(screens))
            platform += ":configfile=" + screens.toLocal8Bit();
        qputenv("QT_QPA_PLATFORM", platform);
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland;xcb;offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    }
#endif
}

void apply_style_sheet(QApplication& app)
{
    QFile file(resource_path(QStringLiteral("styles/theme.qss")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString sheet = decoder(file.readAll());
    if (!decoder.hasError())
        app.setStyleSheet(sheet);
}

QStringList arguments_after_program(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The named mutex is the Windows API's; elsewhere the shared-memory fallback decides.
platform::ShellApi* mutex_api()
{
#ifdef Q_OS_WIN
    return &native_shell();
#else
    return nullptr;
#endif
}

// Waits for the user to close the box. Without a display nobody could, so
// the text goes to standard error instead.
void show_single_instance_warning()
{
    const QString text = QString::fromLatin1(SINGLE_INSTANCE_WARNING);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        write_console(stderr, text + QLatin1Char('\n'));
        return;
    }
    QMessageBox::warning(nullptr, QStringLiteral("Tavrino"), text);
}

int finish_command_line(const CommandLineResult& result)
{
    if (result.action == CommandLineResult::Action::PrintHelp) {
        write_console(stdout, result.text);
        return 0;
    }
    write_console(stderr, result.text);
    return 2;
}

} // namespace

int run_application(int argc, char** argv)
{
    // Before anything is opened or written: a closed or broken standard
    // output must not end the program or swallow its files.
    prepare_standard_streams();

    // 1. DPI awareness, before the application object exists.
    platform::enable_dpi_awareness();

    // 2. Application object.
    set_program_path(QString::fromLocal8Bit(argv[0]));
    choose_platform_without_display();
    QApplication app(argc, argv);
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const QStringList arguments = arguments_after_program(argc, argv);

    // 3. Settings beside the executable.
    QSettings settings(settings_file_path(), QSettings::IniFormat);

    // 4. Application log: history.log and standard error.
    init_logging(QDir(application_directory()).filePath(QStringLiteral("history.log")), true);

    // 5. Style sheet; the program goes on without one when it cannot be read.
    apply_style_sheet(app);

    // 7. First pass of the command line: the language options.
    const CommandLineResult language_pass = parse_language_options(program, arguments);
    if (language_pass.action != CommandLineResult::Action::Run)
        return finish_command_line(language_pass);

    // 10. Single instance: another copy running ends this one quietly.
    const auto instance_lock = ensure_single_instance(mutex_api(), show_single_instance_warning);
    if (!instance_lock)
        return 0;

    // 11. Second pass: every option, its help in the chosen language.
    const CommandLineResult command_line = parse_command_line(program, arguments);
    if (command_line.action != CommandLineResult::Action::Run)
        return finish_command_line(command_line);

    // 12. Headless mode.
    if (command_line.options.is_headless())
        return run_headless(command_line.options, settings, native_shell());

    // 13. GUI mode.
    write_console(stderr, QCoreApplication::translate("Main", "Tavrino cannot open its main window yet: this build "
                                                               "offers only --backup and --restore.")
                              + QLatin1Char('\n'));
    return 1;
}

} // namespace tavrino
