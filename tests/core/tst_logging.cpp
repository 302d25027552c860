/*
 * Sends records through the file, console and panel destinations and compares what arrives in real
 * files, a redirected standard error and a text widget. The logger behind get_logger() is shared:
 * init_attaches_once() attaches history.log to it, and the panel and clearing tests later read
 * that same file. They therefore depend on Qt running the slots in the order of their declaration.
 * The rotation and thread tests use destinations of their own on separate files, so they leave the
 * shared logger alone.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "support/text_mode.h"
#include "support/files.h"
#include "core/logging/logging_config.h"

using namespace tavrino;
using tavrino::test::read_all;


class TestLogging : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    void init_attaches_once()
    {
        const QString path = directory_.filePath(QStringLiteral("history.log"));
        init_logging(path);
        QVERIFY(QFile::exists(path));  // opened at start-up, before anything is logged
        // A repeated call must not attach the file again; with two destinations on it, the message
        // below would appear twice.
        init_logging(path, true);
        QCOMPARE(get_logger().destinations().size(), std::size_t(1));
        get_logger().info(QStringLiteral("only once ✓"));
        const QByteArray text = read_all(path);
        QCOMPARE(text.count("only once"), 1);
        // The pattern spans the whole file, so it also shows that start-up itself wrote nothing.
        // The optional \r allows for text mode on Windows.
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] only once ✓\\r?\\n$"))
                    .match(QString::fromUtf8(text))
                    .hasMatch());
    }

    void rotates_before_reaching_the_limit()
    {
        const QString path = directory_.filePath(QStringLiteral("rotating.log"));
        QFile seed(path);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(QByteArray(49990, 'x'));
        seed.close();
        QFile::remove(path + QStringLiteral(".1"));

        // The formatted record has 26 characters and a line break. With the seed that makes 49990
        // + 27 = 50017, enough to rotate before the record is written.
        FileLogDestination destination(path);
        const LogRecord record{QDateTime::currentDateTime(), LogLevel::Info, QStringLiteral("next")};
        destination.write(record);
        // The seed moves to ".1" whole, and the new file starts with the record that caused the
        // rotation.
        QCOMPARE(read_all(path), test::on_disk((format_log_line(record) + QLatin1Char('\n')).toUtf8()));
        QCOMPARE(read_all(path + QStringLiteral(".1")).size(), 49990);

        // The fresh file is far below the limit: no second rotation.
        destination.write(record);
        // A second rotation would have replaced the seed in ".1" with the single short line.
        QCOMPARE(read_all(path + QStringLiteral(".1")).size(), 49990);
    }

    void rotation_threshold_counts_characters_data()
    {
        QTest::addColumn<int>("below");   // how far the sum stays below the limit
        QTest::addColumn<bool>("rotates");
        QTest::newRow("one below the limit") << 1 << false;
        QTest::newRow("exactly the limit") << 0 << true;
    }

    void rotation_threshold_counts_characters()
    {
        QFETCH(int, below);
        QFETCH(bool, rotates);
        const QString path = directory_.filePath(QStringLiteral("wide.log"));
        // Both rows use the same names, and a ".1" left by an earlier run would look like a
        // rotation.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".1"));
        // Three bytes each in UTF-8, one character each in the sum.
        const LogRecord record{QDateTime::currentDateTime(), LogLevel::Info, QString(10, QChar(0x263A))};
        // A timestamp with its space takes 22 characters, so this is 22 + 10 + 1 = 33, while UTF-8
        // needs 53 bytes. Counting bytes would put the "one below" row 19 over the limit and make
        // it rotate.
        const qsizetype characters = format_log_line(record).size() + 1;
        // Filling the file to this size makes the sum exactly the limit minus "below". Reaching
        // the limit already rotates; one character less does not.
        const qsizetype filled = FileLogDestination::ROTATION_LIMIT - characters - below;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(filled, 'x'));
        file.close();
        FileLogDestination destination(path);
        destination.write(record);
        QCOMPARE(QFile::exists(path + QStringLiteral(".1")), rotates);
        // The line break counts as one character however many bytes it takes on the disk.
        QCOMPARE(read_all(path).size(),
                 (rotates ? 0 : filled) + test::on_disk((format_log_line(record) + QLatin1Char('\n')).toUtf8()).size());
    }

    void console_gets_the_file_line_on_standard_error()
    {
        const QString captured = directory_.filePath(QStringLiteral("stderr.txt"));
        // Anything still buffered belongs to the real standard error, so it is written before
        // descriptor 2 is redirected.
        std::fflush(stderr);
        const int saved = ::dup(2);
        const int target = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(saved >= 0 && target >= 0);
        ::dup2(target, 2);
        ::close(target);
        const LogRecord record{QDateTime(QDate(2024, 1, 31), QTime(9, 30, 5)), LogLevel::Warning, QStringLiteral("to the console ✓")};
        // No check stands between here and the restoring of descriptor 2: a failing one returns at
        // once and would leave the later output of the test in the captured file.
        ConsoleLogDestination().write(record);
        // Without this, buffered text could come out only after the descriptor is restored and
        // miss the captured file.
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        QCOMPARE(read_all(captured), test::on_disk(QByteArray("[2024-01-31 09:30:05] to the console \xE2\x9C\x93\n")));
    }

    void panel_gets_lines_on_its_own_thread()
    {
        auto edit = std::make_unique<QTextEdit>();
        const auto handler = attach_gui_handler(edit.get());
        get_logger().info(QStringLiteral("first"));
        std::thread worker([] { get_logger().info(QStringLiteral("from worker")); });
        // The main thread handles no events while it waits here, so a worker that waited for the
        // panel to take its line would hang the test.
        worker.join();
        get_logger().info(QStringLiteral("third"));
        // Delivers the worker's queued line, which is why it ends up after "third" although it was
        // logged before it.
        QCoreApplication::processEvents();
        const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        // In the order the main thread receives them: the worker's line is queued.
        QVERIFY(lines[0].endsWith(QLatin1String("] first")));
        QVERIFY(lines[1].endsWith(QLatin1String("] third")));
        // The panel shows only the time of day, where the file line carries the date as well.
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] from worker$")).match(lines[2]).hasMatch());

        // A panel that is gone drops its lines; the other destinations go on.
        edit.reset();
        // The handler is still attached, so this record reaches a destination whose widget has
        // been destroyed.
        std::thread late([] { get_logger().info(QStringLiteral("after the panel")); });
        late.join();
        QCoreApplication::processEvents();
        get_logger().remove_destination(handler);
        QVERIFY(read_all(directory_.filePath(QStringLiteral("history.log"))).contains("after the panel"));
    }

    void clearing_the_log()
    {
        const QString path = directory_.filePath(QStringLiteral("history.log"));
        QFile older(path + QStringLiteral(".1"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("old");
        older.close();
        // Clearing must leave the file attached exactly as before: one destination fewer would
        // lose later lines, one more would double them.
        const std::size_t destinations = get_logger().destinations().size();
        clear_log_file(path);
        QCOMPARE(get_logger().destinations().size(), destinations);
        QVERIFY(QFile::exists(path));
        // The file has to be empty, so clearing may not log a line about itself to it.
        QCOMPARE(read_all(path), QByteArray());
        QVERIFY(!QFile::exists(path + QStringLiteral(".1")));
        get_logger().info(QStringLiteral("goes on"));
        QVERIFY(read_all(path).endsWith(test::on_disk(QByteArray("] goes on\n"))));
    }

    void threads_never_split_a_line()
    {
        const QString path = directory_.filePath(QStringLiteral("threads.log"));
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".1"));
        auto file = std::make_shared<FileLogDestination>(path);
        // A separate logger keeps these 6000 lines out of history.log.
        Logger logger;
        logger.add_destination(file);
        // Each line takes at least 66 characters, so both threads together write more than 396,000
        // and force several rotations while they compete.
        const auto write_lines = [&logger](char tag) {
            for (int i = 0; i < 3000; ++i)
                logger.info(QStringLiteral("%1 line %2 of a message long enough to rotate").arg(QLatin1Char(tag)).arg(i));
        };
        std::thread a(write_lines, 'A'), b(write_lines, 'B');
        a.join();
        b.join();
        QVERIFY(QFile::exists(path + QStringLiteral(".1")));  // rotation happened on the way
        // Allows one complete record only; text of two threads mixed within a line, or a line cut
        // by a rotation, does not match.
        const QRegularExpression line(QStringLiteral("^\\[[-0-9: ]{19}\\] [AB] line \\d+ of a message long enough to rotate$"));
        for (const QString& name : {path, path + QStringLiteral(".1")}) {
            const QByteArray text = read_all(name);
            QVERIFY(text.endsWith(test::LINE_BREAK));
            // Rotation comes before the line that would reach the limit. If the threads could get
            // between the size check and the write, a file might grow past it.
            QVERIFY(text.size() < FileLogDestination::ROTATION_LIMIT);
            for (const QByteArray& entry : text.trimmed().split('\n'))  // each entry trimmed of a CR
                QVERIFY2(line.match(QString::fromUtf8(entry.trimmed())).hasMatch(), entry.constData());
        }
    }
};

// QTextEdit is a widget and needs a QApplication, so the variant without a GUI would not do.
QTEST_MAIN(TestLogging)
#include "tst_logging.moc"
