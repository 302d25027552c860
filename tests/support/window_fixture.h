/*
 * Builds a MainWindow whose surroundings are the fields of one object. make_window() copies the
 * paths, timings and layout sources into a context, and adds lambdas that read the clocks, the
 * displays and the tray flag at each call. Copied values therefore have to be set before
 * make_window(), while the others can change under a living window. The window keeps pointers and
 * lambdas into the fixture, so it must be destroyed first. The other methods look at the outcome
 * from outside: the backup folder, the settings file and the icons of the simulated desktop.
 */
#pragma once
// A main window on a simulated desktop with a private application directory:
// scripted answers, a settable monotonic clock and recorded tray notifications.
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <memory>

#include "support/engine_fixture.h"
#include "support/recording_log.h"
#include "support/scripted_interaction.h"
#include "ui/autohide/autohide.h"
#include "ui/display/display_change_response.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/operation_slot.h"
#include "ui/main_window/preferences.h"
#include "ui/tray/tray_presence.h"

namespace tavrino::test {

// Grid steps are 96 pixels: 98 - 2 down the first column, 116 - 20 across to the second. Tests
// that look for "Saved 3 icon" in the log depend on the number of entries.
inline const std::vector<Icon> kWindowIcons = {
    {QStringLiteral("Recycle Bin"), 20, 2},
    {QStringLiteral("Documents"), 20, 98},
    {QStringLiteral("Notes.txt"), 116, 2},
};

class WindowFixture {
public:
    explicit WindowFixture(const std::vector<Icon>& icons = kWindowIcons) : engine(icons) {}

    EngineFixture engine;
    ScriptedInteraction interaction;
    ScopedRecordingLog log;
    QList<TrayNotification> notifications;
    // Seconds; the time stands still until a test changes it.
    double clock = 1000.0;
    bool tray = true;
    int display_settle_ms = 20;  // display changes settle at once in tests
    int lock_poll_ms = 10;       // the layout lock reads and settles at once too
    int lock_quiet_ms = 10;
    LayoutChangeSources layout_changes;  // none: the lock reads every `lock_poll_ms`

    QString settings_path() const { return engine.directory.filePath(QStringLiteral("settings.ini")); }
    QString log_path() const { return engine.directory.filePath(QStringLiteral("history.log")); }
    QString autostart_path() const { return engine.directory.filePath(QStringLiteral("autostart/tavrino.desktop")); }

    // Replaces the whole file. Tests call it before make_window(), so that the window finds the
    // values when it is built.
    void write_settings(const QByteArray& ini) const
    {
        QFile file(settings_path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(ini);
    }

    std::unique_ptr<MainWindow> make_window()
    {
        MainWindowContext context;
        context.shell = &engine.shell;
        context.engine.backup_dir = engine.backup_dir();
        context.engine.clock = [this] { return engine.clock_time; };
        context.displays = [this] { return engine.displays; };
        context.settings_path = settings_path();
        context.log_path = log_path();
        context.interaction = &interaction;
        context.monotonic_seconds = [this] { return clock; };
        context.notify = [this](const TrayNotification& notification) { notifications << notification; };
        context.manual_url = QStringLiteral("tavrino-test://manual.pdf");
        context.donation_url = QStringLiteral("tavrino-test://donate");
        context.releases_url = QStringLiteral("tavrino-test://releases");
        context.autostart_path = autostart_path();
        context.autostart_program = QStringLiteral("/opt/tavrino test/bin/tavrino");
        context.tray_available = [this] { return tray; };
        context.display_settle_ms = display_settle_ms;
        context.lock_poll_ms = lock_poll_ms;
        context.lock_quiet_ms = lock_quiet_ms;
        context.layout_changes = layout_changes;
        // Nothing listens there: a check started by a long test fails at once.
        UpdateCheckConfig update;
        update.version_url = QUrl(QStringLiteral("http://127.0.0.1:9/version.txt"));
        update.releases_url = QUrl(QStringLiteral("tavrino-test://releases"));
        update.local_version = QStringLiteral("1.0.0");
        update.transfer_timeout_ms = 1000;
        context.update_config = update;
        return std::make_unique<MainWindow>(std::move(context));
    }

    // Waits until the slot's operation has been completed by the window.
    static bool finish(MainWindow& window)
    {
        // The spy sees only signals emitted after it was made, so call this right after starting
        // an operation, before the event loop runs again. An idle window gives false, which also
        // catches an operation that never started.
        QSignalSpy completed(&window, &MainWindow::operation_completed);
        if (!window.is_busy())
            return false;
        return completed.wait(30000) && !window.is_busy();
    }

    QStringList backups() const
    {
        // Sorted by name, not by file time: first() is the lowest name.
        return QDir(engine.backup_dir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }

    QString description_of(const QString& backup) const
    {
        // Text that is not JSON makes parse() throw; an object without a description gives an
        // empty string.
        const auto document = nlohmann::ordered_json::parse(engine.read_backup(backup).toStdString());
        return QString::fromStdString(document.value("description", std::string()));
    }

    QVariant stored(const QString& key) const
    {
        // QSettings objects on the same file share their data within a process, so a change made
        // by the window is seen here at once. A missing key gives an invalid QVariant, which reads
        // as 0 or false.
        QSettings settings(settings_path(), QSettings::IniFormat);
        return settings.value(key);
    }

    QPoint position_of(const QString& name) const
    {
        for (const auto& icon : engine.shell.desktop().icons)
            if (QString::fromStdU16String(icon.name) == name)
                return {icon.x, icon.y};
        // An unknown name must not look like a real place, as the (0, 0) of a default QPoint
        // could.
        return {-99999, -99999};
    }

    bool icons_visible() { return engine.shell.is_window_visible(engine.shell.desktop_view_handle()); }
};

} // namespace tavrino::test
