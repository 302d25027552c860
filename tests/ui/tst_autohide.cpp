// Auto-hide driven tick by tick: the countdown, its status row and tooltip,
// the notifications before the end, the backup and the hide.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "support/window_fixture.h"
#include "ui/autohide/autohide.h"
#include "ui/autohide/autohide_icons.h"

using namespace tavrino;
using tavrino::test::WindowFixture;

// Most tests move the countdown by hand: tick() takes one second off, and on_timeout() is called
// directly instead of waiting for the timer of the whole interval. The window is a local of the
// test function, so it is gone before cleanup() destroys the fixture it points into, also when a
// failed check returns early.
class TestAutoHide : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;

    // QSettings keeps keys without a group under [General] in an INI file, so the callers' lines
    // are read as top-level keys. Each line passed in needs its own "\n", because callers join
    // several of them.
    std::unique_ptr<MainWindow> window_with(const QByteArray& ini)
    {
        f_->write_settings("[General]\n" + ini);
        return f_->make_window();
    }

    QStringList notification_texts() const
    {
        QStringList texts;
        for (const auto& notification : f_->notifications)
            texts << notification.text;
        return texts;
    }

    // Does not return to the event loop between ticks, so the window's own tick timer cannot add
    // to the count meanwhile.
    static void tick(MainWindow& window, int times)
    {
        for (int i = 0; i < times; ++i)
            window.autohide().tick();
    }

