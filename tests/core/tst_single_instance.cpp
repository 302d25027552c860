/*
 * Checks that a second copy is refused, for both kinds of lock: a named mutex when a shell is
 * given, and shared memory when there is none or the mutex cannot be created. A holder process
 * plays the other copy: it prints a line once it has the lock and keeps the lock until its input
 * is closed. Tests with a holder have to wait for that line before they try the lock, and for the
 * end of the process before they expect it to be free.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/instrumented_shell.h"
#include "platform/win32_constants.h"
#include "core/os/single_instance.h"

using namespace tavrino;

namespace {

// Waiting for the first line makes sure the holder has tried the lock before the test goes on. On
// a timeout the result is empty, so the caller's comparison with "locked" fails.
QString start_holder(QProcess& holder)
{
    holder.start(QStringLiteral(INSTANCE_HOLDER_EXECUTABLE), {});
    if (!holder.waitForReadyRead(30000))
        return {};
    return QString::fromLatin1(holder.readLine()).trimmed();
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void mutex_branch_data()
    {
        QTest::addColumn<bool>("already_running");
        QTest::addColumn<bool>("mutex_fails");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("holds_mutex");
        QTest::newRow("first copy") << false << false << true << true;
        QTest::newRow("second copy") << true << false << false << false;
        // The lock is granted through shared memory, so the caller gets an object that holds no
        // mutex.
        QTest::newRow("mutex unavailable: fallback decides") << false << true << true << false;
    }

    void mutex_branch()
    {
        QFETCH(bool, already_running);
        QFETCH(bool, mutex_fails);
        QFETCH(bool, locked);
        QFETCH(bool, holds_mutex);
        // Two shells stand for two processes: a mutex created through one is found by the other,
        // while open handles are counted for each separately.
        test::InstrumentedShell other_copy, shell;
        if (already_running)
            other_copy.create_mutex(true, SINGLE_INSTANCE_MUTEX_NAME);
        test::ShellFaults faults;
        faults.fail_create_mutex = mutex_fails;
        shell.set_faults(faults);
        int warnings = 0;
        // A key of its own keeps the fallback row apart from the other tests and from a running
        // program.
        auto lock = ensure_single_instance(&shell, [&] { ++warnings; }, QStringLiteral("tavrino-test-mutex-branch"));
        QCOMPARE(lock != nullptr, locked);
        QCOMPARE(warnings, locked ? 0 : 1);
        if (lock)
            QCOMPARE(lock->holds_mutex(), holds_mutex);
        // A handle to a mutex that already existed is closed again at once.
        QCOMPARE(shell.open_mutex_handles(), holds_mutex ? 1 : 0);
        lock.reset();
        QCOMPARE(shell.open_mutex_handles(), 0);
        if (holds_mutex) {
            // Creating the mutex again would report that it already exists if the released lock
            // had left a handle open.
            shell.create_mutex(true, SINGLE_INSTANCE_MUTEX_NAME);  // free again after release
            QCOMPARE(shell.get_last_error(), win32::ERROR_SUCCESS);
        }
    }

    void shared_memory_fallback()
    {
        const QString key = QStringLiteral("tavrino-test-fallback");
        int warnings = 0;
        // The result is kept because the lock lasts only as long as its object; a discarded one
        // would free the key at once.
        auto first = ensure_single_instance(nullptr, [&] { ++warnings; }, key);
        QVERIFY(first);
        QVERIFY(!ensure_single_instance(nullptr, [&] { ++warnings; }, key));
        QCOMPARE(warnings, 1);
        // Releasing frees the key although the object still exists.
        first->release();
        first->release();  // acts once
        QVERIFY(ensure_single_instance(nullptr, [&] { ++warnings; }, key));
    }

    void another_process_holds_the_lock()
    {
        QProcess holder;
        QCOMPARE(start_holder(holder), QStringLiteral("locked"));
        // Without a key, both sides use the default one, which is how the holder can block this
        // call.
        QVERIFY(!ensure_single_instance(nullptr, [] {}));
        holder.closeWriteChannel();
        // The lock is certain to be free only when the holder has ended, not when its input is
        // closed.
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(ensure_single_instance(nullptr, [] {}));
    }

    void a_killed_copy_does_not_block_the_next()
    {
        QProcess holder;
        QCOMPARE(start_holder(holder), QStringLiteral("locked"));
        // On Unix, shared memory can outlive a killed process, so the next copy has to tell such a
        // remnant from a lock in use.
        holder.kill();  // no chance to release anything
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(ensure_single_instance(nullptr, [] {}));
    }

    void second_program_copy_saves_nothing()
    {
#ifdef Q_OS_WIN
        QSKIP("the program takes the named mutex on Windows, not the shared memory this holder keeps; "
              "tests/wine/program_under_wine.sh runs a second copy against a held mutex");
#endif
        QTemporaryDir directory;
        const QString program = directory.filePath(QStringLiteral("tavrino"));
        // Starting the program through a link in the temporary directory gives it a place of its
        // own, where the last check looks for a backup folder.
        QVERIFY(QFile::link(QStringLiteral(TAVRINO_EXECUTABLE), program));
        QProcess holder;
        QCOMPARE(start_holder(holder), QStringLiteral("locked"));

        QProcess second;
        second.start(program, {QStringLiteral("--backup")});
        QVERIFY(second.waitForFinished(60000));
        // The holder is let go only after the second copy has ended, so the lock was taken during
        // its whole run.
        holder.closeWriteChannel();
        holder.waitForFinished(30000);
        // Being refused is a normal end, not an error; the reason goes to standard error only.
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QString::fromUtf8(second.readAllStandardError())
                    .contains(QLatin1String("Another instance of the application is already running.")));
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QVERIFY(!QDir(directory.filePath(QStringLiteral("icon_backups"))).exists());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
