// The Settings menu: check marks loaded from settings.ini, each toggle writing
// exactly its key, the retention and theme submenus, and the geometry.
#include <QApplication>
#include <QMenu>
#include <QActionGroup>
#include <QtTest>

#include "support/window_fixture.h"
#include "ui/common/theme.h"

using namespace tavrino;
using tavrino::test::WindowFixture;

namespace {

// The keys and values of settings.ini, read back as a map.
QMap<QString, QString> ini_values(const QString& path)
{
    // A key in the [General] section comes back from allKeys() without a prefix, and toString()
    // turns a stored boolean into "true" or "false", so the result can be compared with plain
    // strings.
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

} // namespace

// Each test works on a window built over its own WindowFixture, and reads the effect from three
// sides: the menu actions, the settings file and the log. The application's palette is outside the
// fixture, so the tests that change the theme put it back themselves.
class TestPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;

private slots:
    // Qt Test calls this before each test function and again before each data row, so a settings
    // file written by one row cannot reach the next.
    void init() { f_ = std::make_unique<WindowFixture>(); }
    // The windows are locals of the test functions and are gone by now, so the fixture they were
    // built from outlives them.
    void cleanup() { f_.reset(); }

    void fresh_settings_give_the_defaults()
    {
        // No settings were written beforehand, so what the checks below see are the built-in
        // defaults.
        const auto window = f_->make_window();
        QVERIFY(!window->preferences().actions().action_auto_save->isChecked());
        QVERIFY(!window->preferences().actions().action_auto_restore->isChecked());
        // On by default, like the backup and notify entries below; that is why their rows in
        // each_toggle_writes_its_key_data() expect "false" after one click.
        QVERIFY(window->preferences().actions().action_check_updates_on_startup->isChecked());
        QVERIFY(!window->preferences().actions().action_adaptive_scaling->isChecked());
        QVERIFY(!window->preferences().actions().action_start_minimized->isChecked());
        QVERIFY(!window->preferences().actions().action_close_to_tray->isChecked());
        QVERIFY(!window->preferences().actions().action_autohide_enabled->isChecked());
        // Auto-hide has an entry in the tray menu as well, and both must show the same state.
        QVERIFY(!window->tray().actions().autohide->isChecked());
        QVERIFY(window->preferences().actions().action_autohide_backup->isChecked());
        QVERIFY(window->preferences().actions().action_autohide_notify->isChecked());
        // The limit is the key of the map: the entry for 0 must be checked and the one for 10 must
        // not.
        for (const auto& [limit, action] : window->preferences().actions().cleanup_actions)
            QCOMPARE(action->isChecked(), limit == 0);
        for (const auto& [mode, action] : window->preferences().actions().theme_actions)
            QCOMPARE(action->isChecked(), mode == QLatin1String("system"));
        for (const auto& [seconds, action] : window->preferences().actions().autohide_time_actions)
            QCOMPARE(action->isChecked(), seconds == 300);
        // The custom entry is a separate action outside the map of fixed times, so the loop above
        // does not reach it.
        QVERIFY(!window->preferences().actions().action_autohide_custom->isChecked());
        QCOMPARE(window->geometry(), QRect(100, 100, 800, 650));
        QVERIFY(!QFile::exists(f_->settings_path()));  // loading wrote nothing
    }

