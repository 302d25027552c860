// The Settings menu's autostart entry: the file in the session's autostart
// directory is the setting, written and removed by the check mark, which
// shows the file as it is whenever the menu opens.
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "support/screenshots.h"
#include "support/files.h"
#include "support/window_fixture.h"

using namespace tavrino;
using tavrino::test::read_all;
using tavrino::test::write_file;
using tavrino::test::WindowFixture;


// Triggers the autostart action of a window built by WindowFixture and compares its check mark
// with the file on disk, the last log line and the recorded messages. QtTest runs init before each
// test function or data row and cleanup after it, so every run gets its own fixture. A test that
// needs an existing file writes it before make_window, because the mark is expected to be right as
// soon as the window exists; later changes to the file are picked up through the menu's
// aboutToShow signal. The windows are locals of the tests and so go before the fixture that made
// them.
class TestAutostartSetting : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;

private slots:
    void init() { f_ = std::make_unique<WindowFixture>(); }
    void cleanup() { f_.reset(); }

    void entry_sits_in_the_settings_menu()
    {
        const auto window = f_->make_window();
        QVERIFY(window->preferences().actions().action_autostart);
        QCOMPARE(window->preferences().actions().action_autostart->text(), QStringLiteral("Start Automatically at Login"));
        QVERIFY(window->preferences().actions().action_autostart->isCheckable());
        QVERIFY(window->menus().settings_menu->actions().contains(window->preferences().actions().action_autostart));
        QVERIFY(!window->preferences().actions().action_autostart->isChecked());
        QVERIFY(!QFile::exists(f_->autostart_path()));
    }

    void checking_writes_the_entry_and_unchecking_removes_it()
    {
        const auto window = f_->make_window();
        window->preferences().actions().action_autostart->trigger();
        QVERIFY(window->preferences().actions().action_autostart->isChecked());
        const QByteArray entry = read_all(f_->autostart_path());
        // The newlines around the searched text pin the whole line, so a further argument would
        // fail the check. The program path contains a space, and without the quotes an Exec line
        // would be split there.
        QVERIFY2(entry.contains("\nExec=\"/opt/tavrino test/bin/tavrino\" --minimized\n"), entry.constData());
        QVERIFY(entry.contains("\nType=Application\n"));
        QCOMPARE(f_->log.lines().last(),
                 QStringLiteral("✓ Tavrino will start in the tray at login (%1).").arg(f_->autostart_path()));
        // Nothing of it goes to settings.ini: the file alone is the setting.
        window->settings().sync();
        // Joining the keys into one string finds the word in any part of a key, group names
        // included.
        QVERIFY(!QSettings(f_->settings_path(), QSettings::IniFormat).allKeys().join(u' ').contains(u"autostart"));

        window->preferences().actions().action_autostart->trigger();
        QVERIFY(!window->preferences().actions().action_autostart->isChecked());
        QVERIFY(!QFile::exists(f_->autostart_path()));
        QCOMPARE(f_->log.lines().last(), QStringLiteral("✓ Tavrino will no longer start at login."));
        QVERIFY(f_->interaction.messages.isEmpty());
    }

    void the_mark_shows_the_file_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file
        QTest::addColumn<bool>("checked");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("an entry") << QByteArray("[Desktop Entry]\nType=Application\nExec=tavrino --minimized\n") << true;
        // The file exists here, yet Hidden=true makes the entry count as off. The second half of
        // the test overwrites it without that key, and the mark must then come on.
        QTest::newRow("switched off by the session") << QByteArray("[Desktop Entry]\nExec=tavrino\nHidden=true\n")
                                                     << false;
    }

    void the_mark_shows_the_file()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, checked);
        if (!content.isEmpty())
            QVERIFY(write_file(f_->autostart_path(), content));
        const auto window = f_->make_window();
        QCOMPARE(window->preferences().actions().action_autostart->isChecked(), checked);

        // Changed behind the window's back: opening the menu shows the change.
        if (checked)
            QFile::remove(f_->autostart_path());
        else
            QVERIFY(write_file(f_->autostart_path(), "[Desktop Entry]\nType=Application\nExec=tavrino\n"));
        // Emitting the signal by hand runs the refresh without popping up a menu.
        emit window->menus().settings_menu->aboutToShow();
        QCOMPARE(window->preferences().actions().action_autostart->isChecked(), !checked);
    }

    void a_failure_is_shown_and_the_mark_stays_off()
    {
        // A file where the autostart directory should be.
        QVERIFY(write_file(QFileInfo(f_->autostart_path()).absolutePath(), "not a directory"));
        // With a plain file at the directory's path, no entry can be created below it.
        const auto window = f_->make_window();
        // trigger() toggles a checkable action before its handlers run, so the mark has to be
        // taken back once the write has failed.
        window->preferences().actions().action_autostart->trigger();
        QVERIFY(!window->preferences().actions().action_autostart->isChecked());
        QCOMPARE(f_->interaction.messages.size(), 1);
        const auto& message = f_->interaction.messages.first();
        QCOMPARE(message.icon, MessageIcon::Warning);
        QCOMPARE(message.title, QStringLiteral("Autostart Error"));
        // Only the start is compared, because the reason after the colon depends on the failure.
        QVERIFY2(message.text.startsWith(
                     QStringLiteral("✗ Could not change the autostart entry %1: ").arg(f_->autostart_path())),
                 qPrintable(message.text));
        QCOMPARE(f_->log.lines().last(), message.text);
    }

    // The Settings menu with the entry ticked, in both palettes, when
    // TAVRINO_SCREENSHOT_DIR names a directory.
    void screenshots()
    {
        const QString directory = qEnvironmentVariable("TAVRINO_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        const QPalette before = QApplication::palette();
        for (const bool dark : {false, true}) {
            // The palette is set before the window is made, so its widgets are built with it.
            QApplication::setPalette(tavrino::test::themed_palette(dark));
            QVERIFY(write_file(f_->autostart_path(), "[Desktop Entry]\nType=Application\nExec=tavrino\n"));
            const auto window = f_->make_window();
            emit window->menus().settings_menu->aboutToShow();
            // The menu is never shown, so it is given the size its entries need before it is
            // grabbed.
            window->menus().settings_menu->adjustSize();
            const QString name = QStringLiteral("/settings_menu_autostart_%1.png").arg(dark ? "dark" : "light");
            QVERIFY(window->menus().settings_menu->grab().save(directory + name));
        }
        QApplication::setPalette(before);
    }
};

// The class is declared in a .cpp file, so its moc code has to be included below it; without that
// its meta-object would be undefined at link time.
QTEST_MAIN(TestAutostartSetting)
#include "tst_autostart_setting.moc"
