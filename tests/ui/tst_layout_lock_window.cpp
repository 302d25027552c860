// The layout lock and the placement of new icons as the window runs them:
// chosen in the Settings menu and remembered, stopped while the icons are
// hidden, and an arrangement made through the window is the one kept.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "core/lock/layout_lock.h"
#include "support/window_fixture.h"

using namespace tavrino;
using tavrino::test::WindowFixture;

namespace {

// Lets the lock poll for a while (its readings are 10 ms apart here).
void let_it_poll()
{
    QTest::qWait(150);
}

// Something other than the program moves an icon.
void move_from_outside(WindowFixture& f, const QString& name, QPoint to)
{
    QVERIFY(f.engine.engine().move_icons({{name, to}}, {}));
}

qsizetype lines_with(WindowFixture& f, const QString& part)
{
    qsizetype count = 0;
    for (const QString& line : f.log.lines())
        count += line.contains(part) ? 1 : 0;
    return count;
}

} // namespace

class TestLayoutLockWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<WindowFixture>(); }
    void cleanup() { f_.reset(); }

    void the_menu_locks_and_unlocks()
    {
        const auto window = f_->make_window();
        QAction* lock = window->preferences().actions().action_lock_layout;
        QVERIFY(!lock->isChecked());
        QVERIFY(!window->layout_lock().locked());

        lock->trigger();
        QCOMPARE(f_->stored(QStringLiteral("lock_layout")).toBool(), true);
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        move_from_outside(*f_, QStringLiteral("Documents"), QPoint(800, 600));
        QTRY_COMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(20, 98));
        QTRY_COMPARE(lines_with(*f_, QStringLiteral("Documents")), qsizetype(1));

        lock->trigger();
        QCOMPARE(f_->stored(QStringLiteral("lock_layout")).toBool(), false);
        move_from_outside(*f_, QStringLiteral("Documents"), QPoint(800, 600));
        let_it_poll();
        QCOMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(800, 600));
    }

    // The next start locks again, with the layout of then.
    void the_lock_is_remembered()
    {
        f_->write_settings("[General]\nlock_layout=true\nnew_icon_placement=bottom_right\n");
        const auto window = f_->make_window();
        QVERIFY(window->preferences().actions().action_lock_layout->isChecked());
        QVERIFY(window->preferences().actions().placement_actions.at(QStringLiteral("bottom_right"))->isChecked());
        QVERIFY(window->layout_lock().locked());
        QCOMPARE(window->layout_lock().placement(), NewIconPlacement::BottomRight);
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        move_from_outside(*f_, QStringLiteral("Notes.txt"), QPoint(800, 600));
        QTRY_COMPARE(f_->position_of(QStringLiteral("Notes.txt")), QPoint(116, 2));
    }

    // While the icons are hidden nothing is read or moved; shown again, the lock goes on.
    void hidden_icons_are_left_alone()
    {
        f_->write_settings("[General]\nlock_layout=true\n");
        const auto window = f_->make_window();
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        window->hide_desktop_icons();
        QVERIFY(!f_->icons_visible());
        move_from_outside(*f_, QStringLiteral("Notes.txt"), QPoint(800, 600));
        let_it_poll();
        QCOMPARE(f_->position_of(QStringLiteral("Notes.txt")), QPoint(800, 600));
        window->show_desktop_icons();
        QTRY_COMPARE(f_->position_of(QStringLiteral("Notes.txt")), QPoint(116, 2));
    }

    // A restore made through the window is the layout the lock keeps from then on.
    void a_restore_becomes_the_kept_layout()
    {
        f_->write_settings("[General]\nlock_layout=true\n");
        f_->engine.write_backup(
            QStringLiteral("1920x1080_20240101_080000.json"),
            R"({"description": "elsewhere", "icons": {"Recycle Bin": [500, 400], "Documents": [600, 400], "Notes.txt": [700, 400]}})");
        const auto window = f_->make_window();
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        window->start_restore_specific(QStringLiteral("1920x1080_20240101_080000.json"));
        QVERIFY(WindowFixture::finish(*window));
        QCOMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(600, 400));
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        let_it_poll();
        QCOMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(600, 400));
        QCOMPARE(window->layout_lock().kept()->value(QStringLiteral("Documents")), QPoint(600, 400));
        // And what is moved afterwards goes back there.
        move_from_outside(*f_, QStringLiteral("Documents"), QPoint(20, 500));
        QTRY_COMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(600, 400));
    }

    // Where the store announces its changes, a notice wakes the lock at once;
    // it reads only every 100 s here besides.
    void a_notice_of_the_store_wakes_the_lock()
    {
        QTemporaryDir store;
        f_->layout_changes.paths = {store.path()};
        f_->lock_poll_ms = 100000;
        f_->write_settings("[General]\nlock_layout=true\n");
        const auto window = f_->make_window();
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        move_from_outside(*f_, QStringLiteral("Documents"), QPoint(800, 600));
        let_it_poll();
        QCOMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(800, 600));
        QFile written(store.filePath(QStringLiteral("icons.rc")));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        QTRY_COMPARE(f_->position_of(QStringLiteral("Documents")), QPoint(20, 98));
    }

    void a_new_icon_goes_where_the_menu_says()
    {
        const auto window = f_->make_window();
        window->preferences().actions().placement_actions.at(QStringLiteral("top_left"))->trigger();
        QCOMPARE(f_->stored(QStringLiteral("new_icon_placement")).toString(), QStringLiteral("top_left"));
        QTRY_VERIFY(window->layout_lock().kept().has_value());
        std::vector<test::Icon> icons = test::kWindowIcons;
        icons.push_back({QStringLiteral("Setup.lnk"), 900, 700});
        f_->engine.shell.set_desktop(test::desktop_of(icons));
        // The fixture's icons stand in columns 96 apart from x = 20 and rows
        // 96 apart from y = 2: the first free cell from the top left is below "Documents".
        QTRY_COMPARE(f_->position_of(QStringLiteral("Setup.lnk")), QPoint(20, 194));
        QCOMPARE(lines_with(*f_, QStringLiteral("Setup.lnk")), qsizetype(1));
    }

private:
    std::unique_ptr<WindowFixture> f_;
};

QTEST_MAIN(TestLayoutLockWindow)
#include "tst_layout_lock_window.moc"