    // Each row is one click from the default state, so an on/off value is the opposite of its
    // default. The texts must match the menu entries character for character, because the test
    // finds the action by its text.
    void each_toggle_writes_its_key_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("auto save") << "Auto-Save on Exit" << "auto_save_on_exit" << "true";
        QTest::newRow("auto restore") << "Auto-Restore on Startup" << "auto_restore_on_startup" << "true";
        QTest::newRow("updates") << "Check for Updates on Startup" << "check_updates_on_startup" << "false";
        QTest::newRow("scaling") << "Enable Adaptive Scaling on Restore" << "adaptive_scaling_enabled" << "true";
        QTest::newRow("minimized") << "Start Minimized to Tray" << "start_minimized" << "true";
        QTest::newRow("close to tray") << "Minimize to Tray on Close ('X' button)" << "close_to_tray" << "true";
        QTest::newRow("backup before hide") << "Backup Before Auto-Hide" << "autohide_backup_before_hide" << "false";
        QTest::newRow("notify") << "Notify Before Hiding (1 min / 10 s)" << "autohide_notify_enabled" << "false";
        QTest::newRow("auto-hide") << "Enable Auto-Hide Timer" << "autohide_enabled" << "true";
        QTest::newRow("keep 10") << "Keep Last 10" << "cleanup_limit" << "10";
        // The menu speaks of minutes but the key holds seconds: 2 x 60 = 120.
        QTest::newRow("2 minutes") << "2 minutes" << "autohide_seconds" << "120";
        QTest::newRow("dark") << "Dark" << "theme_mode" << "dark";
    }

    void each_toggle_writes_its_key()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The "dark" row changes the palette of the whole application, so it is kept here, before
        // a window exists, and set again at the end.
        const QPalette before = qApp->palette();
        const auto window = f_->make_window();
        QAction* found = nullptr;
        // findChildren() searches the whole object tree, so submenus such as the theme choices are
        // covered too. The tray's context menu is passed over, so that an entry there with the
        // same text is not taken for the one in the Settings menu.
        for (QMenu* menu : window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text() == entry && menu != window->tray().icon()->contextMenu())
                    found = action;
        QVERIFY2(found, qPrintable(entry));
        // trigger() acts like a click: a checkable action changes its state and sends its signals,
        // which setChecked() alone would not do in full.
        found->trigger();
        // QSettings may hold changes back for a while; sync() brings them to the file before it is
        // read.
        window->settings().sync();
        // The whole map is compared, not just the one key, so a toggle that also wrote some other
        // setting would fail here.
        QCOMPARE(ini_values(f_->settings_path()), (QMap<QString, QString>{{key, value}}));
        qApp->setPalette(before);
    }

    void cleanup_limit_by_hand_checks_nothing()
    {
        // 7 is a limit the menu does not offer. No entry may be checked for it, not even the one
        // for 0, yet the saves below must still respect it.
        f_->write_settings("[General]\ncleanup_limit=7\n");
        const auto window = f_->make_window();
        for (const auto& [limit, action] : window->preferences().actions().cleanup_actions)
            QVERIFY(!action->isChecked());
        // Nine saves against a limit of 7: the last two each go over it, and seven backups must
        // remain.
        for (int i = 0; i < 9; ++i) {
            // The engine's clock is moved by hand, so the nine saves have nine different times.
            // Backup names carry the time down to the second, as the names in the next test show,
            // and saves within one second could not be told apart by it.
            f_->engine.clock_time = f_->engine.clock_time.addSecs(1);
            window->start_save(std::nullopt);
            QVERIFY(WindowFixture::finish(*window));
        }
        QCOMPARE(f_->backups().size(), 7);
    }

    void choosing_a_limit_logs_and_deletes_nothing()
    {
        // arg(i, 2, 10, '0') pads the day to two digits, so the names run from 20240101 to
        // 20240112. Twelve backups are two more than the limit chosen below.
        for (int i = 1; i <= 12; ++i)
            f_->engine.write_backup(QStringLiteral("1920x1080_202401%1_080000.json").arg(i, 2, 10, QLatin1Char('0')),
                                    "{}");
        const auto window = f_->make_window();
        window->preferences().actions().cleanup_actions.at(10)->trigger();
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Automatic cleanup limit set to: 10 backup(s) (0 = Disabled)."));
        for (const auto& [limit, action] : window->preferences().actions().cleanup_actions)
            QCOMPARE(action->isChecked(), limit == 10);
        // Still twelve, although the limit is now 10: choosing a limit deletes nothing by itself.
        // In the test above the surplus goes while saves are made.
        QCOMPARE(f_->backups().size(), 12);
        window->preferences().actions().cleanup_actions.at(10)->trigger();  // again: stays checked, logs again
        QVERIFY(window->preferences().actions().cleanup_actions.at(10)->isChecked());
        // filter() keeps the lines that contain the text, so this counts one log line for each of
        // the two clicks.
        QCOMPARE(f_->log.lines().filter(QStringLiteral("Automatic cleanup limit")).size(), 2);
    }

    void theme_changes_at_once()
    {
        // The theme is applied to the application, not to the window, so the palette has to be
        // restored for the tests that follow.
        const QPalette before = qApp->palette();
        const auto window = f_->make_window();
        window->preferences().actions().theme_actions.at(QStringLiteral("dark"))->trigger();
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor(43, 43, 43));
        QCOMPARE(qApp->palette().color(QPalette::Base), QColor(30, 30, 30));
        QCOMPARE(f_->log.lines().last(), QStringLiteral("Theme changed to: Dark"));
        QCOMPARE(f_->stored(QStringLiteral("theme_mode")).toString(), QStringLiteral("dark"));
        window->preferences().actions().theme_actions.at(QStringLiteral("light"))->trigger();
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor(240, 240, 240));
        window->preferences().actions().theme_actions.at(QStringLiteral("system"))->trigger();  // only at the next start
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor(240, 240, 240));
        QVERIFY(window->preferences().actions().theme_actions.at(QStringLiteral("system"))->isChecked());
        QVERIFY(!window->preferences().actions().theme_actions.at(QStringLiteral("light"))->isChecked());
        qApp->setPalette(before);
    }

    // One of several (theme, interval, limit, display change): radio items.
    void choices_are_radio_items()
    {
        const auto window = f_->make_window();
        const PreferenceActions& a = window->preferences().actions();
        // Takes the group of the first action and checks that it is exclusive and holds the
        // expected actions and no others. `extra` is an action that belongs to the choice but is
        // not in the map; null means there is none.
        const auto one_group = [](const auto& actions, QAction* extra) {
            QActionGroup* group = actions.begin()->second->actionGroup();
            // An action outside a group returns null here, which has to be caught before
            // isExclusive() is called on it.
            if (!group || !group->isExclusive())
                return false;
            QList<QAction*> expected;
            for (const auto& entry : actions)
                expected << entry.second;
            if (extra)
                expected << extra;
            // Both halves are needed: equal sizes rule out a stranger in the group, and the
            // membership test rules out an expected action that is missing from it.
            return group->actions().size() == expected.size()
                   && std::all_of(expected.begin(), expected.end(), [&](QAction* action) { return action->actionGroup() == group; });
        };
        QVERIFY(one_group(a.theme_actions, nullptr));
        QVERIFY(one_group(a.cleanup_actions, nullptr));
        QVERIFY(one_group(a.display_change_actions, nullptr));
        // The custom time shares the group with the fixed ones, so choosing it clears the check
        // mark of a fixed time and the other way round.
        QVERIFY(one_group(a.autohide_time_actions, a.action_autohide_custom));
        QVERIFY(!a.action_auto_save->actionGroup());  // on/off settings stay check boxes
    }

    void palettes_data()
    {
        QTest::addColumn<QString>("mode");
        // The role travels through the table as a plain int and is cast back to
        // QPalette::ColorRole where it is compared.
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light window") << "light" << int(QPalette::Window) << QColor("#F0F0F0");
        QTest::newRow("light alternate") << "light" << int(QPalette::AlternateBase) << QColor("#E8E8E8");
        QTest::newRow("light tooltip") << "light" << int(QPalette::ToolTipBase) << QColor("#FFFFDC");
        QTest::newRow("light bright") << "light" << int(QPalette::BrightText) << QColor("#FF0000");
        QTest::newRow("light mid") << "light" << int(QPalette::Mid) << QColor("#A0A0A0");
        QTest::newRow("light shadow") << "light" << int(QPalette::Shadow) << QColor("#606060");
        QTest::newRow("dark text") << "dark" << int(QPalette::Text) << QColor("#F0F0F0");
        QTest::newRow("dark button") << "dark" << int(QPalette::Button) << QColor("#3C3C3C");
        QTest::newRow("dark bright") << "dark" << int(QPalette::BrightText) << QColor("#FF6060");
        QTest::newRow("dark link") << "dark" << int(QPalette::Link) << QColor("#4EB0FF");
        QTest::newRow("dark midlight") << "dark" << int(QPalette::Midlight) << QColor("#454545");
        QTest::newRow("dark dark") << "dark" << int(QPalette::Dark) << QColor("#181818");
        QTest::newRow("dark highlight") << "dark" << int(QPalette::Highlight) << QColor("#0078D7");
    }

    void palettes()
    {
        QFETCH(QString, mode);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        const QPalette palette = mode == QLatin1String("dark") ? dark_palette() : light_palette();
        // Both groups must agree, or colours would change when a window loses the focus. The
        // disabled group has its own test below.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(palette.color(group, QPalette::ColorRole(role)), colour);
    }

    // The disabled group dims what a disabled control draws; the rest is the active colour.
    void disabled_group_is_dimmed_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void disabled_group_is_dimmed()
    {
        QFETCH(QString, mode);
        const QPalette palette = mode == QLatin1String("dark") ? dark_palette() : light_palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            const QColor active = palette.color(QPalette::Active, role);
            const QColor disabled = palette.color(QPalette::Disabled, role);
            // Each text role is measured against the surface it is drawn on: Text on Base,
            // ButtonText on Button and WindowText on Window.
            const QColor ground = palette.color(QPalette::Disabled, role == QPalette::Text ? QPalette::Base
                                                                 : role == QPalette::ButtonText ? QPalette::Button
                                                                                                : QPalette::Window);
            // The disabled text may keep about half the active contrast, plus a margin of 20. With
            // active text of lightness 240 on a ground of 30 the distance is 210, so the disabled
            // text must stay less than 210 / 2 + 20 = 125 away from the ground.
            QVERIFY(qAbs(disabled.lightness() - ground.lightness()) < qAbs(active.lightness() - ground.lightness()) / 2 + 20);
            // Needed beside the limit above: with an active distance below 40 the margin of 20
            // would let an undimmed colour pass.
            QVERIFY(disabled != active);
        }
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Link), palette.color(QPalette::Active, QPalette::Link));
    }

    // "No Preview Available" and field hints must read on the dark surfaces.
    void dark_placeholder_is_readable()
    {
        const QPalette palette = dark_palette();
        const QColor placeholder = palette.color(QPalette::PlaceholderText);
        // The text must be opaque, because the differences below compare its own colour and take
        // no account of blending with the background.
        QCOMPARE(placeholder.alpha(), 255);
        // value() is the largest of the three channels. With the Base of 30 and the Window of 43
        // seen in theme_changes_at_once(), the two limits are 130 and 133, so the second one
        // decides.
        QVERIFY(placeholder.value() - palette.color(QPalette::Base).value() >= 100);
        QVERIFY(placeholder.value() - palette.color(QPalette::Window).value() >= 90);
    }

    void unknown_theme_changes_nothing()
    {
        const QPalette before = qApp->palette();
        // Called directly, since no menu entry could pass an unknown name. The palette must stay
        // as it is instead of falling back to light or dark.
        apply_theme(*qApp, QStringLiteral("solarized"));
        QCOMPARE(qApp->palette(), before);
    }

    void geometry_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the screen") << QRect(50, 60, 700, 500) << QRect(50, 60, 700, 500);
        // This rectangle ends far to the left of and above the origin, so a window put there could
        // not be reached; the default geometry of a fresh start is expected instead.
        QTest::newRow("on no screen") << QRect(-5000, -5000, 700, 500) << QRect(100, 100, 800, 650);
    }

    void geometry()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        {
            // The inner block matters: the destructor of QSettings writes the value to the file,
            // and that has to happen before the window loads its settings.
            QSettings settings(f_->settings_path(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("geometry"), stored);
        }
        const auto window = f_->make_window();
        QCOMPARE(window->geometry(), expected);
    }
};

// Menus, windows and palettes need a QApplication, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
