/*
 * Checks how files become raw backup bytes and how those bytes become JSON, with failures told
 * apart by kind and message. In-memory rows go through parse_backup_bytes, files through
 * read_backup_bytes, and read_backup is tested as the two steps joined. Results are variants, so a
 * test has to settle or assume which alternative is held, since std::get throws on the other one.
 * Qt Test runs a _data slot before the slot of the same name, which then runs once per row. The
 * file tests share one temporary directory and stay apart by file name.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "core/backup/backup_reader.h"
#include "support/zip_builder.h"

using namespace tavrino;

namespace {

// Copies the string's own UTF-16 units in host byte order, so the result is little-endian on a
// little-endian machine only. size() counts units of two bytes, hence the factor.
QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Writes the high byte of each unit first, whatever the host order: '{' (U+007B) becomes 00 7B.
QByteArray utf16be(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// Pads each UTF-16 unit with two zero bytes. That is correct UTF-32 for characters up to U+FFFF; a
// surrogate pair would come out as two separate values.
QByteArray utf32le(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8)).append('\0').append('\0');
    return bytes;
}

} // namespace

using Kind = BackupReadError::Kind;

class TestBackupReader : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private slots:
    // Accepted rows carry kind -1 and an empty reason, which the test does not look at.
    void accepts_only_utf8_json_without_byte_order_mark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason_part");
        const QString json = QStringLiteral("{\"icons\": {\"Bin\": [1, 2]}}");
        QTest::newRow("utf-8") << json.toUtf8() << true << -1 << QString();
        QTest::newRow("utf-8 with non-ascii")
            << QStringLiteral("{\"icons\": {\"Café ✓\": [1, 2]}}").toUtf8() << true << -1 << QString();
        // The three mark bytes are themselves well-formed UTF-8, and the expected kind is Syntax,
        // not Encoding as for the UTF-16 rows.
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + json.toUtf8() << false << int(Kind::Syntax) << QStringLiteral("BOM");
        QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE") + utf16le(json) << false << int(Kind::Encoding) << QStringLiteral("UTF-16");
        QTest::newRow("utf-16le") << utf16le(json) << false << int(Kind::Encoding) << QStringLiteral("UTF-16");
        QTest::newRow("utf-16be") << utf16be(json) << false << int(Kind::Encoding) << QStringLiteral("UTF-16");
        // The explicit length 4 keeps the two zero bytes, at which a plain literal would end. The
        // UTF-32 mark begins with FF FE, the UTF-16 mark, and UTF-16 is what the message must
        // name.
        QTest::newRow("utf-32le bom") << QByteArray("\xFF\xFE\x00\x00", 4) + utf32le(json) << false
                                      << int(Kind::Encoding) << QStringLiteral("UTF-16");
        // Positions are byte offsets from 0: `{"icons": {"` takes 0 to 11, `Caf` 12 to 14, so the
        // lone E9 stands at 15.
        QTest::newRow("latin-1") << QByteArray("{\"icons\": {\"Caf\xE9\": [1, 2]}}") << false
                                 << int(Kind::Encoding) << QStringLiteral("codec can't decode byte 0xe9 in position 15");
        QTest::newRow("two bytes, one zero") << QByteArray("{\0", 2) << false << int(Kind::Encoding)
                                             << QStringLiteral("UTF-16");
        // The parser ends its input at a NUL byte: what follows must still be UTF-8.
        QTest::newRow("invalid UTF-8 after a NUL") << QByteArray("\"{K\"\0\0\xD1\x33", 8) << false << int(Kind::Encoding)
                                                   << QStringLiteral("codec can't decode byte 0xd1 in position 6");
        QTest::newRow("syntax") << QByteArray("{\"icons\": {") << false << int(Kind::Syntax) << QStringLiteral("parse error");
        QTest::newRow("empty") << QByteArray() << false << int(Kind::Syntax) << QStringLiteral("parse error");
    }
    void accepts_only_utf8_json_without_byte_order_mark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, kind);
        QFETCH(QString, reason_part);
        // The comparison of the held alternative must come before std::get below: a failed
        // QCOMPARE leaves the function, so the error is taken out only when there is one.
        const auto parsed = parse_backup_bytes(bytes);
        QCOMPARE(std::holds_alternative<nlohmann::ordered_json>(parsed), accepted);
        if (!accepted) {
            const BackupReadError& error = std::get<BackupReadError>(parsed);
            QCOMPARE(int(error.kind), kind);
            QVERIFY2(error.message.contains(reason_part), qPrintable(error.message));
        }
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
    // Each row has to be well-formed JSON, because std::get throws if parsing failed. What is
    // decided here is the shape alone: an object at the top whose `icons` is itself an object,
    // even an empty one.
    void validity()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QCOMPARE(is_valid_backup(std::get<nlohmann::ordered_json>(parse_backup_bytes(json))), valid);
    }

    void reads_regular_files_up_to_the_limit()
    {
        const QString path = QDir(directory_.path()).filePath(QStringLiteral("b.json"));
        // The content is not JSON, which shows that read_backup_bytes hands over bytes without
        // parsing them. The limit is inclusive: 100 bytes pass at 100 and fail at 99.
        QVERIFY(test::write_file(path, QByteArray(100, 'x')));
        QCOMPARE(std::get<QByteArray>(read_backup_bytes(path, 100)), QByteArray(100, 'x'));
        const auto kind_of = [](const std::variant<QByteArray, BackupReadError>& read) {
            return std::get<BackupReadError>(read).kind;
        };
        QCOMPARE(kind_of(read_backup_bytes(path, 99)), Kind::TooLarge);
        QVERIFY(std::get<BackupReadError>(read_backup_bytes(path, 99)).message.contains(QStringLiteral("larger than")));
        QCOMPARE(kind_of(read_backup_bytes(directory_.path(), 100)), Kind::NotRegularFile);
        QCOMPARE(kind_of(read_backup_bytes(path + QStringLiteral(".gone"), 100)), Kind::Io);
        // 64 << 20 is 67,108,864 bytes.
        QCOMPARE(MAX_BACKUP_FILE_BYTES, qint64(64) << 20);
    }

#ifdef Q_OS_LINUX
    // A file may grow while it is read: /proc reports a size of 0 and then
    // delivers more. The limit holds for what is delivered.
    void a_file_growing_past_the_limit_is_too_large()
    {
        // A check of the reported size alone would let this through, since 0 is below 16. The
        // second read shows that a reported size of 0 is no reason to refuse the file.
        const auto read = read_backup_bytes(QStringLiteral("/proc/self/maps"), 16);
        QCOMPARE(std::get<BackupReadError>(read).kind, Kind::TooLarge);
        QVERIFY(std::holds_alternative<QByteArray>(read_backup_bytes(QStringLiteral("/proc/self/maps"))));
    }
#endif

    // One reader for every caller: what it refuses, the whole-file read refuses too.
    void reading_a_file_parses_what_it_read()
    {
        const QString path = QDir(directory_.path()).filePath(QStringLiteral("c.json"));
        QVERIFY(test::write_file(path, QByteArray("{\"icons\": {\"Bin\": [1, 2]}}")));
        const auto read = read_backup(path);
        QVERIFY(is_valid_backup(std::get<nlohmann::ordered_json>(read)));
        // The same path now holds a marked file, so the kind must be the one parse_backup_bytes
        // gives for the "utf-8 bom" row.
        QVERIFY(test::write_file(path, QByteArray("\xEF\xBB\xBF{}")));
        QCOMPARE(std::get<BackupReadError>(read_backup(path)).kind, Kind::Syntax);
    }
};

// The class is defined in a .cpp file, so its moc output is included after it. The macro supplies
// a main() with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestBackupReader)
#include "tst_backup_reader.moc"
