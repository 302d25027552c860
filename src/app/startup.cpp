#include "app/startup.h"
#include "ui/common/main_window_texts.h"

#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStringDecoder>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "app/command_line.h"
#include "app/console_output.h"
#include "core/settings/config.h"
#include "core/os/file_locations.h"
#include "core/os/native_shell.h"
#include "ui/display/screens_now.h"
#include "core/settings/settings_keys.h"
#include "app/headless_mode.h"
#include "app/language_choice.h"
#include "app/language_dialog.h"
#include "app/locales.h"
#include "app/translations.h"
#include "platform/dpi_awareness.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "platform/linux/runtime_directory.h"
#include <unistd.h>
#endif
#include "ui/common/user_interaction.h"
#include "core/logging/logging_config.h"
#include "ui/main_window/main_window.h"
#include "ui/about/splash_screen.h"
#include "ui/common/theme.h"
#include "core/os/single_instance.h"
#include "core/backup/leftover_sweep.h"

namespace tavrino {
namespace {

// Without a display, Qt's default platform aborts the process; a headless
// run must work on such a machine, so fall back to the offscreen platform,
// showing it a common full-HD screen when that description is installed.
void choose_platform_without_display()
{
#ifdef Q_OS_WIN
    // DirectWrite draws every font the system has, colour emoji included (the
    // default GDI engine fails on them under Wine); Qt 6.8 made it the default.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
#endif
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

// Qt looks for a runtime directory as it starts and warns on standard error
// when the session has none (cron, a bare shell). XDG allows a private one of
// our own instead; when even that fails, Qt's own warning says so.
void provide_runtime_directory()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const std::string path = platform::private_runtime_directory(QFile::encodeName(QDir::tempPath()).toStdString(), ::getuid());
    if (!path.empty())
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path));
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

// On Windows argv holds the arguments in the ANSI code page, which loses
// characters; Qt reads the Unicode command line instead.
QStringList arguments_after_program(int argc, char** argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments().mid(1);
#else
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
#endif
}

// The shell of this session, chosen here and handed down: Windows' own, a
// real Linux desktop that runs, or the file-backed stand-in desktop.
platform::ShellApi& session_shell()
{
    const auto area = physical_screen_area();
    return area ? native_shell(area->virtual_screen, area->primary) : native_shell();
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

// Qt's platforms without a screen anybody looks at.
bool has_display()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Waits for the user to close the box. Without a display nobody could, so
// the text goes to standard error instead.
void show_single_instance_warning()
{
    const QString text = QString::fromLatin1(SINGLE_INSTANCE_WARNING);
    if (!has_display()) {
        write_console(stderr, text + QLatin1Char('\n'));
        return;
    }
    QMessageBox::warning(nullptr, QStringLiteral("Tavrino"), text);
}

// The picker waits for an answer. Without a display nobody could give one,
// and a --backup, --restore or --silent run (usually from a script or a
// scheduled task) must never wait: there it counts as closed without OK.
LanguagePicker language_picker(const QStringList& available, bool may_wait)
{
    return [available, may_wait](const QString& preselect) -> std::optional<PickedLanguage> {
        if (!may_wait)
            return std::nullopt;
        LanguageDialog dialog(available, preselect);
        WidgetInteraction interaction;
        if (interaction.run_dialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        return PickedLanguage{dialog.chosen_locale(), dialog.remember_choice()};
    };
}

bool asks_for_headless_operation(const QString& program, const QStringList& arguments)
{
    const CommandLineResult all_options = parse_command_line(program, arguments);
    return all_options.action == CommandLineResult::Action::Run && all_options.options.is_headless();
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

// A box nobody could close would hang a start without a display: there the
// failure goes to standard error.
void report_start_failure(const QString& reason)
{
    const QString text = QCoreApplication::translate("Main", "Failed to start application:\n%1").arg(reason);
    if (!has_display()) {
        write_console(stderr, text + QLatin1Char('\n'));
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Main", "Critical Error"), text);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// `minimized`: asked on the command line (the autostart entry does), else
// the "Start Minimized to Tray" preference decides.
int run_gui(QApplication& app, const QSettings& settings, bool minimized, platform::ShellApi& shell)
{
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(QStringLiteral("Fusion"));
    try {
        const bool start_minimized = minimized || read_bool_setting(settings, SettingsKeys::START_MINIMIZED);
        // Without a tray there is nowhere to hide: the window shows all the same.
        const bool start_hidden = start_minimized && QSystemTrayIcon::isSystemTrayAvailable();
        // The splash comes first, centred where the window will open, so the
        // user sees the program before the window has been built.
        std::unique_ptr<SplashScreen> splash;
        QElapsedTimer splash_shown;
        if (!start_hidden) {
            splash = std::make_unique<SplashScreen>(file_locations().cache_directory);
            splash->center_on(MainWindow::initial_geometry(settings));
            splash->show();
            splash_shown.start();
            QCoreApplication::processEvents();
            // The start-up bench times a whole process up to its first window.
            if (qEnvironmentVariableIsSet("TAVRINO_BENCH_END_AT_FIRST_WINDOW"))
                return 0;
        }
        MainWindowContext context;
        context.shell = &shell;
        context.desktop_title = driven_desktop_title();
        context.layout_changes = desktop_change_sources();
        MainWindow window(std::move(context));
        if (start_hidden) {
            window.show_tray_message(
                MainWindowTexts::tr("Tavrino"),
                MainWindowTexts::tr("Application started minimized to system tray."),
                QSystemTrayIcon::Information, Config::TRAY_NOTIFICATION_DURATION);
        } else {
            const int remaining = std::max<int>(0, SplashScreen::SPLASH_DURATION_MS - int(splash_shown.elapsed()));
            QTimer::singleShot(remaining, &window, [&window, &splash] {
                window.show();
                splash->finish(&window);
            });
        }
        return app.exec();
    } catch (const std::exception& failure) {
        report_start_failure(QString::fromUtf8(failure.what()));
        return 1;
    }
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
    provide_runtime_directory();
    QApplication app(argc, argv);
    const QString program = program_name_for_usage(QString::fromLocal8Bit(argv[0]));
    const QStringList arguments = arguments_after_program(argc, argv);

    // 3. Settings beside the executable, or in the user's directories when
    // the program's own directory is not writable.
    prepare_file_locations();
    QSettings settings(settings_file_path(), QSettings::IniFormat);

    // 4. Application log: history.log and standard error.
    init_logging(QDir(file_locations().settings_directory).filePath(QStringLiteral("history.log")), true);

    // 5. Style sheet; the program goes on without one when it cannot be read.
    apply_style_sheet(app);

    // 6. Colour theme.
    apply_theme(app, read_text_setting(settings, SettingsKeys::THEME_MODE));

    // 7. First pass of the command line: the language options.
    const CommandLineResult language_pass = parse_language_options(program, arguments);
    if (language_pass.action != CommandLineResult::Action::Run)
        return finish_command_line(language_pass);

    // 8. Interface language: --lang, --choose-lang, the remembered choice,
    // or the picker on a first start.
    const QStringList locales = available_locales();
    const bool may_wait = has_display() && !asks_for_headless_operation(program, arguments);
    const QString locale = settle_language(language_pass.options, settings, autodetect_locale(locales),
                                           language_picker(locales, may_wait));

    // 9. The program's catalogue and Qt's for that language, for the whole run.
    load_language(app, locale);

    // 10. Single instance: another copy running ends this one quietly.
    const auto instance_lock = ensure_single_instance(mutex_api(), show_single_instance_warning);
    if (!instance_lock)
        return 0;

    // Temporary files of writes that were killed or crashed never become
    // backups: the one copy that runs now clears away the old ones.
    for (const QString& name : sweep_leftover_temporaries(Config::BACKUP_DIR(), QDateTime::currentDateTime()))
        get_logger().info(QStringLiteral("Removed the unfinished file '%1' of an interrupted write").arg(name));

    // 11. Second pass: every option, its help in the chosen language.
    const CommandLineResult command_line = parse_command_line(program, arguments);
    if (command_line.action != CommandLineResult::Action::Run)
        return finish_command_line(command_line);

    // --simulated-desktop keeps the simulated desktop even where a real one
    // runs; the option parser passes over it like any argument it does not know.
    if (arguments.contains(QStringLiteral("--simulated-desktop")))
        qputenv("TAVRINO_DESKTOP", "simulated");

    // 12. Headless mode.
    if (command_line.options.is_headless())
        return run_headless(command_line.options, settings, session_shell(), get_display_metadata());

    // 13. GUI mode.
    return run_gui(app, settings, command_line.options.minimized, session_shell());
}

} // namespace tavrino
