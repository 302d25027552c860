// The Settings entry that makes the desktop session start the program in the
// tray at login. The autostart file is the setting: the check mark is read
// from it each time the menu opens, so a change made in the session's own
// settings shows too.
#include <QCoreApplication>
#include <QMenu>

#include "core/autostart_entry.h"
#include "core/config.h"
#include "main_window.h"

namespace tavrino {
namespace {

QString entry_path(const MainWindowContext& context)
{
    return context.autostart_path.isEmpty() ? autostart_entry_path() : context.autostart_path;
}

QString started_program(const MainWindowContext& context)
{
    return context.autostart_program.isEmpty() ? program_file() : context.autostart_program;
}

} // namespace

void MainWindow::add_autostart_action()
{
#ifndef Q_OS_WIN
    action_autostart = settings_menu->addAction(QCoreApplication::translate("MainWindow", "Start Automatically at Login"));
    action_autostart->setCheckable(true);
    action_autostart->setChecked(autostart_entry_enabled(entry_path(context_)));
    connect(action_autostart, &QAction::triggered, this,
            [this](bool checked) { guarded("autostart", [this, checked] { _set_autostart(checked); }); });
    connect(settings_menu, &QMenu::aboutToShow, this,
            [this] { action_autostart->setChecked(autostart_entry_enabled(entry_path(context_))); });
#endif
}

void MainWindow::_set_autostart(bool enabled)
{
    const QString path = entry_path(context_);
    QString error;
    const bool done = enabled ? write_autostart_entry(path, started_program(context_),
                                                      resource_path(QStringLiteral("icon.png")), &error)
                              : remove_autostart_entry(path, &error);
    if (action_autostart)
        action_autostart->setChecked(autostart_entry_enabled(path));
    if (done) {
        log(enabled ? QCoreApplication::translate("MainWindow", "✓ Tavrino will start in the tray at login (%1).").arg(path)
                    : QCoreApplication::translate("MainWindow", "✓ Tavrino will no longer start at login."));
        return;
    }
    const QString text = QCoreApplication::translate("MainWindow", "✗ Could not change the autostart entry %1: %2")
                             .arg(path, error);
    log(text);
    show_message(MessageIcon::Warning, QCoreApplication::translate("MainWindow", "Autostart Error"), text);
}

} // namespace tavrino
