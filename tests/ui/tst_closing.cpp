// Closing the window: to the tray or for good, the final clean-up with the
// save on exit and its skip rule, and the console of a program started from one.
#include <QDesktopServices>
#include <QtTest>

#include "support/url_catcher.h"
#include "support/window_fixture.h"

using namespace tavrino;
using tavrino::test::UrlCatcher;
using tavrino::test::WindowFixture;

// init() builds a new WindowFixture for each test and data row, and cleanup() destroys it. Windows
// are locals of the tests, so they are gone before the fixture whose settings, clock and shell
// they work with.
class TestClosing : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;

    // Writes the settings before the window is made, as the window has to start with them. Gives
    // nullptr when the window is not exposed in time, so callers check the result before using it.
    std::unique_ptr<MainWindow> shown_window(const QByteArray& ini = {})
    {
        if (!ini.isEmpty())
            f_->write_settings("[General]\n" + ini);
        auto window = f_->make_window();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init() { f_ = std::make_unique<WindowFixture>(); }
    void cleanup() { f_.reset(); }

    void close_button_hides_to_the_tray()
    {
        const auto window = shown_window("close_to_tray=true\n");
        QVERIFY(window);
        // Moves the window to a place of its own, so the geometry stored on hiding can be told
        // from the one it opened with.
        window->move(120, 130);
        // close() returns false because the close was refused: the window only hides and the
        // program goes on.
        QVERIFY(!window->close());
        QVERIFY(window->isHidden());
        QCOMPARE(f_->notifications.size(), 1);
        QCOMPARE(f_->notifications.first().text,
                 QStringLiteral("Application minimized to tray. Click or double-click to restore."));
        QCOMPARE(f_->notifications.first().duration_ms, 2000);
        const QRect stored_on_hide = f_->stored(QStringLiteral("geometry")).toRect();
        QCOMPARE(stored_on_hide, window->geometry());

        // Context is the right click that asks for the menu, so it must not bring the window back.
        window->tray_icon_activated(QSystemTrayIcon::Context);
        QVERIFY(window->isHidden());
        window->tray_icon_activated(QSystemTrayIcon::Trigger);  // a single click brings it back
        QVERIFY(window->isVisible());
        window->hide();

        // Exit while hidden: the clean-up runs and stores no new geometry.
        window->move(300, 300);
        window->tray().actions().exit->trigger();
        QVERIFY(window->quitting());
        // The window now stands at (300, 300), so a second store would show up as a difference
        // from the position saved on hiding.
        QCOMPARE(f_->stored(QStringLiteral("geometry")).toRect(), stored_on_hide);
    }

    void without_a_tray_closing_ends_the_program()
    {
        // Must be set before the window is made. With no tray to hide in, the close is accepted
        // even though close_to_tray is on.
        f_->tray = false;
        const auto window = shown_window("close_to_tray=true\n");
        QVERIFY(window);
        QVERIFY(window->close());
        QVERIFY(f_->notifications.isEmpty());
        QVERIFY(f_->stored(QStringLiteral("close_to_tray")).toBool());  // the preference stays
    }

    void close_without_tray_option_ends_at_once()
    {
        const auto window = shown_window();
        QVERIFY(window);
        QVERIFY(window->close());
        QVERIFY(f_->interaction.questions.isEmpty());
        // A direct close stores the geometry as well, not only the way through the tray.
        QVERIFY(f_->stored(QStringLiteral("geometry")).isValid());
    }

    // The save on exit is skipped for 20 seconds after a successful quick save.
    void save_on_exit_data()
    {
        QTest::addColumn<bool>("quick_save");
        QTest::addColumn<double>("seconds_later");
        QTest::addColumn<bool>("saved_on_exit");
        QTest::newRow("no quick save") << false << 0.0 << true;
        // The limit is tried from both sides: at 20.0 the save on exit is still skipped, at 21.0
        // it runs.
        QTest::newRow("20 s after a quick save") << true << 20.0 << false;
        QTest::newRow("21 s after a quick save") << true << 21.0 << true;
    }

    void save_on_exit()
    {
        QFETCH(bool, quick_save);
        QFETCH(double, seconds_later);
        QFETCH(bool, saved_on_exit);
        const auto window = shown_window("auto_save_on_exit=true\n");
        QVERIFY(window);
        if (quick_save) {
            window->start_save(std::nullopt);
            // The save runs in the background. It has to be complete before the clocks move, or
            // the interval would not start at a finished save.
            QVERIFY(WindowFixture::finish(*window));
        }
        // Two clocks are at work. This one dates the backups, while the fixture's clock measures
        // the skip interval, so the 30 seconds here do not count towards the 20.
        f_->engine.clock_time = f_->engine.clock_time.addSecs(30);  // the exit's backup gets its own name
        f_->clock += seconds_later;
        QVERIFY(window->close());
        // After a quick save the folder holds that backup too, so the exit's backup is looked up
        // by its description and not by the number of files.
        const QStringList descriptions = [&] {
            QStringList list;
            for (const QString& backup : f_->backups())
                list << f_->description_of(backup);
            return list;
        }();
        QCOMPARE(descriptions.contains(QStringLiteral("Auto-Save on Exit")), saved_on_exit);
        // Each row expects exactly one of the two log lines: the skip notice or the start of the
        // silent backup.
        QCOMPARE(f_->log.lines().contains(
                     QStringLiteral("Auto-Save skipped: a Quick Save was performed less than 20 seconds ago.")),
                 !saved_on_exit);
        QCOMPARE(f_->log.lines().contains(QStringLiteral("Auto-Save on Exit enabled. Performing silent backup...")),
                 saved_on_exit);
        // The save's own messages go to standard output only.
        QVERIFY(f_->log.lines().filter(QStringLiteral("Auto-Save Log")).isEmpty());
    }

    void failed_quick_save_does_not_skip()
    {
        const auto window = shown_window("auto_save_on_exit=true\n");
        QVERIFY(window);
        f_->engine.shell.set_faults({true});  // the shell refuses access: the save fails
        window->start_save(std::nullopt);
        QVERIFY(WindowFixture::finish(*window));
        // Only a successful save records a time. Without one the skip rule has nothing to measure
        // from.
        QCOMPARE(window->last_manual_backup_time(), std::nullopt);
        // The shell must work again, or the save on exit would fail too and the count below would
        // prove nothing.
        f_->engine.shell.set_faults({});
        QVERIFY(window->close());
        // The single backup comes from the exit; the failed save left none.
        QCOMPARE(f_->backups().size(), 1);
    }

    // Ending the program while workers run: they complete first, nothing is
    // destroyed while it runs.
    void exit_while_workers_run_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("with the save on exit") << QByteArray("autohide_enabled=true\nauto_save_on_exit=true\n");
        QTest::newRow("without") << QByteArray("autohide_enabled=true\nauto_save_on_exit=false\n");
    }
    void exit_while_workers_run()
    {
        QFETCH(QByteArray, ini);
        // The only icon position in this backup, so finding the icon at (300, 300) afterwards
        // shows that the restore was applied.
        f_->engine.write_backup(QStringLiteral("1920x1080_20240101_080000.json"),
                                R"({"icons": {"Recycle Bin": [300, 300]}})");
        auto window = shown_window(ini);
        QVERIFY(window);
        f_->engine.clock_time = f_->engine.clock_time.addSecs(5);
        window->start_restore_specific(QStringLiteral("1920x1080_20240101_080000.json"));
        // Makes sure the exit really meets a running worker. A restore already finished here would
        // leave the case untested.
        QVERIFY(window->is_busy());
        window->exit_application();
        // Checked without any waiting: exit_application() may return only when the worker is
        // through.
        QCOMPARE(f_->position_of(QStringLiteral("Recycle Bin")), QPoint(300, 300));  // the restore finished
        // ... and the history says so: its line, its count, and no box while closing.
        QVERIFY2(!f_->log.lines().filter(QStringLiteral("✓ Restored")).isEmpty(), qPrintable(f_->log.lines().join(u'\n')));
        // Read through a separate QSettings on the same file, so the stored count is checked and
        // not a value held by the window.
        QSettings settings(f_->settings_path(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("stats/total_restores_performed")).toInt(), 1);
        QVERIFY(f_->interaction.messages.isEmpty());
        // The window goes first, so the check covers its whole teardown: redrawing must not stay
        // switched off in the shell.
        window.reset();
        QVERIFY(f_->engine.shell.redraw_enabled());
    }

    void console_is_closed_only_when_ours_alone_data()
    {
        QTest::addColumn<int>("processes");
        QTest::addColumn<bool>("posted");
        QTest::newRow("started from a terminal") << 2 << false;
        QTest::newRow("own console") << 1 << true;
    }

    void console_is_closed_only_when_ours_alone()
    {
        QFETCH(int, processes);
        QFETCH(bool, posted);
        const auto window = shown_window();
        QVERIFY(window);
        f_->engine.shell.set_console(0x7000, static_cast<std::uint32_t>(processes));
        // Drops what was recorded while the window started, so only calls made during the close
        // are counted.
        f_->engine.shell.clear_journal();
        QVERIFY(window->close());
        const auto journal = f_->engine.shell.journal();
        // Counting the entries catches a repeated post as well. With 1 process exactly one is
        // expected, with 2 none.
        QCOMPARE(std::count(journal.begin(), journal.end(), std::string("post 16")), posted ? 1 : 0);
    }

    void update_notification_click_opens_the_releases_page()
    {
        const auto window = f_->make_window();
        UrlCatcher catcher;
        // A reference, so the checks see addresses that arrive after this line.
        const QList<QUrl>& opened = catcher.opened;
        QDesktopServices::setUrlHandler(QStringLiteral("tavrino-test"), &catcher, "open");
        window->_on_tray_message_clicked();
        QVERIFY(opened.isEmpty());
        window->tray().mark_update_message();
        // Marking arms a single click: the one before it opened nothing, this one opens the page,
        // and the next opens nothing again. The list therefore ends with one address.
        window->_on_tray_message_clicked();
        window->_on_tray_message_clicked();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("tavrino-test://releases"))});
        // The registration points to the local catcher and would outlive it if it were not
        // removed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("tavrino-test"));
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
