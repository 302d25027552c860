// The Settings entry that makes the session start the program in the tray at
// login: on Linux the desktop session's autostart file, on Windows the value
// under the user's Run key. The entry is the setting: the check mark is read
// from it each time the menu opens, so a change made elsewhere shows too.
#include <QCoreApplication>
#include <QMenu>

#include "core/os/autostart_entry.h"
#include "core/settings/config.h"
#include "ui/main_window/main_window.h"
#ifdef Q_OS_WIN
#include "core/os/autostart_run_key.h"
#endif

namespace tavrino {
namespace {

// The autostart file on Linux, the Run key on Windows.
QString entry_place(const MainWindowContext& context)
{
    if (!context.autostart_path.isEmpty())
        return context.autostart_path;
#ifdef Q_OS_WIN
    return default_run_key();
#else
    return autostart_entry_path();
#endif
}

QString started_program(const MainWindowContext& context)
{
    return context.autostart_program.isEmpty() ? program_file() : context.autostart_program;
}

bool entry_enabled(const QString& place)
{
#ifdef Q_OS_WIN
    return run_key_entry_enabled(place);
#else
    return autostart_entry_enabled(place);
#endif
}

bool write_entry(const QString& place, const QString& program, QString* error)
{
#ifdef Q_OS_WIN
    return write_run_key_entry(place, program, error);
#else
    return write_autostart_entry(place, program, resource_path(QStringLiteral("icon.png")), error);
#endif
}

bool remove_entry(const QString& place, QString* error)
{
#ifdef Q_OS_WIN
    return remove_run_key_entry(place, error);
#else
    return remove_autostart_entry(place, error);
#endif
}

} // namespace

void MainWindow::add_autostart_action()
{
    action_autostart = settings_menu->addAction(QCoreApplication::translate("MainWindow", "Start Automatically at Login"));
    action_autostart->setCheckable(true);
    action_autostart->setChecked(entry_enabled(entry_place(context_)));
    connect(action_autostart, &QAction::triggered, this,
            [this](bool checked) { guarded("autostart", [this, checked] { _set_autostart(checked); }); });
    connect(settings_menu, &QMenu::aboutToShow, this,
            [this] { action_autostart->setChecked(entry_enabled(entry_place(context_))); });
}

void MainWindow::_set_autostart(bool enabled)
{
    const QString place = entry_place(context_);
    QString error;
    const bool done = enabled ? write_entry(place, started_program(context_), &error) : remove_entry(place, &error);
    if (action_autostart)
        action_autostart->setChecked(entry_enabled(place));
    if (done) {
        log(enabled ? QCoreApplication::translate("MainWindow", "✓ Tavrino will start in the tray at login (%1).").arg(place)
                    : QCoreApplication::translate("MainWindow", "✓ Tavrino will no longer start at login."));
        return;
    }
    const QString text = QCoreApplication::translate("MainWindow", "✗ Could not change the autostart entry %1: %2")
                             .arg(place, error);
    log(text);
    show_message(MessageIcon::Warning, QCoreApplication::translate("MainWindow", "Autostart Error"), text);
}

} // namespace tavrino