private slots:
    // QtTest calls this before every data row too, not just once per function, so each row starts
    // with an empty directory, no notifications and the default clock.
    void init() { f_ = std::make_unique<WindowFixture>(); }
    void cleanup() { f_.reset(); }

    // A part that is zero is left out of the duration, while the countdown keeps both parts and
    // pads the seconds to two digits: 7 gives "7 second(s)" but "0:07".
    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("seconds") << 45 << "45 second(s)" << "0:45";
        QTest::newRow("minutes") << 120 << "2 minute(s)" << "2:00";
        QTest::newRow("both") << 95 << "1 minute(s) 35 second(s)" << "1:35";
        QTest::newRow("short") << 7 << "7 second(s)" << "0:07";
        // 3659 = 60 * 60 + 59: the minutes run on past 59 and do not turn into an hour.
        QTest::newRow("long") << 3659 << "60 minute(s) 59 second(s)" << "60:59";
    }

    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(QString, duration);
        QFETCH(QString, countdown);
        QCOMPARE(format_duration(seconds), duration);
        QCOMPARE(countdown_text(seconds), countdown);
    }

    // Numbers out of range move to the nearest limit, but text that is no number falls back to the
    // default of 300 and not to the lower limit. That limit is 1 here, below the 10 seconds which
    // the custom dialog enforces.
    void stored_interval_is_clamped_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << QByteArray("0") << 1;
        QTest::newRow("negative") << QByteArray("-30") << 1;
        // Larger than a 32-bit int can hold: reading it as an int would fail and lose the fact
        // that it was merely too big.
        QTest::newRow("huge") << QByteArray("99999999999") << AUTOHIDE_MAX_SECONDS;
        QTest::newRow("text") << QByteArray("soon") << 300;
        QTest::newRow("normal") << QByteArray("90") << 90;
    }

    void stored_interval_is_clamped()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, seconds);
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=" + stored + "\n");
        QCOMPARE(window->autohide().total_seconds(), seconds);
        QVERIFY(window->autohide().timer()->isActive());
        // The product is taken in 64 bits, so it cannot wrap around and agree with an interval
        // that wrapped in the same way.
        QCOMPARE(qint64(window->autohide().timer()->interval()), qint64(seconds) * 1000);
    }

    // Notifications come when the remaining time reaches 1:00 and 10 s, never
    // for a threshold equal to the whole interval.
    void thresholds_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<int>>("announced_after");  // ticks after which a notification appears
        QTest::addColumn<QStringList>("texts");
        // The countdown starts at 1:00, so that threshold is not announced; 60 - 50 leaves the 10
        // s one.
        QTest::newRow("60 s") << 60 << QList<int>{50} << QStringList{"Desktop icons will be hidden in 10s."};
        // 90 - 30 = 60 and 90 - 80 = 10, so both thresholds are crossed. The first text is written
        // as minutes and seconds, the second as plain seconds.
        QTest::newRow("90 s") << 90 << QList<int>{30, 80}
                              << QStringList{"Desktop icons will be hidden in 1:00.",
                                             "Desktop icons will be hidden in 10s."};
        QTest::newRow("10 s") << 10 << QList<int>{} << QStringList{};
    }

    void thresholds()
    {
        QFETCH(int, interval);
        QFETCH(QList<int>, announced_after);
        QFETCH(QStringList, texts);
        const auto window = window_with(QStringLiteral("autohide_enabled=true\nautohide_seconds=%1\n").arg(interval).toUtf8());
        QList<int> seen;
        // Counts from 1, so that `seen` holds the number of ticks already done when a notification
        // came.
        for (int i = 1; i <= interval; ++i) {
            // The fixture's notify callback appends to the list directly, so comparing sizes
            // around one tick shows which tick caused the notification.
            const qsizetype before = f_->notifications.size();
            window->autohide().tick();
            if (f_->notifications.size() > before)
                seen << i;
        }
        QCOMPARE(seen, announced_after);
        QCOMPARE(notification_texts(), texts);
        for (const auto& notification : f_->notifications) {
            QCOMPARE(notification.title, QStringLiteral("Auto-Hide"));
            QCOMPARE(notification.duration_ms, 4000);
        }
    }

    void no_notifications_when_switched_off_or_hidden_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("hide_first");
        QTest::newRow("notify off") << QByteArray("autohide_notify_enabled=false\n") << false;
        QTest::newRow("icons hidden") << QByteArray() << true;
    }

    void no_notifications_when_switched_off_or_hidden()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, hide_first);
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=30\n" + ini);
        if (hide_first) {
            // 0 is SW_HIDE. The icons are hidden through the shell, not through the window, so the
            // window gets no call that would stop the countdown; start() then begins one with the
            // icons already hidden.
            f_->engine.shell.show_window(f_->engine.shell.desktop_view_handle(), 0);
            window->autohide().start();
        }
        // Passes the 10 s threshold at tick 20, where a notification would otherwise appear.
        tick(*window, 30);
        QVERIFY(f_->notifications.isEmpty());
    }

    // The icons were just arranged by a restore or a scramble: the countdown
    // starts again from the whole interval; a save leaves it running.
    void an_arranging_operation_restarts_the_countdown_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("remaining");
        QTest::newRow("restore") << "restore" << 120;
        QTest::newRow("scramble") << "scramble" << 120;
        // 120 - 10 ticks: the count made before the operation is kept.
        QTest::newRow("save") << "save" << 110;
    }

    void an_arranging_operation_restarts_the_countdown()
    {
        QFETCH(QString, mode);
        QFETCH(int, remaining);
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=120\n");
        // Gives the restore row a backup to work on. The other rows do the same, so that all of
        // them start from one state.
        window->start_save(QStringLiteral("first"));
        QVERIFY(WindowFixture::finish(*window));
        window->autohide().tick_timer()->stop();  // the ticks are this test's alone
        tick(*window, 10);
        QCOMPARE(window->autohide().remaining_seconds(), 110);
        f_->engine.clock_time = f_->engine.clock_time.addSecs(60);  // the next backup gets a name of its own
        f_->interaction.answers.push_back(true);
        // finish() checks only that the signal arrives. This spy, made before the start, keeps the
        // arguments and shows that the operation completed exactly once.
        QSignalSpy completed(window.get(), &MainWindow::operation_completed);
        if (mode == QLatin1String("restore"))
            window->start_restore_specific(f_->backups().first());
        else if (mode == QLatin1String("scramble"))
            window->start_scramble();
        else
            window->start_save(QStringLiteral("second"));
        QVERIFY(WindowFixture::finish(*window));
        QCOMPARE(completed.count(), 1);
        QVERIFY(completed.first().at(1).toBool());
        QCOMPARE(window->autohide().remaining_seconds(), remaining);
    }

    void status_row_and_tooltip_follow_the_countdown()
    {
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=300\n");
        // isHidden() asks about the widget's own state. isVisible() would also need every parent
        // to be shown, and the fixture never shows the window.
        QVERIFY(!window->autohide().status_frame()->isHidden());
        QCOMPARE(window->autohide().status_label()->text(), QStringLiteral("⏱ Auto-Hide in 5:00"));
        QCOMPARE(window->tray().icon()->toolTip(), QStringLiteral("Tavrino\nAuto-Hide in 5:00"));
        tick(*window, 1);
        QCOMPARE(window->autohide().status_label()->text(), QStringLiteral("⏱ Auto-Hide in 4:59"));
        QCOMPARE(window->autohide().status_bar()->maximum(), 300);
        // The bar holds the remaining seconds, not the elapsed ones, so it runs from 300 down.
        QCOMPARE(window->autohide().status_bar()->value(), 299);
        QCOMPARE(window->tray().icon()->toolTip(), QStringLiteral("Tavrino\nAuto-Hide in 4:59"));

        window->hide_desktop_icons();  // the program hides them: armed
        // Armed means that the setting stays on while no timer runs. The label then names the
        // whole interval, 300 s as 5 minutes, instead of the remaining time.
        QVERIFY(!window->autohide().timer()->isActive());
        QCOMPARE(window->autohide().status_label()->text(), QStringLiteral("⏱ Auto-Hide armed (5 minute(s))"));
        QVERIFY(window->autohide().status_bar()->isHidden());
        QCOMPARE(window->tray().icon()->toolTip(), QStringLiteral("Tavrino\nDesktop icons are hidden"));

        window->show_desktop_icons();  // shown again: from the full interval
        // 300 and not 299: the tick made before hiding is forgotten.
        QCOMPARE(window->autohide().remaining_seconds(), 300);
        QVERIFY(window->autohide().timer()->isActive());

        // The button switches the setting itself off and does not just end this countdown, so the
        // preferences, the tray menu, the status row, the tooltip and the stored value all have to
        // follow.
        window->autohide().stop_button()->click();
        QVERIFY(!window->preferences().actions().action_autohide_enabled->isChecked());
        QVERIFY(!window->tray().actions().autohide->isChecked());
        QVERIFY(window->autohide().status_frame()->isHidden());
        QCOMPARE(window->tray().icon()->toolTip(), QStringLiteral("Tavrino"));
        QVERIFY(!window->autohide().timer()->isActive());
        // The file said true at the start, so false here shows that the click reached the
        // settings.
        QCOMPARE(f_->stored(QStringLiteral("autohide_enabled")).toBool(), false);
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Auto-Hide disabled."));
    }

    // The opposite order to hiding while auto-hide is on, which stops the timer: here the icons
    // are hidden first, and switching on starts the timer all the same. The tooltip goes on saying
    // that the icons are hidden and shows no countdown.
    void switching_on_while_hidden_still_counts()
    {
        const auto window = window_with("autohide_seconds=30\n");
        window->hide_desktop_icons();
        // Triggered in the tray menu but checked in the preferences: the two actions must stay in
        // step.
        window->tray().actions().autohide->trigger();
        QVERIFY(window->preferences().actions().action_autohide_enabled->isChecked());
        QVERIFY(window->autohide().timer()->isActive());
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Auto-Hide enabled: icons will be hidden after 30 second(s)."));
        QCOMPARE(window->tray().icon()->toolTip(), QStringLiteral("Tavrino\nDesktop icons are hidden"));
    }

    // The whole countdown: backup "Auto-Hide Backup", then the icons hidden.
    void countdown_ends_with_backup_and_hide()
    {
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=30\n");
        tick(*window, 30);
        window->autohide().on_timeout();
        QVERIFY(window->autohide().backup_worker());
        QVERIFY(!window->is_busy());  // not the operation slot
        // Runs the event loop until the worker is gone. The icons are checked straight after, so
        // they must be hidden by the time the worker pointer is cleared.
        QTRY_VERIFY_WITH_TIMEOUT(!window->autohide().backup_worker(), 30000);
        QVERIFY(!f_->icons_visible());
        QCOMPARE(f_->backups().size(), 1);
        QCOMPARE(f_->description_of(f_->backups().first()), QStringLiteral("Auto-Hide Backup"));
        // An automatic backup counts neither as a save in the statistics nor as the last manual
        // backup. A key that was never written reads as 0 too.
        QCOMPARE(f_->stored(QStringLiteral("stats/total_saves_performed")).toInt(), 0);
        QCOMPARE(window->last_manual_backup_time(), std::nullopt);
        QVERIFY(f_->log.lines().contains(QStringLiteral("Auto-Hide: creating backup before hiding icons...")));
        QVERIFY(!f_->log.lines().filter(QRegularExpression(QStringLiteral("^  ✓ Saved 3 icon"))).isEmpty());
        QCOMPARE(f_->log.lines().filter(QStringLiteral("Auto-Hide: hiding desktop icons now.")).size(), 1);
        QCOMPARE(window->autohide().status_label()->text(), QStringLiteral("⏱ Auto-Hide armed (30 second(s))"));
        // Starting from 30 s the countdown never passes 1:00, so the 10 s notification at tick 20
        // stands alone.
        QCOMPARE(notification_texts(), QStringList{"Desktop icons will be hidden in 10s."});
    }

    void countdown_without_backup_hides_at_once()
    {
        const auto window = window_with("autohide_enabled=true\nautohide_backup_before_hide=false\n");
        // Without a backup there is no worker to wait for: the icons must be hidden when this call
        // returns, so the checks follow without running the event loop.
        window->autohide().on_timeout();
        QVERIFY(!window->autohide().backup_worker());
        QVERIFY(!f_->icons_visible());
        QVERIFY(f_->backups().isEmpty());
    }

    // Two saves in one second would share a file name: the pre-hide backup
    // waits for a running scramble, whose safety backup therefore survives.
    void backup_waits_for_the_operation_slot()
    {
        const auto window = window_with("autohide_enabled=true\nautohide_seconds=30\n");
        f_->interaction.answers.push_back(true);
        window->start_scramble();
        QVERIFY(window->is_busy());
        window->autohide().on_timeout();
        QVERIFY(!window->autohide().backup_worker());
        // The time-out is remembered instead of lost: pending stands for a backup that is due but
        // has no worker yet.
        QVERIFY(window->autohide().backup_pending());
        QVERIFY(WindowFixture::finish(*window));
        // Both conditions are needed. While the backup is only pending there is no worker either,
        // so testing the worker alone could succeed before the backup had begun.
        QTRY_VERIFY_WITH_TIMEOUT(!window->autohide().backup_worker() && !window->autohide().backup_pending(), 30000);
        QVERIFY(!f_->icons_visible());
        const QStringList backups = f_->backups();
        QVERIFY(!backups.isEmpty());
        // The engine clock stands still in this test, so both saves fall into the same second. The
        // first file by name must still hold the scramble's description.
        QCOMPARE(f_->description_of(backups.first()), QStringLiteral("Backup before Scramble"));
    }

    void interval_presets_and_custom_marks()
    {
        const auto window = window_with("autohide_enabled=true\n");
        // 95 s matches no preset, so the mark moves to the custom entry, whose text then carries
        // the interval.
        window->autohide().set_seconds(95);
        QVERIFY(window->preferences().actions().action_autohide_custom->isChecked());
        QCOMPARE(window->preferences().actions().action_autohide_custom->text(), QStringLiteral("Custom (1 minute(s) 35 second(s))"));
        for (const auto& [seconds, action] : window->preferences().actions().autohide_time_actions)
            QVERIFY(!action->isChecked());
        QCOMPARE(window->autohide().remaining_seconds(), 95);  // restarted with the new interval
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Auto-Hide interval set to 1 minute(s) 35 second(s)."));
        // Choosing a preset has to undo the custom state completely: the mark goes and the text
        // returns to its plain form.
        window->preferences().actions().autohide_time_actions.at(600)->trigger();
        QCOMPARE(window->preferences().actions().action_autohide_custom->text(), QStringLiteral("Custom..."));
        QVERIFY(!window->preferences().actions().action_autohide_custom->isChecked());
        QVERIFY(window->preferences().actions().autohide_time_actions.at(600)->isChecked());
        QCOMPARE(f_->stored(QStringLiteral("autohide_seconds")).toInt(), 600);
    }

    // `stored` is the interval in effect afterwards. Entries below 10 s are raised to 10, and 60
    // min 59 s gives 3659. The cancelled row enters 7:00, which would be 420, but must stay at the
    // default of 300.
    void custom_dialog_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("stored");
        QTest::newRow("nothing") << 0 << 0 << true << 10;
        QTest::newRow("nine seconds") << 0 << 9 << true << 10;
        QTest::newRow("longest") << 60 << 59 << true << 3659;
        QTest::newRow("95 s") << 1 << 35 << true << 95;
        QTest::newRow("cancelled") << 7 << 0 << false << 300;
    }

    void custom_dialog()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(bool, accept);
        QFETCH(int, stored);
        const auto window = f_->make_window();
        // -1 cannot be confused with the expected 5, so the later check also shows that the
        // handler ran.
        int initial_minutes = -1;
        f_->interaction.dialog_handler = [&](QDialog& dialog) {
            // The spin boxes are found by object name; findChild() returns null if the dialog
            // names them differently.
            auto* minute_box = dialog.findChild<QSpinBox*>(QStringLiteral("minutes"));
            auto* second_box = dialog.findChild<QSpinBox*>(QStringLiteral("seconds"));
            initial_minutes = minute_box->value();
            // QSpinBox::setValue() limits the value to the box's range, so the "longest" row also
            // needs ranges that reach 60 and 59.
            minute_box->setValue(minutes);
            second_box->setValue(seconds);
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        window->preferences().actions().action_autohide_custom->trigger();
        QCOMPARE(f_->interaction.dialog_titles, QStringList{"Custom Auto-Hide Interval"});
        // The dialog opens with the current interval: 300 / 60 = 5 minutes.
        QCOMPARE(initial_minutes, 5);
        // Cancelling writes nothing, so the key is still missing and reads as 0, although the
        // interval in effect is 300.
        QCOMPARE(f_->stored(QStringLiteral("autohide_seconds")).toInt(), accept ? stored : 0);
        // A cancelled dialog leaves the marks as they were.
        QCOMPARE(window->preferences().actions().autohide_time_actions.at(300)->isChecked(), stored == 300);
        // Of these rows only the cancelled one ends at 300, a preset; 10, 95 and 3659 all belong
        // to the custom entry.
        QCOMPARE(window->preferences().actions().action_autohide_custom->isChecked(), stored != 300);
    }

    void stop_icon_geometry()
    {
        const QImage image = make_stop_icon(18).pixmap(18, 18).toImage();
        QCOMPARE(image.size(), QSize(18, 18));
        QCOMPARE(image.pixelColor(9, 9), QColor(QStringLiteral("#CC0000")));  // the square
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);                          // outside the ring
        QCOMPARE(image.pixelColor(4, 9).alpha(), 0);                          // between ring and square
        // Only a lower bound for the opacity, because a curved edge may cover a pixel in part.
        QVERIFY(image.pixelColor(1, 9).alpha() > 100);                        // the ring's left edge
        const QImage white = make_stop_icon(18, QColor(Qt::white)).pixmap(18, 18).toImage();
        // The colour argument replaces the default red of the square.
        QCOMPARE(white.pixelColor(9, 9), QColor(Qt::white));
    }
};

// Supplies main() with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestAutoHide)
#include "tst_autohide.moc"
