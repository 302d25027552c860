// The window's answer to a change of the displays: the layout of the
// displays being left is kept, the layout saved for the new ones comes back
// (or is offered), and with the preference off nothing happens at all.
#include <QtTest>

#include "ui/display/display_change_monitor.h"
#include "core/display/display_configuration.h"
#include "core/display/layout_keeper.h"
#include "support/backup_files.h"
#include "core/backup/backup_names.h"
#include "support/window_fixture.h"
#include "ui/display/display_change_response.h"
#include "ui/preview/restore_preview_dialog.h"

using namespace tavrino;
using tavrino::test::WindowFixture;

namespace {

// Plays a change of monitors against a main window on a simulated desktop and checks what the
// window keeps, restores, offers or leaves alone. open() writes the preference and a backup for
// two screens, makes the window and, unless the mode is "off", waits until the keeper has read the
// current layout. dock() then swaps the displays, shifts the icons and reports the change, and
// settled() runs the event loop until the monitor announces the new configuration. The tests judge
// the result by icon positions, backup files, notifications and log lines, so open(), dock() and
// settled() have to come in that order.
const QString kFoundLater = QStringLiteral("2560x1440_20240130_120000.json");
const QString kLeftName = QStringLiteral("1920x1080_20240131_093005.json");  // the fixture's clock

// The document is put together by hand, so the backup exists without any save having run. The icon
// count is fixed at 3, and the icons passed in must be three entries to agree with it, as
// kDockedIcons is.
QByteArray backup_on(const DisplayRecord& displays, const QString& icons)
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["timestamp"] = "2024-01-30T12:00:00";
    document["icon_count"] = 3;
    document["display_metadata"] = displays.to_json();
    document["icons"] = nlohmann::ordered_json::parse(icons.toStdString());
    return QByteArray::fromStdString(document.dump(4));
}

// The second screen starts at x = 2560, where the first one ends. An icon at x = 2600 therefore
// lies 40 px inside the second screen, a place the single 1920 px screen does not have.
DisplayRecord two_screens()
{
    return DisplayRecord::of_screens({{QStringLiteral("Screen 1"), QRect(0, 0, 2560, 1440), 1.0},
                                      {QStringLiteral("Screen 2"), QRect(2560, 0, 1920, 1080), 1.0}},
                                     0);
}

const QString kDockedIcons = QStringLiteral(R"({"Recycle Bin": [2600, 40], "Documents": [300, 500], "Notes.txt": [900, 100]})");

// Matches the beginning of a line only, so a test can leave out a tail that varies. A result of 0
// is used as proof that something was not done, 1 that it was done without repetition.
int lines_starting(WindowFixture& fixture, const QString& start)
{
    int count = 0;
    for (const QString& line : fixture.log.lines())
        count += line.startsWith(start) ? 1 : 0;
    return count;
}

} // namespace

class TestDisplayChange : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;
    // Declared after the fixture, so that it is also destroyed before it if cleanup() has not run.
    std::unique_ptr<MainWindow> window_;

    void open(const char* mode)
    {
        f_ = std::make_unique<WindowFixture>();
        f_->write_settings(QByteArray("[General]\nrestore_on_display_change=") + mode + "\ncheck_updates_on_startup=false\n");
        f_->engine.write_backup(kFoundLater, backup_on(two_screens(), kDockedIcons));
        window_ = f_->make_window();
        // The layout of the single screen has to be known before dock() shifts the icons, or there
        // would be nothing to keep from before the change. With "off" the keeper reads nothing,
        // and this wait would run into its time limit.
        if (QByteArray(mode) != "off")
            QTRY_VERIFY(window_->display_change().keeper().known().has_value());
    }

    // The monitor is docked: Qt reports the screens, the shell has already
    // thrown the icons around by the time the change settles.
    void dock()
    {
        f_->engine.displays = two_screens();
        auto desktop = f_->engine.shell.desktop();
        for (auto& icon : desktop.icons)
            icon.x += 700;
        // desktop is a copy, so the shifted icons count only once they are handed back. This comes
        // before note_change(), because the shell is meant to have moved them by the time the
        // window reacts: Recycle Bin goes from x = 20 to 720.
        f_->engine.shell.set_desktop(desktop);
        window_->display_change().monitor().note_change();
    }

    // The spy records only what is emitted after its creation, so this must follow dock() before
    // anything else runs the event loop. It gives false if no configuration is announced within 2
    // seconds.
    bool settled()
    {
        QSignalSpy spy(&window_->display_change().monitor(), &DisplayChangeMonitor::configuration_changed);
        return spy.wait(2000);
    }

