// Run by the real-desktop scripts inside their X session, never alone: the
// program's own windows and engine against the desktop that runs there.
//   preview  the restore preview of the newest backup (or $TAVRINO_LIVE_BACKUP) reads the icons where the
//            desktop has them now ($TAVRINO_LIVE_POSITIONS: "name=x,y" lines
//            read from the desktop's store by the script) and counts
//            $TAVRINO_LIVE_WILL_MOVE icons to move (the positions are left
//            out for a desktop that stores cells, not pixels); its picture goes to
//            $TAVRINO_LIVE_SHOTS/preview.png
//   hide     hiding the icons switches the desktop's own setting off
//   show     showing them switches it on again
#include <QApplication>
#include <QFile>
#include <QtTest>

#include <iostream>

#include "core/engine/desktop_visibility.h"
#include "core/engine/icon_layout_manager.h"
#include "core/os/native_shell.h"
#include "ui/preview/restore_preview_dialog.h"

using namespace tavrino;

class TestLinuxDesktopLive : public QObject {
    Q_OBJECT

private:
    // What the program would log, so that a failure says why.
    static void print_line(const QString& line) { std::cerr << line.toStdString() << std::endl; }

    static QString backup_dir() { return qEnvironmentVariable("TAVRINO_LIVE_BACKUPS"); }

    static bool shown_now()
    {
        platform::ShellApi& shell = native_shell();
        const platform::WindowHandle progman = shell.find_window(u"Progman");
        return shell.is_window_visible(shell.find_window_ex(progman, 0, u"SHELLDLL_DefView"));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("TAVRINO_LIVE_BACKUPS"))
            QSKIP("runs only inside a real-desktop script");
    }

    void preview()
    {
        IconLayoutManager manager(native_shell(), EngineEnvironment{backup_dir(), {}, {}});
        const IconMap live = manager.get_current_icon_positions();
        QVERIFY(!live.empty());
        QFile expected_file(qEnvironmentVariable("TAVRINO_LIVE_POSITIONS"));
        const bool compare_positions = !expected_file.fileName().isEmpty();
        QVERIFY(!compare_positions || expected_file.open(QIODevice::ReadOnly));
        int compared = 0;
        for (const QByteArray& line : compare_positions ? expected_file.readAll().split('\n') : QList<QByteArray>{}) {
            const int equals = line.lastIndexOf('=');
            if (equals < 0)
                continue;
            const QString name = QString::fromUtf8(line.left(equals));
            const QList<QByteArray> xy = line.mid(equals + 1).split(',');
            QCOMPARE(xy.size(), 2);
            const auto position = live.value(name);
            QVERIFY2(position.has_value(), qPrintable(name));
            QCOMPARE(*position, QPoint(xy[0].toInt(), xy[1].toInt()));
            ++compared;
        }
        QVERIFY(!compare_positions || compared > 0);

        const QStringList backups = QDir(backup_dir()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        QVERIFY(!backups.isEmpty());
        // The newest backup unless the script names one ($TAVRINO_LIVE_BACKUP).
        const QString chosen = qEnvironmentVariable("TAVRINO_LIVE_BACKUP");
        RestorePreviewDialog dialog(chosen.isEmpty() ? backups.last() : chosen, manager);
        QCOMPARE(dialog.plan().will_move, qEnvironmentVariableIntValue("TAVRINO_LIVE_WILL_MOVE"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        QVERIFY(dialog.grab().save(qEnvironmentVariable("TAVRINO_LIVE_SHOTS") + QStringLiteral("/preview.png")));
    }

    void hide()
    {
        QVERIFY(shown_now());
        DesktopVisibilityManager visibility(native_shell());
        QVERIFY(visibility.hide_icons(print_line));
        QVERIFY(!shown_now());
    }

    void show()
    {
        QVERIFY(!shown_now());
        DesktopVisibilityManager visibility(native_shell());
        QVERIFY(visibility.show_icons(print_line));
        QVERIFY(shown_now());
    }
};

QTEST_MAIN(TestLinuxDesktopLive)
#include "tst_linux_desktop_live.moc"
