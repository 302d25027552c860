// The main window driven as a user would, on a simulated desktop with a
// private application directory, every question answered by a script.
#include <QDateTime>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QScrollBar>
#include <QtTest>

#include "core/backup/backup_file.h"
#include "core/i18n/english_plurals.h"
#include "core/backup/backup_reader.h"
#include "support/text_mode.h"
#include "support/url_catcher.h"
#include "support/window_fixture.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/autohide/autohide.h"
#include "ui/about/about_dialogs.h"
#include "ui/about/splash_screen.h"
#include "ui/common/theme.h"
#include "ui/main_window/log_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/restore_preview_dialog.h"
#include "core/logging/logging_config.h"

using namespace tavrino;
using tavrino::test::UrlCatcher;
using tavrino::test::WindowFixture;

// Drives a real MainWindow through its buttons, menu actions and slots, then checks the widgets,
// the recorded boxes and log lines, the stored counters and the icon positions. A test first
// prepares the fixture (displays, settings, backup files), then calls make_window() and starts
// something. Operations run on a worker thread and their completion arrives through the event
// loop, so the busy state can be checked until finish() lets that loop run. Dialogs go to the
// fixture's dialog_handler, questions to its queued answers. The fixture f_ is the state the
// helpers and tests share; windows are locals of the tests, so they are gone before cleanup()
// drops it.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;

    QStringList backups() const { return f_->backups(); }
    // Reads a backup back from the store as JSON, so the tests check what was written and not what
    // the window says about it. Malformed text makes parse() throw, which ends the test as a
    // failure.
    nlohmann::ordered_json backup_json(const QString& name) const
    {
        return nlohmann::ordered_json::parse(f_->engine.read_backup(name).toStdString());
    }
    // Reads a stored statistic by its settings key. A value that is missing or is no number reads
    // as 0, so an expected 0 also holds for a counter that was never written.
    int counter(const char* key) const { return f_->stored(QLatin1String(key)).toInt(); }
    // Titles of the recorded message boxes in the order they were shown. Comparing the whole list
    // checks the number and the order of the boxes at once, as display_check_after_restore() does
    // with its warnings before "Success".
    QStringList message_titles() const
    {
        QStringList titles;
        for (const auto& message : f_->interaction.messages)
            titles << message.title;
        return titles;
    }
    static bool finish(MainWindow& window) { return WindowFixture::finish(window); }
    // Looks for a box whose whole text equals the given one; a part of a text does not match. The
    // argument is read as Latin-1, so it has to be plain ASCII here: a sign such as ✗ in a UTF-8
    // literal would be taken as several characters.
    bool interaction_messages_contain(const char* text) const
    {
        for (const auto& message : f_->interaction.messages)
            if (message.text == QLatin1String(text))
                return true;
        return false;
    }

