/*
 * Exercises backup parsing, the validity check and size-limited file reading where a failure is a
 * plain QString message. Byte rows go to parse_backup_bytes, whose JSON result feeds
 * is_valid_backup, while read_regular_file is tried on a file, a directory and an absent path.
 * With no error kind to compare, a refusal is recognised by the held alternative and, in most
 * cases, by a fragment of its text.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "core/backup/backup_reading.h"
#include "support/zip_builder.h"

using namespace tavrino;

namespace {

// The cast exposes the string's memory as it lies, so the byte order is the host's; QByteArray
// copies it before the temporary pointer can go stale.
QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray utf16be(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// Each unit gives four bytes, low byte first: 'B' becomes 42 00 00 00. Text beyond U+FFFF would
// need its surrogates joined first.
QByteArray utf32le(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8)).append('\0').append('\0');
    return bytes;
}

} // namespace

class TestBackupReading : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    // The reason column holds a fragment, matched with case, so "UTF-16" and "utf-8" cannot stand
    // in for each other. It stays empty for accepted rows.
    void accepts_only_utf8_json_without_byte_order_mark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason_part");
        const QString json = QStringLiteral("{\"icons\": {\"Bin\": [1, 2]}}");
        QTest::newRow("utf-8") << json.toUtf8() << true << QString();
        QTest::newRow("utf-8 with non-ascii")
            << QStringLiteral("{\"icons\": {\"Café ✓\": [1, 2]}}").toUtf8() << true << QString();
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + json.toUtf8() << false << QStringLiteral("BOM");
        QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE") + utf16le(json) << false << QStringLiteral("UTF-16");
        QTest::newRow("utf-16le") << utf16le(json) << false << QStringLiteral("UTF-16");
        QTest::newRow("utf-16be") << utf16be(json) << false << QStringLiteral("UTF-16");
        // Length 4 is given because the mark contains zero bytes, which would otherwise end the
        // literal after FF FE.
        QTest::newRow("utf-32le bom") << QByteArray("\xFF\xFE\x00\x00", 4) + utf32le(json) << false
                                      << QStringLiteral("UTF-16");
        // E9 opens a three-byte sequence in UTF-8, but a quote follows it, so decoding has to fail
        // there.
        QTest::newRow("latin-1") << QByteArray("{\"icons\": {\"Caf\xE9\": [1, 2]}}") << false
                                 << QStringLiteral("utf-8");
        QTest::newRow("syntax") << QByteArray("{\"icons\": {") << false << QStringLiteral("parse error");
        QTest::newRow("empty") << QByteArray() << false << QStringLiteral("parse error");
    }
    void accepts_only_utf8_json_without_byte_order_mark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(QString, reason_part);
        const auto parsed = parse_backup_bytes(bytes);
        QCOMPARE(std::holds_alternative<nlohmann::ordered_json>(parsed), accepted);
        // std::get<QString> throws when JSON is held, so it is reached only for refused rows,
        // after the comparison above has confirmed the alternative.
        if (!accepted)
            QVERIFY2(std::get<QString>(parsed).contains(reason_part), qPrintable(std::get<QString>(parsed)));
    }

    void validity_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("icons object") << QByteArray("{\"icons\": {}}") << true;
        QTest::newRow("icons list") << QByteArray("{\"icons\": []}") << false;
        QTest::newRow("icons null") << QByteArray("{\"icons\": null}") << false;
        QTest::newRow("no icons") << QByteArray("{\"Bin\": [1, 2]}") << false;
        QTest::newRow("array") << QByteArray("[{\"icons\": {}}]") << false;
    }
    void validity()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        // Parsing must succeed in all rows, or std::get throws before validity is judged. An
        // `icons` member inside an array's element does not count.
        QCOMPARE(is_valid_backup(std::get<nlohmann::ordered_json>(parse_backup_bytes(json))), valid);
    }

    void reads_regular_files_up_to_the_limit()
    {
        const QString path = QDir(directory_.path()).filePath(QStringLiteral("b.json"));
        QVERIFY(test::write_file(path, QByteArray(100, 'x')));
        // A file exactly as long as the limit is read whole; one byte less of limit turns the same
        // file into an error.
        QCOMPARE(std::get<QByteArray>(read_regular_file(path, 100)), QByteArray(100, 'x'));
        QVERIFY(std::get<QString>(read_regular_file(path, 99)).contains(QStringLiteral("larger than")));
        QVERIFY(std::holds_alternative<QString>(read_regular_file(directory_.path(), 100)));
        QVERIFY(std::holds_alternative<QString>(read_regular_file(path + QStringLiteral(".gone"), 100)));
        QCOMPARE(MAX_BACKUP_FILE_BYTES, qint64(64) << 20);
    }
};

QTEST_GUILESS_MAIN(TestBackupReading)
#include "tst_backup_reading.moc"
