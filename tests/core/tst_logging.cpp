#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "utils/logging_config.h"

using namespace tavrino;

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogging : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    void init_attaches_once()
    {
        const QString path = directory_.filePath(QStringLiteral("history.log"));
        init_logging(path);
        QVERIFY(QFile::exists(path));  // opened at start-up, before anything is logged
        init_logging(path, true);
        QCOMPARE(get_logger().destinations().size(), std::size_t(1));
        get_logger().info(QStringLiteral("only once ✓"));
        const QByteArray text = read_all(path);
        QCOMPARE(text.count("only once"), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] only once ✓\\n$"))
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

        FileLogDestination destination(path);
        const LogRecord record{QDateTime::currentDateTime(), LogLevel::Info, QStringLiteral("next")};
        destination.write(record);
        QCOMPARE(read_all(path), (format_log_line(record) + QLatin1Char('\n')).toUtf8());
        QCOMPARE(read_all(path + QStringLiteral(".1")).size(), 49990);

        // The fresh file is far below the limit: no second rotation.
        destination.write(record);
        QCOMPARE(read_all(path + QStringLiteral(".1")).size(), 49990);
    }

    void line_length_counts_characters()
    {
        const QString path = directory_.filePath(QStringLiteral("wide.log"));
        FileLogDestination destination(path);
        const LogRecord record{QDateTime::currentDateTime(), LogLevel::Info, QString(10, QChar(0x263A))};
        const qsizetype characters = format_log_line(record).size() + 1;
        // Fill so that bytes + characters of the line land just below the limit.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(FileLogDestination::ROTATION_LIMIT - characters - 1, 'x'));
        file.close();
        destination.write(record);
        QVERIFY(!QFile::exists(path + QStringLiteral(".1")));
        destination.write(record);  // now the file is past it in bytes
        QVERIFY(QFile::exists(path + QStringLiteral(".1")));
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