private slots:
    // Runs once, before the first test, on the application object that QTEST_MAIN has made.
    // remove_all_backups() later expects both a singular and a plural wording, "1 backup file" and
    // "2 backup files".
    void initTestCase() { QVERIFY(install_english_plurals(QCoreApplication::instance())); }
    // Qt Test calls this before every test function, and for data-driven ones before every row.
    // Each row therefore starts with a fresh fixture, which is why the tests can compare counters,
    // log lines and recorded boxes with absolute numbers.
    void init() { f_ = std::make_unique<WindowFixture>(); }
    void cleanup() { f_.reset(); }

    void layout_and_names()
    {
        const auto window = f_->make_window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Tavrino"));
        QCOMPARE(window->geometry(), QRect(100, 100, 800, 650));
        QCOMPARE(window->widgets().status_label->text(), QStringLiteral("Current Resolution: 1920x1080"));
        QCOMPARE(window->widgets().btn_save_latest->objectName(), QStringLiteral("saveButton"));
        QCOMPARE(window->widgets().btn_restore_latest->objectName(), QStringLiteral("restoreButton"));
        QCOMPARE(window->widgets().btn_restore_select->objectName(), QStringLiteral("backupManagerButton"));
        QCOMPARE(window->widgets().btn_toggle_icons->objectName(), QStringLiteral("toggleIconsButton"));
        QCOMPARE(window->widgets().btn_clear_log->objectName(), QStringLiteral("clearLogButton"));
        QCOMPARE(window->widgets().btn_restore_select->text(), QStringLiteral("↺ BACKUP MANAGER"));
        // The window is not shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the widget itself is hidden and so still distinguishes the bar
        // from the widgets around it.
        QCOMPARE(window->widgets().progress_bar->isHidden(), true);
        QCOMPARE(window->autohide().status_frame()->isHidden(), true);
        QCOMPARE(window->widgets().log_area->isReadOnly(), true);
        // The program's icon reaches the window and the tray.
        for (const QIcon& icon : {window->windowIcon(), window->tray().icon()->icon()}) {
            // An icon without a picture gives a null image, so that is ruled out before a pixel is
            // read. The pixel in the upper middle must then be nearly opaque (alpha above 200 of
            // 255), which a blank transparent picture would fail.
            const QImage image = icon.pixmap(22, 22).toImage();
            QVERIFY(!image.isNull());
            QVERIFY(image.pixelColor(11, 3).alpha() > 200);
        }

        QStringList menus;
        for (QAction* action : window->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"&File", "&Settings", "&Help"}));

        // Fifteen entries are the heading at index 0 and 14 profiles after it, the last at index
        // 14. The heading carries no item data, which tells it apart from a profile.
        QCOMPARE(window->widgets().profile_combo->count(), 15);
        QCOMPARE(window->widgets().profile_combo->itemText(0), QStringLiteral("— Profiles —"));
        QVERIFY(!window->widgets().profile_combo->itemData(0).isValid());
        QCOMPARE(window->widgets().profile_combo->itemText(14), QStringLiteral("Test"));
    }

    void unknown_resolution_without_screens()
    {
        // An empty JSON object gives a record without screens. It is set before make_window(),
        // because the label is checked right after the window is made, with nothing in between to
        // refresh it.
        f_->engine.displays = DisplayRecord::from_json(nlohmann::ordered_json::object());
        const auto window = f_->make_window();
        QCOMPARE(window->widgets().status_label->text(), QStringLiteral("Current Resolution: UnknownResolution"));
    }

    // The shortcut list must tell the truth about the window's key bindings.
    void shortcut_list_matches_the_bindings()
    {
        const auto window = f_->make_window();
        QMap<QString, QAction*> bound;
        QList<QAction*> actions = window->actions();
        // window->actions() holds the actions added to the window itself, and findChildren()
        // searches recursively, so submenus are covered as well. An action found in both places
        // lands on the same key of the map and counts once.
        for (QMenu* menu : window->findChildren<QMenu*>())
            actions += menu->actions();
        // QKeySequence::toString() gives the portable form by default, so the keys read "Ctrl+S"
        // on any platform and in any language and can be compared with the listed texts.
        for (QAction* action : actions)
            if (!action->shortcut().isEmpty())
                bound.insert(action->shortcut().toString(), action);
        QStringList listed;
        for (const ShortcutRow& row : shortcut_rows())
            listed << row.key;
        QCOMPARE(listed, (QStringList{"Ctrl+S", "Ctrl+M", "Ctrl+H", "Ctrl+,", "F1", "Ctrl+Q"}));
        for (const QString& key : listed)
            QVERIFY2(bound.contains(key), qPrintable(key));
        // The loop above proves that each listed key is bound; the equal sizes prove the reverse,
        // that no further key is bound without being listed. A new shortcut therefore needs a row
        // in shortcut_rows() and an entry in the list above.
        QCOMPARE(bound.size(), listed.size());
        QCOMPARE(bound.value("Ctrl+S"), window->menus().action_save_shortcut);
        QCOMPARE(bound.value("Ctrl+H"), window->menus().action_toggle_icons);
        QCOMPARE(bound.value("Ctrl+Q"), window->menus().action_exit);
        QCOMPARE(bound.value("F1"), window->menus().action_manual);
        QCOMPARE(bound.value("Ctrl+,"), window->menus().action_open_settings_menu);
        QCOMPARE(shortcut_rows()[1].action, QStringLiteral("Open Backup Manager"));
    }

    // The three rows cover a tag with blanks around it, a tag of blanks alone and a tag with
    // markup. "  Work  " is stored as "Work"; "   " trims to nothing and falls back to "Quick
    // Backup". The two blanks that begin tag_line belong to the log line itself and not to the
    // tag.
    void quick_save_uses_the_trimmed_tag_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("tag_line");
        QTest::newRow("tag") << "  Work  " << "Work" << "  (Tag: Work)";
        QTest::newRow("blanks") << "   " << "Quick Backup" << "  (Tag: Quick Backup)";
        QTest::newRow("markup stays text") << "<b>x</b>" << "<b>x</b>" << "  (Tag: <b>x</b>)";
    }

    void quick_save_uses_the_trimmed_tag()
    {
        QFETCH(QString, typed);
        QFETCH(QString, description);
        QFETCH(QString, tag_line);
        const auto window = f_->make_window();
        window->widgets().save_tag_input->setText(typed);
        window->widgets().btn_save_latest->click();
        // These checks stand between the click and finish(). The completion is handled by the
        // event loop, which has not run yet, so the window is still busy here however quickly the
        // worker ends.
        QVERIFY(window->is_busy());
        QVERIFY(!window->widgets().btn_save_latest->isEnabled());
        // isVisibleTo() asks whether the bar would be seen if the window were shown. isVisible()
        // would be false here, since this window never is.
        QVERIFY(window->widgets().progress_bar->isVisibleTo(window.get()));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saving..."));
        QVERIFY(finish(*window));

        QCOMPARE(backups().size(), 1);
        QCOMPARE(QString::fromStdString(backup_json(backups().first())["description"].get<std::string>()), description);
        QCOMPARE(counter("stats/total_saves_performed"), 1);
        QCOMPARE(counter("stats/total_restores_performed"), 0);
        QCOMPARE(window->last_manual_backup_time(), std::optional<double>(1000.0));
        const QStringList& lines = f_->log.lines();
        const qsizetype start = lines.indexOf(QStringLiteral("Starting new timestamped backup..."));
        // indexOf() gives -1 for a missing line, and start + 1 would then be 0 and compare the
        // first line of the log by mistake. value() in turn gives an empty text, not a crash, when
        // the starting line is the last one.
        QVERIFY(start >= 0);
        QCOMPARE(lines.value(start + 1), tag_line);
        QVERIFY(window->widgets().btn_save_latest->isEnabled());
        QVERIFY(window->widgets().progress_bar->isHidden());
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Operation completed successfully"));
        QVERIFY(f_->interaction.messages.isEmpty());  // a save shows no box
        QCOMPARE(window->widgets().save_tag_input->text(), typed);  // the field keeps its text

        // The panel shows the line as the characters it is, blanks and all.
        QTRY_VERIFY(window->widgets().log_area->toPlainText().contains(QStringLiteral("] ") + tag_line));
    }

    // Several saves in a row: the log panel still shows the newest line.
    void log_panel_follows_several_operations()
    {
        const auto window = f_->make_window();
        // The window has to be on screen here: the scroll range follows from the real size of the
        // panel. The 40 lines appended next are meant to overfill it before the first save adds
        // its own.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        LogPanel* log = window->widgets().log_area;
        for (int i = 0; i < 40; ++i)
            log->append(QStringLiteral("earlier line %1").arg(i));
        // Runs the event loop for a moment, so that the text layout can report the new height and
        // the panel can scroll before the next lines arrive. The same pause follows each save
        // below.
        QTest::qWait(30);
        for (int i = 0; i < 3; ++i) {
            window->widgets().btn_save_latest->click();
            QVERIFY(finish(*window));
            QTest::qWait(30);
        }
        QScrollBar* bar = log->verticalScrollBar();
        // Without this check an unfilled panel would pass unnoticed, because its value and its
        // maximum are both 0. The comparison after it is retried, since the layout may report its
        // final size a little later.
        QVERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    void history_log_receives_the_lines()
    {
        const QString path = f_->engine.directory.filePath(QStringLiteral("history.log"));
        // The logger is not part of the fixture, so this destination stays attached until the loop
        // at the end removes it. Left in place, it would go on taking the lines of later tests for
        // a file in this fixture's directory.
        get_logger().add_destination(std::make_shared<FileLogDestination>(path));
        const auto window = f_->make_window();
        window->menus().action_save_shortcut->trigger();
        QVERIFY(finish(*window));
        // Opened through window->log_path() and not through path: finding the lines here shows
        // that the window names the very file the logger writes to. The file is read without
        // QIODevice::Text, so line ends come as they are stored, and on_disk() puts the expected
        // text into the same form.
        QFile file(window->log_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(test::on_disk(QStringLiteral("Starting new timestamped backup...\n"))), qPrintable(text));
        QVERIFY(text.contains(test::on_disk(QStringLiteral("  (Tag: Quick Backup (Shortcut))\n"))));
        QCOMPARE(QString::fromStdString(backup_json(backups().first())["description"].get<std::string>()),
                 QStringLiteral("Quick Backup (Shortcut)"));

        // Clearing covers both places, the panel on screen and the file behind log_path(). The
        // file destination is still attached at this point, so the file is emptied while the
        // logger holds on to it.
        window->clear_log();
        QVERIFY(window->widgets().log_area->toPlainText().isEmpty());
        QCOMPARE(QFileInfo(window->log_path()).size(), 0);
        for (const auto& destination : get_logger().destinations())
            if (std::dynamic_pointer_cast<FileLogDestination>(destination))
                get_logger().remove_destination(destination);
    }

    // A start while the slot holds a worker is dropped without a word, also when
    // the worker's thread has already ended but its completion is not handled yet.
    void one_operation_at_a_time()
    {
        // The icon stands at (20, 2) on the desktop and at (300, 300) in this file. The final
        // position check thus tells whether one of the dropped restores ran after all.
        f_->engine.write_backup(QStringLiteral("1920x1080_20240101_080000.json"),
                               R"({"icons": {"Recycle Bin": [300, 300]}})");
        const auto window = f_->make_window();
        window->start_save(QStringLiteral("first"));
        IconWorker* running = window->worker();
        QVERIFY(running);
        const qsizetype lines_before = f_->log.lines().size();
        window->start_save(QStringLiteral("second"));     // Ctrl+S meanwhile
        window->start_scramble();                          // asks nothing while busy
        // wait() blocks this thread without running its event loop. The worker is over afterwards,
        // but its completion stays in the queue, so the slot is still taken. Anything that
        // processes events between here and start_restore_latest() would free the slot and defeat
        // the case being tested.
        running->wait();                                   // thread over, completion still queued
        QVERIFY(window->is_busy());
        QCOMPARE(window->worker(), running);
        window->start_restore_latest();
        QCOMPARE(f_->log.lines().size(), lines_before);  // the dropped starts logged nothing
        QVERIFY(f_->interaction.questions.isEmpty());
        QVERIFY(f_->interaction.dialog_titles.isEmpty());

        // A restore confirmed in the backup manager meanwhile is not dropped silently.
        window->start_restore_specific(QStringLiteral("1920x1080_20240101_080000.json"));
        // Unlike the other dropped starts, this one leaves a line, and it names the file so that
        // the user knows which restore did not happen. It comes after the comparison with
        // lines_before, which would otherwise fail.
        QVERIFY(f_->log.lines().last().startsWith(QStringLiteral("⚠")));
        QVERIFY(f_->log.lines().last().contains(QStringLiteral("1920x1080_20240101_080000.json")));

        // The spy is made before the event loop runs again, so it cannot miss the queued
        // completion. wait() then runs the loop until the signal comes, for 30 seconds at most;
        // one signal, of kind "save", shows that the dropped starts left nothing waiting behind.
        QSignalSpy completed(window.get(), &MainWindow::operation_completed);
        QVERIFY(completed.wait(30000));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toString(), QStringLiteral("save"));
        // One file written above and one from the first save make 2. Had the second save run as
        // well, there would be 3 files and a counter of 2.
        QCOMPARE(backups().size(), 2);  // the fixture's and the first save
        QCOMPARE(counter("stats/total_saves_performed"), 1);
        QCOMPARE(f_->position_of("Recycle Bin"), QPoint(20, 2));
    }

    void restore_latest_through_the_preview()
    {
        const auto window = f_->make_window();
        window->start_save(QStringLiteral("before"));
        QVERIFY(finish(*window));
        // Works on a copy of the simulated desktop and hands it back with set_desktop(). This
        // happens after the save has finished, so the backup holds the old places: (20, 2) for the
        // first icon and (20, 98) for the second.
        auto desktop = f_->engine.shell.desktop();
        desktop.icons[0].x = 500;  // moves
        desktop.icons[1].x = 24;   // 4 px away: in place
        desktop.icons[1].y = 102;
        f_->engine.shell.set_desktop(desktop);

        RestorePlan seen;
        // Takes the place of the user in the dialog. The plan is copied out because the dialog
        // need not exist once the click returns, and any other kind of dialog is rejected, which
        // would leave the plan empty and the restore unstarted.
        f_->interaction.dialog_handler = [&](QDialog& dialog) {
            auto* preview = qobject_cast<RestorePreviewDialog*>(&dialog);
            if (!preview)
                return int(QDialog::Rejected);
            seen = preview->plan();
            return int(QDialog::Accepted);
        };
        window->widgets().btn_restore_latest->click();
        QCOMPARE(f_->interaction.dialog_titles, QStringList{"Confirm Restore — Live Preview"});
        // The first icon went from x = 20 to 500 and counts as moving. The second is 4 px off on
        // both axes, (24, 102) against (20, 98), and counts as in place along with the untouched
        // third one: 1 + 2 = 3 icons, with none missing from the desktop.
        QCOMPARE(seen.will_move, 1);
        QCOMPARE(seen.in_place, 2);
        QCOMPARE(seen.not_on_desktop, 0);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Restoring..."));
        QVERIFY(!window->widgets().btn_restore_latest->isEnabled());
        QVERIFY(window->widgets().progress_bar->isVisibleTo(window.get()));
        QVERIFY(finish(*window));
        QVERIFY(window->widgets().btn_restore_latest->isEnabled());

        QCOMPARE(f_->position_of("Recycle Bin"), QPoint(20, 2));
        // "In place" is a matter of the preview's count. The restore still puts this icon back
        // exactly, from (24, 102) to (20, 98).
        QCOMPARE(f_->position_of("Documents"), QPoint(20, 98));
        QCOMPARE(counter("stats/total_restores_performed"), 1);
        QCOMPARE(f_->interaction.messages.size(), 1);
        QCOMPARE(f_->interaction.messages.first().title, QStringLiteral("Success"));
        QCOMPARE(f_->interaction.messages.first().text, QStringLiteral("Operation completed successfully! (Restore)"));
        QVERIFY(f_->log.lines().contains(QStringLiteral("Starting restore from backup '%1'...").arg(backups().first())));
    }

    void cancelled_preview_leaves_no_trace()
    {
        const auto window = f_->make_window();
        window->start_save(std::nullopt);
        QVERIFY(finish(*window));
        // Counted once the save's own lines are in. An equal number after the cancelled preview
        // means that not even the starting line of a restore was logged, so that line has to come
        // after the user's consent.
        const qsizetype lines_before = f_->log.lines().size();
        window->start_restore_latest();  // the script rejects the dialog
        QCOMPARE(f_->interaction.dialog_titles.size(), 1);
        QVERIFY(!window->is_busy());
        QCOMPARE(f_->log.lines().size(), lines_before);
    }

    void restore_latest_without_backups()
    {
        const auto window = f_->make_window();
        // The fresh store is empty, so the start ends before any preview: one warning box, one
        // failure line and no dialog.
        window->start_restore_latest();
        QCOMPARE(f_->interaction.messages.size(), 1);
        QCOMPARE(f_->interaction.messages.first().icon, MessageIcon::Warning);
        QCOMPARE(f_->interaction.messages.first().text, QStringLiteral("No backup files found to restore!"));
        QCOMPARE(f_->log.lines().last(), QStringLiteral("✗ Restore failed: No backup files found."));
        QVERIFY(f_->interaction.dialog_titles.isEmpty());
    }

    void failed_operation_changes_no_counter()
    {
        const auto window = f_->make_window();
        window->start_restore_specific(QStringLiteral("1920x1080_20240101_080000.json"));  // no such file
        // finish() reports that the operation has ended, not that it succeeded. The missing file
        // does not stop the start; the operation itself fails, so the failure shows in the status
        // bar and the error box, and the buttons still have to come back.
        QVERIFY(finish(*window));
        QCOMPARE(counter("stats/total_restores_performed"), 0);
        QCOMPARE(window->last_manual_backup_time(), std::nullopt);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Operation failed"));
        QCOMPARE(f_->interaction.messages.size(), 1);
        QCOMPARE(f_->interaction.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(f_->interaction.messages.first().text,
                 QStringLiteral("Operation failed (Restore). Check the log for details."));
        QVERIFY(window->widgets().btn_restore_latest->isEnabled());
    }

    void display_check_after_restore_data()
    {
        // An empty value here means that the backup has no display_metadata key at all, which
        // differs from the "{}" of the second row. The rows are compared with two current screens,
        // 1920x1080 and then 1280x1024.
        QTest::addColumn<QByteArray>("saved_metadata");
        QTest::addColumn<QStringList>("warnings");  // titles of the warning boxes before "Success"
        QTest::addColumn<QString>("log_line");

        const QByteArray same = R"({"monitor_count": 2, "screens": [{"width": 1920, "height": 1080},
                                   {"width": 1280, "height": 1024}]})";
        QTest::newRow("none") << QByteArray() << QStringList{} << QString();
        QTest::newRow("empty") << QByteArray("{}") << QStringList{} << QString();
        QTest::newRow("same displays") << same << QStringList{} << QString();
        // A count that is text, or absent as in the next row, cannot be compared. That gives a
        // line in the log but no box, and the screens are not looked at any further, even though
        // here they are no list.
        QTest::newRow("count as text") << QByteArray(R"({"monitor_count": "2", "screens": 5})") << QStringList{}
                                       << "⚠ Warning: Display metadata missing or incomplete.";
        QTest::newRow("no count") << QByteArray(R"({"screens": []})") << QStringList{}
                                  << "⚠ Warning: Display metadata missing or incomplete.";
        // One saved screen against two current ones. Its size differs as well, but the count is
        // judged first and only its box appears, so a user never gets both warnings for one
        // restore.
        QTest::newRow("other count") << QByteArray(R"({"monitor_count": 1, "screens": [{"width": 5, "height": 5}]})")
                                     << QStringList{"Monitor Mismatch Warning"}
                                     << "⚠ Warning: Saved (1 monitor) vs Current (2 monitor(s)).";
        // The same two sizes in the other order count as a mismatch: screens are compared position
        // by position and not as a set.
        QTest::newRow("other order") << QByteArray(R"({"monitor_count": 2, "screens": [{"width": 1280, "height": 1024},
                                                   {"width": 1920, "height": 1080}]})")
                                     << QStringList{"Resolution Mismatch Warning"}
                                     << "⚠ Warning: Screen resolutions do not match the saved layout.";
        QTest::newRow("height differs") << QByteArray(R"({"monitor_count": 2, "screens": [{"width": 1920, "height": 1200},
                                                      {"width": 1280, "height": 1024}]})")
                                        << QStringList{"Resolution Mismatch Warning"}
                                        << "⚠ Warning: Screen resolutions do not match the saved layout.";
        // Only width and height matter. The name "X" against "A" and a density that the current
        // record lacks raise no warning.
        QTest::newRow("names and density ignored")
            << QByteArray(R"({"monitor_count": 2, "screens": [{"name": "X", "width": 1920, "height": 1080,
                             "pixel_density": 3}, {"width": 1280, "height": 1024}]})")
            << QStringList{} << QString();
        // The counts agree and there is no list to compare, so this passes without a line. The row
        // after it has a list whose width is the text "1920"; that is not taken as the number 1920
        // and counts as a different size.
        QTest::newRow("screens not a list") << QByteArray(R"({"monitor_count": 2, "screens": 5})") << QStringList{}
                                            << QString();
        QTest::newRow("width as text") << QByteArray(R"({"monitor_count": 2, "screens": [{"width": "1920", "height": 1080},
                                                     {"width": 1280, "height": 1024}]})")
                                       << QStringList{"Resolution Mismatch Warning"}
                                       << "⚠ Warning: Screen resolutions do not match the saved layout.";
    }

    void display_check_after_restore()
    {
        QFETCH(QByteArray, saved_metadata);
        QFETCH(QStringList, warnings);
        QFETCH(QString, log_line);
        f_->engine.displays = DisplayRecord::from_json(nlohmann::ordered_json::parse(
            R"({"monitor_count": 2, "screens": [{"id": 0, "name": "A", "width": 1920, "height": 1080},
               {"id": 1, "name": "B", "width": 1280, "height": 1024}], "primary_resolution": "1920x1080"})"));
        // The document is put together as text, so that a row can leave the metadata out
        // altogether or supply values of the wrong type. The single icon at (40, 40) makes the
        // restore visible on the desktop.
        QByteArray document = R"({"icons": {"Recycle Bin": [40, 40]})";
        if (!saved_metadata.isEmpty())
            document += ", \"display_metadata\": " + saved_metadata;
        document += "}";
        f_->engine.write_backup(QStringLiteral("1920x1080_20240101_080000.json"), document);
        const auto window = f_->make_window();
        window->start_restore_specific(QStringLiteral("1920x1080_20240101_080000.json"));
        QVERIFY(finish(*window));
        // "Success" ends the list in every row: a display mismatch warns the user but does not
        // stop the restore. The position check at the end confirms it for the same rows.
        QCOMPARE(message_titles(), warnings + QStringList{"Success"});
        const QStringList warning_lines = f_->log.lines().filter(QStringLiteral("⚠ Warning"));
        QCOMPARE(warning_lines, log_line.isEmpty() ? QStringList() : QStringList{log_line});
        if (warnings.contains(QStringLiteral("Monitor Mismatch Warning")))
            QCOMPARE(f_->interaction.messages.first().text,
                     QStringLiteral("The layout was saved with 1 monitor(s), but you currently have 2 monitor(s) "
                                    "connected.\n\nIcon positions have been restored, but they may be inaccurate."));
        QCOMPARE(f_->position_of("Recycle Bin"), QPoint(40, 40));
    }

    void scramble_asks_first_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void scramble_asks_first()
    {
        QFETCH(bool, answer);
        const auto window = f_->make_window();
        // Queued before the trigger, because the question is asked and answered within it.
        f_->interaction.answers.push_back(answer);
        window->menus().action_scramble_icons->trigger();
        QCOMPARE(f_->interaction.questions.size(), 1);
        QCOMPARE(f_->interaction.questions.first().title, QStringLiteral("Confirm Scramble"));
        QVERIFY(f_->interaction.questions.first().text.contains(
            QStringLiteral("\n\n**A mandatory backup will be created first**.\n\n")));
        QVERIFY(f_->interaction.questions.first().style.emphasis);  // shown in bold, not as asterisks
        QCOMPARE(f_->interaction.questions.first().yes_label, QStringLiteral("Yes"));
        QCOMPARE(f_->interaction.questions.first().no_label, QStringLiteral("No"));
        // Declining has to leave nothing behind. The log is wholly empty here, which also shows
        // that making the window writes no line of its own; tests that look at the first log line
        // rely on this.
        if (!answer) {
            QVERIFY(!window->is_busy());
            QVERIFY(f_->log.lines().isEmpty());
            return;
        }
        QCOMPARE(f_->log.lines().first(), QStringLiteral("Starting desktop icon scrambling (randomization)..."));
        QVERIFY(!window->widgets().btn_save_latest->isEnabled());
        QVERIFY(window->widgets().progress_bar->isVisibleTo(window.get()));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Scrambling icons..."));
        QVERIFY(finish(*window));
        QVERIFY(window->widgets().btn_save_latest->isEnabled());
        // A scramble counts as a scramble alone. The backup it makes first is in the store, yet it
        // raises no save counter and does not set the time of the last manual backup.
        QCOMPARE(counter("stats/total_scrambles"), 1);
        QCOMPARE(counter("stats/total_saves_performed"), 0);
        QCOMPARE(window->last_manual_backup_time(), std::nullopt);
        QCOMPARE(backups().size(), 1);  // the mandatory backup
        QCOMPARE(message_titles(), QStringList{"Success"});
        QCOMPARE(f_->interaction.messages.first().text, QStringLiteral("Operation completed successfully! (Scramble)"));
    }

    void remove_all_backups_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("box");
        // With an empty store no question is asked, so the scripted yes goes unused and an
        // information box appears instead. An empty box column, as in the declined row, means that
        // no box may be shown at all.
        QTest::newRow("nothing to delete") << 0 << true << 0 << 0 << "No Backups Found";
        QTest::newRow("declined") << 1 << false << 1 << 1 << "";
        QTest::newRow("confirmed") << 2 << true << 1 << 0 << "Success";
    }

    void remove_all_backups()
    {
        QFETCH(int, files);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, left);
        QFETCH(QString, box);
        // The number fills the last digit of the day, giving 20240101 and 20240102, so this
        // pattern suits up to nine files. The content is a bare "{}", as counting and deleting do
        // not need icons in it.
        for (int i = 0; i < files; ++i)
            f_->engine.write_backup(QStringLiteral("1920x1080_2024010%1_080000.json").arg(i + 1), "{}");
        const auto window = f_->make_window();
        f_->interaction.answers.push_back(answer);
        window->menus().action_remove_all->trigger();
        QCOMPARE(f_->interaction.questions.size(), questions);
        if (questions) {
            const test::RecordedQuestion& question = f_->interaction.questions.first();
            QCOMPARE(question.title, QStringLiteral("WARNING: Delete All Backups"));
            // How many go, and Enter alone answers no.
            const QString count = files == 1 ? QStringLiteral("1 backup file") : QStringLiteral("%1 backup files").arg(files);
            QVERIFY2(question.text.endsWith(QStringLiteral("\n\n%1 will be deleted.").arg(count)), qPrintable(question.text));
            QVERIFY(question.style.destructive);
        }
        QCOMPARE(backups().size(), left);
        QCOMPARE(message_titles(), box.isEmpty() ? QStringList() : QStringList{box});
        // Holds for all three outcomes: the command must be usable again after an empty store, a
        // refusal or a deletion.
        QVERIFY(window->menus().action_remove_all->isEnabled());
    }

    void busy_state_switches_the_commands()
    {
        const auto window = f_->make_window();
        // Called directly, without an operation, so that both states can be checked without
        // depending on a worker. The window and the tray have separate actions for save and
        // restore, and the switch has to reach both sets.
        window->toggle_buttons(false);
        for (QWidget* widget : QList<QWidget*>{window->widgets().btn_save_latest, window->widgets().btn_restore_latest, window->widgets().btn_clear_log})
            QVERIFY(!widget->isEnabled());
        for (QAction* action : {window->menus().action_remove_all, window->menus().action_scramble_icons, window->tray().actions().save,
                                window->tray().actions().restore})
            QVERIFY(!action->isEnabled());
        // Still available while an operation runs.
        QVERIFY(window->widgets().btn_toggle_icons->isEnabled());
        QVERIFY(window->menus().action_toggle_icons->isEnabled());
        // The Ctrl+S action stays enabled while an operation runs. Pressing it then is harmless
        // because start_save() drops the request, as one_operation_at_a_time() shows.
        QVERIFY(window->menus().action_save_shortcut->isEnabled());
        window->toggle_buttons(true);
        QVERIFY(window->widgets().btn_save_latest->isEnabled());
        QVERIFY(window->tray().actions().restore->isEnabled());

        window->show_progress(true);
        window->update_progress(40);
        QCOMPARE(window->widgets().progress_bar->value(), 40);
        // Hiding and showing again has to bring the bar back to 0. Otherwise the next operation
        // would begin with the 40 left over from the last one.
        window->show_progress(false);
        window->show_progress(true);
        QCOMPARE(window->widgets().progress_bar->value(), 0);
    }

    void profile_fills_the_tag_field()
    {
        const auto window = f_->make_window();
        window->widgets().save_tag_input->setText(QStringLiteral("old"));
        // Choosing a profile replaces what was typed, and the box then returns to its heading at
        // index 0. That return lets the same profile be chosen again as a change, and it must not
        // touch the field, which still reads "Gaming" afterwards.
        window->widgets().profile_combo->setCurrentIndex(window->widgets().profile_combo->findText(QStringLiteral("Gaming")));
        QCOMPARE(window->widgets().save_tag_input->text(), QStringLiteral("Gaming"));
        QCOMPARE(window->widgets().profile_combo->currentIndex(), 0);
        QCOMPARE(window->widgets().profile_combo->currentText(), QStringLiteral("— Profiles —"));
    }

    void visibility_commands()
    {
        const auto window = f_->make_window();
        window->hide_desktop_icons();
        QVERIFY(!f_->engine.shell.is_window_visible(f_->engine.shell.desktop_view_handle()));
        QCOMPARE(f_->log.lines().first(), QStringLiteral("Attempting to hide desktop icons..."));
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Desktop icons are now hidden."));
        // One button serves both directions: the icons are hidden at this point, so the click
        // shows them. The simulated shell is asked for the result, so the log line is not the only
        // evidence.
        window->widgets().btn_toggle_icons->click();
        QVERIFY(f_->engine.shell.is_window_visible(f_->engine.shell.desktop_view_handle()));
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Desktop icon visibility updated."));
        window->hide_desktop_icons();
        window->hide_desktop_icons();  // already hidden: still a success
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Desktop icons are now hidden."));

        // Without a desktop view there is nothing to show. The command then ends in a failure line
        // and, unlike a failed restore, opens no box.
        f_->engine.shell.set_layout(platform::DesktopLayout::None);
        window->show_desktop_icons();
        QCOMPARE(f_->log.lines().last(), QStringLiteral("✗ Failed to show desktop icons."));
        QVERIFY(f_->interaction.messages.isEmpty());
    }

    // Failures are repeated in the tray only while the window cannot be seen.
    void failures_reach_the_tray_while_hidden()
    {
        // The window has not been shown yet, so it counts as hidden. Of the first two lines only
        // the one with ✗ is repeated in the tray, which leaves the count at 1; the critical error
        // makes it 2, and after show() it stays there.
        const auto window = f_->make_window();
        window->log(QStringLiteral("✗ hidden failure"));
        window->log(QStringLiteral("plain line"));
        QCOMPARE(f_->notifications.size(), 1);
        QCOMPARE(f_->notifications.first().title, QStringLiteral("Tavrino"));
        QCOMPARE(f_->notifications.first().text, QStringLiteral("✗ hidden failure"));
        QCOMPARE(f_->notifications.first().icon, QSystemTrayIcon::Warning);
        QCOMPARE(f_->notifications.first().duration_ms, 5000);
        window->log(QStringLiteral("✗ CRITICAL ERROR: x"));
        QCOMPARE(f_->notifications.size(), 2);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->log(QStringLiteral("✗ visible failure"));
        QCOMPARE(f_->notifications.size(), 2);
    }

    void save_while_hidden_is_announced_in_the_tray()
    {
        const auto window = f_->make_window();
        window->start_save(std::nullopt);
        QVERIFY(finish(*window));
        // A single notification, although the save logs several lines while hidden: ordinary lines
        // are not passed on, the result is. It is plain information shown for 2 seconds, against
        // the 5 seconds of a failure.
        QCOMPARE(f_->notifications.size(), 1);
        QCOMPARE(f_->notifications.first().text, QStringLiteral("Save successful!"));
        QCOMPARE(f_->notifications.first().icon, QSystemTrayIcon::Information);
        QCOMPARE(f_->notifications.first().duration_ms, 2000);
    }

    void online_manual()
    {
        UrlCatcher catcher;
        // Routes this one scheme to the catcher, whose slot is found by the name "open", so no
        // browser is started. The catcher is a local and QDesktopServices does not own it, so the
        // handler has to be unset before the test ends.
        QDesktopServices::setUrlHandler(QStringLiteral("tavrino-test"), &catcher, "open");
        const auto window = f_->make_window();
        window->open_online_manual();
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("tavrino-test://manual.pdf"))});
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Opening online user manual in browser..."));
        window->open_kofi();
        QCOMPARE(catcher.opened.last(), QUrl(QStringLiteral("tavrino-test://donate")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("tavrino-test"));

        window->open_online_manual();  // nothing handles the address now
        QCOMPARE(f_->log.lines().last(), QStringLiteral("✗ Failed to open manual URL"));
        QCOMPARE(f_->interaction.messages.size(), 1);
        QCOMPARE(f_->interaction.messages.first().text,
                 QStringLiteral("Could not open the online manual.\n\nPlease visit manually:\ntavrino-test://manual.pdf"));
    }

    void settings_menu_pops_up_by_shortcut()
    {
        const auto window = f_->make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        bool shown = false;
        // Queued before the trigger, because the trigger does not return while the menu is open.
        // The timer fires inside the menu's own event loop, notes that the menu is visible and
        // closes it; without the close() the test would hang there.
        QTimer::singleShot(0, window.get(), [&] {
            shown = window->menus().settings_menu->isVisible();
            window->menus().settings_menu->close();
        });
        window->menus().action_open_settings_menu->trigger();
        QVERIFY(shown);
        QVERIFY(!f_->log.lines().contains(QStringLiteral("Settings menu not found")));
    }

    void dialogs_of_the_help_menu()
    {
        const auto window = f_->make_window();
        window->menus().action_about->trigger();
        window->menus().action_shortcuts->trigger();
        QCOMPARE(f_->interaction.dialog_titles, (QStringList{"About — Tavrino", "Keyboard Shortcuts"}));

        const auto about = make_about_dialog(*window);
        // Equal minimum and maximum make the box a fixed 420 by 340. The shortcut list has only
        // its minimum checked.
        QCOMPARE(about->minimumSize(), QSize(420, 340));
        QCOMPARE(about->maximumSize(), QSize(420, 340));
        const auto shortcuts = make_shortcuts_dialog(*window);
        QCOMPARE(shortcuts->minimumSize(), QSize(400, 350));
        // It opens showing the whole table and the footnote.
        shortcuts->show();
        // The scroll range is computed from the laid-out view, so it says something only once the
        // dialog is on screen. A maximum of 0 then means that there is nothing left to scroll to.
        QVERIFY(QTest::qWaitForWindowExposed(shortcuts.get()));
        auto* view = shortcuts->findChild<QTextEdit*>(QStringLiteral("shortcutsView"));
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);

        // The description names what this copy drives.
        const auto description = [](QDialog& dialog) {
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            return texts.join(u'\n');
        };
        // The dialog is a temporary that lives until the end of the statement. The lambda returns
        // a copied text, so nothing refers to the dialog afterwards.
        QVERIFY(description(*make_about_dialog(*window, {}, QStringLiteral("Windows Explorer")))
                    .contains(QStringLiteral("restore Windows desktop icon positions.")));
        const QString linux_box = description(*make_about_dialog(*window, {}, QStringLiteral("caja")));
        QVERIFY(linux_box.contains(QStringLiteral("restore desktop icon positions, here on caja.")));
        QVERIFY(!linux_box.contains(QStringLiteral("Windows")));
    }

    // With TAVRINO_SCREENSHOT_DIR set, writes pictures of the window and its
    // dialogs for a person to look at.
    void screenshots_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void screenshots()
    {
        QFETCH(QString, theme);
        // Skipped unless the variable names a directory, so an ordinary run writes no pictures.
        // The check comes before anything application-wide is changed, which leaves nothing to
        // undo after a skip.
        const QString directory = qEnvironmentVariable("TAVRINO_SCREENSHOT_DIR");
        if (directory.isEmpty())
            QSKIP("TAVRINO_SCREENSHOT_DIR is not set");
        const QPalette before = qApp->palette();
        QApplication::setStyle(QStringLiteral("Fusion"));
        apply_theme(*qApp, theme);
        // As the program starts: the shipped style sheet on top of the theme.
        QFile sheet(QStringLiteral(TAVRINO_STYLE_SHEET));
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        // TAVRINO_SCREENSHOT_QM=path/to/de_DE.qm shows the windows in that language.
        QTranslator language;
        const QString catalogue = qEnvironmentVariable("TAVRINO_SCREENSHOT_QM");
        if (!catalogue.isEmpty()) {
            QVERIFY(language.load(catalogue));
            QCoreApplication::installTranslator(&language);
        }
        // Written before make_window(), so that the window starts with autohide switched on and
        // the picture includes it.
        f_->write_settings("[General]\nautohide_enabled=true\nautohide_seconds=300\n");
        const auto window = f_->make_window();
        window->widgets().save_tag_input->setText(
            QStringLiteral("A rather long tag for the docked layout with both external monitors on the left"));
        window->start_save(window->widgets().save_tag_input->text());
        QVERIFY(finish(*window));
        // Ticks by hand instead of waiting for time to pass, so the light and the dark picture are
        // taken after the same number of ticks.
        for (int i = 0; i < 47; ++i)
            window->autohide().tick();
        window->log(QStringLiteral("✗ A failure line with <b>markup</b> in it"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);
        const QString suffix = QLatin1Char('_') + theme + QStringLiteral(".png");
        QVERIFY(window->grab().save(directory + QStringLiteral("/main_window") + suffix));
        QVERIFY(make_about_dialog(*window)->grab().save(directory + QStringLiteral("/about") + suffix));
        const auto shortcuts = make_shortcuts_dialog(*window);
        shortcuts->resize(460, 420);
        QVERIFY(shortcuts->grab().save(directory + QStringLiteral("/shortcuts") + suffix));
        // The backup was saved before these changes, so the preview has differences to draw: the
        // first icon now stands at (900, 500), and "New folder" is on the desktop but not in the
        // backup.
        auto desktop = f_->engine.shell.desktop();
        desktop.icons[0].x = 900;
        desktop.icons[0].y = 500;
        desktop.icons.push_back({u"New folder", 600, 300});
        f_->engine.shell.set_desktop(desktop);
        // A local with the window as its parent. It is declared after the window and so destroyed
        // first, which takes it off the parent's list before the parent deletes its children.
        RestorePreviewDialog preview(backups().first(), window->manager(), window->restore_settings(), window.get());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.grab().save(directory + QStringLiteral("/restore_preview") + suffix));
        QVERIFY(SplashScreen().grab().save(directory + QStringLiteral("/splash.png")));
        // A store as a user has it after some weeks: 30 backups, some tagged.
        const QStringList tags = {QStringLiteral("Docked, two monitors"), QString(), QStringLiteral("Presentation"),
                                  QString(), QStringLiteral("Clean desk <b>before</b> the holidays"), QString()};
        for (int i = 0; i < 30; ++i) {
            // For i = 13 this gives 1920x1080_20261214_113149.json: 13 % 4 is not 0, 13 is past
            // the first 12, the day is 1 + 13, the hour 8 + 3, the minute 91 % 60 and the second
            // 169 % 60. Days stay within 1 to 28 and hours within 8 to 17, so every name is a
            // valid time.
            const QString name = QStringLiteral("%1_%2%3_%4%5%6.json")
                                     .arg(i % 4 == 0 ? QStringLiteral("2560x1440") : QStringLiteral("1920x1080"))
                                     .arg(i < 12 ? QStringLiteral("202611") : QStringLiteral("202612"))
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                     .arg(8 + i % 10, 2, 10, QLatin1Char('0'))
                                     .arg(i * 7 % 60, 2, 10, QLatin1Char('0'))
                                     .arg(i * 13 % 60, 2, 10, QLatin1Char('0'));
            // As the program writes them: the time of the name, and as many icons as it counts.
            nlohmann::ordered_json document;
            // Takes the time out of the name: the parts after the first underscore are
            // "20261214_113149.json", and cutting at the dot leaves "20261214_113149". That
            // becomes 2026-12-14T11:31:49 in the document, so the name and the content agree.
            const QString stamp = name.section(u'_', 1, 2).section(u'.', 0, 0);
            document["timestamp"] = QDateTime::fromString(stamp, QStringLiteral("yyyyMMdd_HHmmss"))
                                        .toString(Qt::ISODate)
                                        .toStdString();
            document["icon_count"] = 3 + i % 5;
            document["description"] = tags[i % tags.size()].toStdString();
            nlohmann::ordered_json icons = nlohmann::ordered_json::object();
            icons["Recycle Bin"] = {20 + (i % 3) * 300, 2 + (i % 2) * 200};
            icons["Documents"] = {20, 98};
            icons["Notes.txt"] = {116 + i * 10, 2};
            // Adds i % 5 icons to the three fixed ones, to match icon_count. For i = 13 these are
            // "Project 3", "Project 4" and "Project 5", 6 icons in all. If one of the two formulas
            // changes, the other has to follow.
            for (int extra = 3; extra < 3 + i % 5; ++extra)
                icons[QStringLiteral("Project %1").arg(extra).toStdString()] = {20 + extra * 96, 300};
            document["icons"] = icons;
            f_->engine.write_backup(name, QByteArray::fromStdString(document.dump(2)));
        }
        // The handler stands in for running the dialog, so it has to size and show the dialog
        // itself before taking the picture. A row is selected first, and the events are processed
        // so that the selection is drawn.
        f_->interaction.dialog_handler = [&](QDialog& dialog) {
            dialog.resize(1300, 720);
            dialog.show();
            QTest::qWaitForWindowExposed(&dialog);
            if (auto* manager = qobject_cast<BackupManagerWindow*>(&dialog)) {
                manager->table()->selectRow(2);
                QCoreApplication::processEvents();
            }
            dialog.grab().save(directory + QStringLiteral("/backup_manager") + suffix);
            return int(QDialog::Rejected);
        };
        window->open_backup_manager();
        f_->interaction.dialog_handler = [&](QDialog& dialog) {
            dialog.show();
            QTest::qWaitForWindowExposed(&dialog);
            dialog.grab().save(directory + QStringLiteral("/dashboard") + suffix);
            return int(QDialog::Rejected);
        };
        window->menus().action_stats->trigger();
        // Translator, palette and style sheet belong to the application and not to the window.
        // They are taken back here so that the second theme and the tests that follow do not
        // inherit them.
        QCoreApplication::removeTranslator(&language);
        qApp->setPalette(before);
        qApp->setStyleSheet(QString());
    }

    // Ctrl+M opens the backup manager on the window's own store; a restore it
    // asks for reaches the operation slot.
    void backup_manager_requests_a_restore()
    {
        f_->engine.write_backup(QStringLiteral("1920x1080_20240101_080000.json"),
                                R"({"icons": {"Recycle Bin": [300, 300]}})");
        const auto window = f_->make_window();
        // Sends the request while the dialog is still open, as a click in the manager would. The
        // restore starts in the window's slot during this call and is waited for only after the
        // manager has closed.
        f_->interaction.dialog_handler = [](QDialog& dialog) {
            auto* manager = qobject_cast<BackupManagerWindow*>(&dialog);
            if (manager)
                emit manager->restore_requested(QStringLiteral("1920x1080_20240101_080000.json"));
            return int(QDialog::Accepted);
        };
        window->menus().action_backup_manager_shortcut->trigger();
        QCOMPARE(f_->interaction.dialog_titles, QStringList{"Select, Restore, or Delete Backup"});
        QVERIFY(finish(*window));
        QCOMPARE(f_->position_of("Recycle Bin"), QPoint(300, 300));
        QVERIFY(interaction_messages_contain("Operation completed successfully! (Restore)"));
    }

    void export_and_import_start_their_flow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("log_line");
        QTest::newRow("export") << "Export Backups..." << "Backup list updated.";
        QTest::newRow("import") << "Import Backups..." << "Backup list updated (imported).";
    }

    void export_and_import_start_their_flow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, log_line);
        f_->engine.write_backup(QStringLiteral("1920x1080_20240101_080000.json"), R"({"icons": {}})");
        const auto window = f_->make_window();
        // -1 stays if the handler never runs and 0 means that it ran without the flow asking
        // anything; only a value above 0 passes. Choices and file choosers are added together
        // because either may be the first thing a flow asks.
        int asked_before_return = -1;
        f_->interaction.dialog_handler = [&](QDialog& dialog) {
            QCoreApplication::processEvents();  // the flow starts once the window's loop runs
            asked_before_return = int(f_->interaction.choices.size() + f_->interaction.chooser_titles.size());
            // Both entries open the same window and get the same signal. The line that is logged
            // differs by the entry chosen, which the two data rows check.
            emit qobject_cast<BackupManagerWindow*>(&dialog)->list_changed_signal();
            return int(QDialog::Rejected);
        };
        QAction* action = entry.startsWith(QStringLiteral("Export")) ? window->menus().action_export : window->menus().action_import;
        QCOMPARE(action->text(), entry);
        // Told apart by drawn icons, not by the emoji font.
        QVERIFY(!action->icon().isNull());
        // Compared as 16 px images, since two separate QIcon objects say nothing about whether
        // they look alike.
        QVERIFY(window->menus().action_export->icon().pixmap(16).toImage()
                != window->menus().action_import->icon().pixmap(16).toImage());
        action->trigger();
        QVERIFY(asked_before_return > 0);
        QCOMPARE(f_->log.lines().last(), log_line);
    }

    void statistics_and_update_dialogs_open()
    {
        const auto window = f_->make_window();
        f_->interaction.dialog_handler = [](QDialog&) { return int(QDialog::Accepted); };
        window->menus().action_stats->trigger();
        window->menus().action_check_updates->trigger();
        QCOMPARE(f_->interaction.dialog_titles, (QStringList{"Statistics Dashboard", "Check for Updates"}));
    }

    void newer_version_is_announced_in_the_tray()
    {
        const auto window = f_->make_window();
        // Hands the result to the slot directly, so no request goes out. One notification is
        // expected: the log line about the version carries no ✗, so it is not repeated in the tray
        // as a second one.
        window->_on_silent_update_result(QStringLiteral("9.1.0"));
        QVERIFY(window->tray().update_message_shown());
        QCOMPARE(f_->notifications.size(), 1);
        QCOMPARE(f_->notifications.first().title, QStringLiteral("Tavrino"));
        QCOMPARE(f_->notifications.first().text, QStringLiteral("A new version is available! (9.1.0)"));
        QCOMPARE(f_->notifications.first().duration_ms, 8000);
        QCOMPARE(f_->log.lines().last(), QStringLiteral("🔔 A new version is available: 9.1.0 (current: 1.0.0)"));
    }

    // The splash spreads its captions' letters only where the script allows it.
    void splash_captions_keep_joined_scripts_together_data()
    {
        // Arabic letters join, and Devanagari words hang from a common line, so spacing would tear
        // both apart. Latin, Cyrillic and Japanese characters stand alone and may be spread.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("spread");
        QTest::newRow("Latin") << "VERSION" << true;
        QTest::newRow("Cyrillic") << "ВЕРСИЯ" << true;
        QTest::newRow("Arabic") << "الإصدار" << false;
        QTest::newRow("Hindi") << "संस्करण" << false;
        QTest::newRow("Japanese") << "バージョン" << true;
    }
    void splash_captions_keep_joined_scripts_together()
    {
        QFETCH(QString, caption);
        QFETCH(bool, spread);
        // Compares whether there is any positive spacing, not how much, so the amount can be
        // changed without touching the rows.
        QCOMPARE(caption_font(caption).letterSpacing() > 0, spread);
    }

    void shortcut_table_takes_the_palette_colours()
    {
        // Each role gets a colour of its own, so a colour found in the HTML points to one role.
        // setColor() without a group sets it for all groups, so the result does not depend on
        // which one is current.
        QPalette palette;
        palette.setColor(QPalette::Dark, QColor("#102030"));
        palette.setColor(QPalette::BrightText, QColor("#F0E0D0"));
        palette.setColor(QPalette::Mid, QColor("#405060"));
        palette.setColor(QPalette::AlternateBase, QColor("#AABBCC"));
        palette.setColor(QPalette::Base, QColor("#112233"));
        palette.setColor(QPalette::Text, QColor("#445566"));
        palette.setColor(QPalette::PlaceholderText, QColor("#778899"));
        const QString html = shortcuts_html(palette);
        // The colours are set with capitals above and looked for in small letters, because
        // QColor::name() writes them that way: "#F0E0D0" appears as "#f0e0d0".
        for (const char* colour : {"#102030", "#f0e0d0", "#405060", "#aabbcc", "#112233", "#445566", "#778899"})
            QVERIFY2(html.contains(QLatin1String(colour)), colour);
        // Rows 1, 3, 5 on the odd-row colour (Base), 2, 4, 6 on AlternateBase.
        const qsizetype first_row = html.indexOf(QStringLiteral("Ctrl+S"));
        const qsizetype second_row = html.indexOf(QStringLiteral("Ctrl+M"));
        // lastIndexOf() searches backwards from the key, so the colour with the higher position is
        // the nearer one before it. Ahead of "Ctrl+S" that must be Base. Ahead of "Ctrl+M",
        // AlternateBase has to turn up after the first key, which places it in the second row and
        // not in an earlier part.
        QVERIFY(html.lastIndexOf(QStringLiteral("#112233"), first_row) > html.lastIndexOf(QStringLiteral("#aabbcc"), first_row));
        QVERIFY(html.lastIndexOf(QStringLiteral("#aabbcc"), second_row) > first_row);
        QVERIFY(html.contains(QStringLiteral("Tip: Hover over buttons to see additional shortcuts in tooltips.")));
    }
};

// Makes the application object the widgets need and runs the private slots as tests. The class is
// declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