private slots:
    void cleanup()
    {
        // The window works on the fixture's engine, settings and log, so it has to go first.
        window_.reset();
        f_.reset();
    }

    void automatically_restores_the_layout_of_the_new_displays()
    {
        open("auto");
        dock();
        QVERIFY(settled());
        // The restore already holds the operation slot when the announcement has been handled;
        // nobody was asked.
        QVERIFY(window_->is_busy());
        QVERIFY(WindowFixture::finish(*window_));
        QCOMPARE(f_->position_of(QStringLiteral("Recycle Bin")), QPoint(2600, 40));
        QCOMPARE(f_->position_of(QStringLiteral("Notes.txt")), QPoint(900, 100));
        QVERIFY(f_->notifications[0].text.contains(kFoundLater));  // then the hidden window's "successful"

        // The layout of the single screen, as it was before the shell moved it.
        QVERIFY(f_->backups().contains(kLeftName));
        QCOMPARE(f_->description_of(kLeftName), QStringLiteral("Before Display Change"));
        const auto kept = nlohmann::ordered_json::parse(f_->engine.read_backup(kLeftName).toStdString());
        QCOMPARE(kept["display_metadata"]["primary_resolution"].get<std::string>(), std::string("1920x1080"));
        // Read before the shift: after dock() this icon stands at x = 116 + 700 = 816, so 816 here
        // would mean that the disturbed layout had been saved.
        QCOMPARE(kept["icons"]["Notes.txt"], nlohmann::ordered_json::parse("[116, 2]"));
        QCOMPARE(lines_starting(*f_, QStringLiteral("✓ Saved the layout of the displays being left as '%1'.").arg(kLeftName)), 1);
    }

    void ask_offers_the_layout_and_a_click_opens_its_preview()
    {
        open("ask");
        dock();
        QVERIFY(settled());
        QVERIFY(!window_->is_busy());
        QCOMPARE(f_->position_of(QStringLiteral("Recycle Bin")), QPoint(720, 2));  // nothing moved
        QCOMPARE(f_->notifications.size(), 1);
        QVERIFY(f_->notifications[0].text.contains(kFoundLater));
        QVERIFY(f_->backups().contains(kLeftName));
        // From now on the layout kept is the one of the new displays.
        LayoutKeeper& keeper = window_->display_change().keeper();
        // The keeper reads again in its own time after the change, hence the wait. Only the
        // display configurations are compared, not the icons.
        QTRY_VERIFY(display_configuration_of(keeper.known()->metadata) == display_configuration_of(two_screens()));

        bool previewed = false;
        // Stands in for the user at the preview. Accepting it is what starts the restore checked
        // below.
        f_->interaction.dialog_handler = [&previewed](QDialog& dialog) {
            previewed = qobject_cast<RestorePreviewDialog*>(&dialog) != nullptr;
            return int(QDialog::Accepted);
        };
        window_->_on_tray_message_clicked();
        QVERIFY(previewed);
        QCOMPARE(lines_starting(*f_, QStringLiteral("Starting restore from backup '%1'").arg(kFoundLater)), 1);
        QVERIFY(WindowFixture::finish(*window_));
        QCOMPARE(f_->position_of(QStringLiteral("Recycle Bin")), QPoint(2600, 40));

        // The offer answers one click only.
        window_->_on_tray_message_clicked();
        QVERIFY(!window_->is_busy());
    }

    void a_later_notification_replaces_the_offer()
    {
        open("ask");
        dock();
        QVERIFY(settled());
        window_->show_tray_message(QStringLiteral("Tavrino"), QStringLiteral("Save successful!"),
                                   QSystemTrayIcon::Information, 2000);
        window_->_on_tray_message_clicked();
        // A click belongs to the message shown last. Had the offer survived the save message, the
        // preview would have opened and left its title here.
        QVERIFY(f_->interaction.dialog_titles.isEmpty());
    }

    void off_does_nothing()
    {
        open("off");
        dock();
        // The monitor announces the change even with the preference off; it is the answer to it
        // that is missing.
        QVERIFY(settled());
        QVERIFY(!window_->is_busy());
        QVERIFY(f_->notifications.isEmpty());
        QCOMPARE(f_->backups(), QStringList{kFoundLater});
        QCOMPARE(lines_starting(*f_, QStringLiteral("ℹ Displays changed")), 0);
        QVERIFY(!window_->display_change().keeper().known());  // nothing read either
    }

    void a_burst_leads_to_one_action_and_a_change_undone_to_none()
    {
        open("ask");
        const DisplayRecord single = f_->engine.displays;
        QSignalSpy changed(&window_->display_change().monitor(), &DisplayChangeMonitor::configuration_changed);
        // The displays alternate between two screens and one, starting and ending with two, and
        // the report after the loop repeats two screens. Six reports in quick succession must give
        // a single announcement.
        for (int i = 0; i < 5; ++i) {
            f_->engine.displays = i % 2 == 0 ? two_screens() : single;
            window_->display_change().monitor().note_change();
        }
        f_->engine.displays = two_screens();
        window_->display_change().monitor().note_change();
        QTRY_COMPARE(changed.size(), 1);
        // QTRY_COMPARE returns at the first announcement, so a second one needs time to turn up
        // before the count is taken again. The wait proves something only while it is longer than
        // the settle time.
        QTest::qWait(100);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f_->notifications.size(), 1);

        // Undocked and docked again within the settle time: nothing to do.
        f_->engine.displays = single;
        window_->display_change().monitor().note_change();
        f_->engine.displays = two_screens();
        window_->display_change().monitor().note_change();
        QTest::qWait(150);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(lines_starting(*f_, QStringLiteral("ℹ Displays changed")), 1);
    }

    void no_matching_backup_is_said_once()
    {
        open("auto");
        // The only backup in the store belongs to the two screens, so nothing fits 1280x1024 and
        // even "auto" has nothing to restore.
        f_->engine.displays = test::metadata_for_resolution(1280, 1024);
        window_->display_change().monitor().note_change();
        QVERIFY(settled());
        QVERIFY(!window_->is_busy());
        QCOMPARE(lines_starting(*f_, QStringLiteral("ℹ No backup was saved on these displays")), 1);
        QVERIFY(f_->notifications.isEmpty());
    }

    void never_while_busy_or_hidden_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("an operation runs") << false;
        QTest::newRow("icons hidden") << true;
    }

    void never_while_busy_or_hidden()
    {
        QFETCH(bool, hidden);
        open("auto");
        if (hidden) {
            window_->hide_desktop_icons();
            QVERIFY(!f_->icons_visible());
            dock();
            QVERIFY(settled());
        } else {
            // The slot holds a save whose completion is still queued.
            window_->start_save();
            // wait() blocks without running the event loop, so the thread is over while its
            // completion is still queued and the window still counts as busy.
            window_->worker()->wait();
            dock();
            QVERIFY(window_->is_busy());
            // settled() cannot be used here: its event loop would deliver the completion of the
            // save and free the slot before the change is looked at.
            window_->display_change().monitor().settle_now();
        }
        const int restores = lines_starting(*f_, QStringLiteral("Starting restore"));
        QCOMPARE(restores, 0);
        // The two cases are refused with different warnings: with hidden icons a layout was found
        // and is named, while a busy window does not act on the change at all.
        QCOMPARE(lines_starting(*f_, hidden ? QStringLiteral("⚠ Layout '") : QStringLiteral("⚠ Display change not acted on")), 1);
        if (hidden)
            QVERIFY(f_->backups().contains(kLeftName));  // the layout left is kept all the same
        else
            QVERIFY(WindowFixture::finish(*window_));
    }

    void the_layout_left_is_kept_only_when_new()
    {
        open("ask");
        // The newest backup of the single screen already holds the desktop as it is.
        QVERIFY(window_->manager().save([](const QString&) {}, {}, {}, 0, f_->engine.displays));
        const QStringList before = f_->backups();
        dock();
        QVERIFY(settled());
        QCOMPARE(f_->backups(), before);
        QCOMPARE(lines_starting(*f_, QStringLiteral("✓ Saved the layout of the displays being left")), 0);
    }

    void reads_stop_while_a_change_settles()
    {
        open("ask");
        LayoutKeeper& keeper = window_->display_change().keeper();
        const QPoint known = keeper.known()->icons.value(QStringLiteral("Documents")).value();
        window_->display_change().monitor().note_change();  // the change starts
        // Held from the moment the change is reported, not only once it settles, since the shell
        // may move icons in between.
        QVERIFY(keeper.held());
        auto desktop = f_->engine.shell.desktop();
        desktop.icons[1].x = 1500;
        f_->engine.shell.set_desktop(desktop);
        keeper.refresh();
        // Gives a read that was started in spite of the hold the time to finish and show x = 1500.
        QTest::qWait(50);
        QCOMPARE(keeper.known()->icons.value(QStringLiteral("Documents")).value(), known);
    }

    void the_preference_is_a_settings_entry()
    {
        open("off");
        QVERIFY(window_->preferences().actions().display_change_actions.at(QStringLiteral("off"))->isChecked());
        window_->preferences().actions().display_change_actions.at(QStringLiteral("auto"))->trigger();
        QCOMPARE(f_->stored(QStringLiteral("restore_on_display_change")).toString(), QStringLiteral("auto"));
        QVERIFY(window_->preferences().actions().display_change_actions.at(QStringLiteral("auto"))->isChecked());
        QVERIFY(!window_->preferences().actions().display_change_actions.at(QStringLiteral("off"))->isChecked());
        // Switching away from "off" takes effect in the running window, without making a new one.
        QTRY_VERIFY(window_->display_change().keeper().known().has_value());  // reading starts at once
        window_->preferences().actions().display_change_actions.at(QStringLiteral("off"))->trigger();
        QCOMPARE(f_->stored(QStringLiteral("restore_on_display_change")).toString(), QStringLiteral("off"));
    }

    void a_refresh_asked_for_during_a_read_follows_it()
    {
        open("ask");
        LayoutKeeper& keeper = window_->display_change().keeper();
        keeper.refresh();
        QVERIFY(keeper.reading());
        auto desktop = f_->engine.shell.desktop();
        desktop.icons[2].y = 777;
        f_->engine.shell.set_desktop(desktop);
        keeper.refresh();  // while the first read runs
        // The first read may have seen y = 2 or y = 777, depending on how far it had come. Only a
        // second read after it makes 777 certain, so the request made meanwhile must not be lost.
        QTRY_COMPARE(keeper.known()->icons.value(QStringLiteral("Notes.txt")).value(), QPoint(116, 777));
        QTRY_VERIFY(!keeper.reading());
    }
};

QTEST_MAIN(TestDisplayChange)
#include "tst_display_change.moc"
