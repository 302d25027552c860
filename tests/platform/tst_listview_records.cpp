/*
 * Checks the byte-level helpers behind list-view messages: item records, packed and plain points,
 * and UTF-16 and UTF-8 text. Most cases go both ways, encoding a value, comparing it with literal
 * bytes or numbers, then decoding it again, so a mistake made alike in both directions still
 * shows. Table-driven tests take their rows from the function of the same name ending in _data,
 * and Qt Test runs the body once for each row. The tests share no state, so they can run in any
 * order.
 */
#include <QtTest>

#include "platform/listview_records.h"
#include "platform/shell_error.h"
#include "platform/utf16_text.h"

using namespace tavrino::platform;

class TestListViewRecords : public QObject {
    Q_OBJECT

private slots:
    void text_request_has_the_64_bit_layout()
    {
        // Each non-zero byte of the address differs from its neighbours, so a swapped or truncated
        // pointer shows up in the comparison below.
        const std::uint64_t text_address = 0x00007FF6'2A000100ull;
        const LvItemRecord record = encode_text_request(7, text_address, 512);
        QCOMPARE(record.size(), std::size_t(48));
        // The pointer starts at offset 24, after six 4-byte fields, and is therefore 8-byte
        // aligned without padding. The fields after it put lParam at 40, which brings the record
        // to 48 bytes.
        const std::array<std::uint8_t, 48> expected = {
            0x01, 0, 0, 0,                            // mask = LVIF_TEXT
            0x07, 0, 0, 0,                            // iItem
            0, 0, 0, 0,                               // iSubItem
            0, 0, 0, 0,                               // state
            0, 0, 0, 0,                               // stateMask
            0, 0, 0, 0,                               // alignment
            0x00, 0x01, 0x00, 0x2A, 0xF6, 0x7F, 0, 0, // pszText
            0x00, 0x02, 0, 0,                         // cchTextMax = 512
            0, 0, 0, 0,                               // iImage
            0, 0, 0, 0, 0, 0, 0, 0,                   // lParam
        };
        QVERIFY(record == expected);

        // The decoder takes a bare pointer with no length, so the caller must supply a whole
        // record.
        const DecodedTextRequest decoded = decode_text_request(record.data());
        QCOMPARE(decoded.item, 7);
        QCOMPARE(decoded.text_address, text_address);
        QCOMPARE(decoded.text_capacity, 512);
    }

    void pack_position_data()
    {
        // x fills the low 16 bits and y the next 16. For (-10, 20), -10 becomes 0xFFF6 and 20
        // becomes 0x14, giving 0x14FFF6.
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<qint64>("lparam");
        QTest::addColumn<int>("arrived_x");
        QTest::addColumn<int>("arrived_y");
        QTest::newRow("origin") << qint64(0) << qint64(0) << qint64(0) << 0 << 0;
        QTest::newRow("plain") << qint64(100) << qint64(50) << qint64(0x320064) << 100 << 50;
        QTest::newRow("negative x") << qint64(-10) << qint64(20) << qint64(0x14FFF6) << -10 << 20;
        QTest::newRow("negative y") << qint64(5) << qint64(-1) << qint64(0xFFFF0005) << 5 << -1;
        QTest::newRow("int16 limits") << qint64(-32768) << qint64(32767) << qint64(0x7FFF8000) << -32768 << 32767;
        // Only 16 bits of a coordinate survive: 40000 is packed unchanged but is read back as
        // signed, 40000 - 65536 = -25536.
        QTest::newRow("wraps beyond int16") << qint64(40000) << qint64(0) << qint64(40000) << -25536 << 0;
        QTest::newRow("wraps 65536") << qint64(65536 + 3) << qint64(-65536 - 2) << qint64(0xFFFE0003) << 3 << -2;
    }

    void pack_position()
    {
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(qint64, lparam);
        QFETCH(int, arrived_x);
        QFETCH(int, arrived_y);
        const std::intptr_t packed = pack_item_position(x, y);
        QCOMPARE(qint64(packed), lparam);
        // A negative y sets bit 31. The packed value must be zero-extended to pointer width, since
        // sign extension would turn 0xFFFF0005 into a negative number.
        QVERIFY(packed >= 0);
        const ItemPoint arrived = unpack_item_position(packed);
        QCOMPARE(arrived.x, arrived_x);
        QCOMPARE(arrived.y, arrived_y);
    }

    void point_round_trip()
    {
        // 70000 does not fit in 16 bits, so this point survives only with 32-bit fields, unlike
        // the packed form. Bytes 0 and 3 are the two ends of x, where -1 is all ones.
        const auto bytes = encode_point({-1, 70000});
        QCOMPARE(bytes[0], std::uint8_t(0xFF));
        QCOMPARE(bytes[3], std::uint8_t(0xFF));
        QVERIFY(decode_point(bytes.data()) == (ItemPoint{-1, 70000}));
    }

    void text_ends_at_first_nul()
    {
        // "Ab" NUL followed by leftovers of a longer earlier name.
        const std::uint8_t bytes[] = {'A', 0, 'b', 0, 0, 0, 'x', 0, 'y', 0};
        // The length is given in bytes, not code units. It also bounds the read when no NUL is
        // found, as in the second case.
        QCOMPARE(decode_utf16le_until_nul(bytes, sizeof bytes), std::u16string(u"Ab"));
        const std::uint8_t unterminated[] = {'A', 0, 'b', 0};
        QCOMPARE(decode_utf16le_until_nul(unterminated, sizeof unterminated), std::u16string(u"Ab"));
    }

    void utf16_validity_data()
    {
        QTest::addColumn<QByteArray>("units");  // little-endian code units
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("utf8");
        // The explicit lengths keep the zero bytes, at which QByteArray would otherwise end the
        // text.
        QTest::newRow("ascii") << QByteArray("a\0b\0", 4) << true << QByteArray("ab");
        QTest::newRow("accent") << QByteArray("\xE9\0", 2) << true << QByteArray("\xC3\xA9");
        // The units are 0xD83D and 0xDE00, which together encode U+1F600, four bytes in UTF-8.
        QTest::newRow("pair") << QByteArray("\x3D\xD8\x00\xDE", 4) << true << QByteArray("\xF0\x9F\x98\x80");
        // The literal is split because "a" is a hex digit and would otherwise be read as part of
        // the \xD8 escape.
        QTest::newRow("lone high") << QByteArray("\x3D\xD8" "a\0", 4) << false << QByteArray();
        QTest::newRow("lone low") << QByteArray("\x00\xDE", 2) << false << QByteArray();
        QTest::newRow("high at end") << QByteArray("a\0\x3D\xD8", 4) << false << QByteArray();
    }

    void utf16_validity()
    {
        QFETCH(QByteArray, units);
        QFETCH(bool, valid);
        QFETCH(QByteArray, utf8);
        std::u16string text;
        // Going through uint8_t prevents sign extension where char is signed: 0xE9 would otherwise
        // become 0xFFE9.
        for (int i = 0; i + 1 < units.size(); i += 2)
            text += char16_t(std::uint8_t(units[i]) | (std::uint8_t(units[i + 1]) << 8));
        QCOMPARE(is_valid_utf16(text), valid);
        if (valid)
            QCOMPARE(QByteArray::fromStdString(utf16_to_utf8(text)), utf8);
        else
            QVERIFY_THROWS_EXCEPTION(InvalidTextError, utf16_to_utf8(text));
    }

    void utf8_errors_data()
    {
        // The offset is that of the first byte of the faulty sequence, not of the byte where
        // decoding gives up: "x", 0xE6, 0x97 reports 1, where the unfinished sequence begins.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("offset");  // -1: valid
        QTest::newRow("valid") << QByteArray("h\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80") << -1;
        QTest::newRow("stray continuation") << QByteArray("ab\x80") << 2;
        QTest::newRow("latin-1") << QByteArray("caf\xE9!") << 3;
        QTest::newRow("truncated") << QByteArray("x\xE6\x97") << 1;
        // 0xC0 0xAF would spell "/" in two bytes, 0xED 0xA0 0x80 would be the surrogate U+D800,
        // and 0xF4 0x90 0x80 0x80 would be U+110000. All three have well-formed lead and
        // continuation bits, so only range checks reject them.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << 0;
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << 0;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
    }

    void utf8_errors()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, offset);
        const auto found = first_invalid_utf8_offset(text.toStdString());
        if (offset < 0) {
            QVERIFY(!found.has_value());
            QVERIFY(utf8_to_utf16(text.toStdString()).has_value());
        } else {
            QVERIFY(found.has_value());
            QCOMPARE(int(*found), offset);
        }
    }
};

// No application object is created, so tests added here cannot rely on an event loop or a GUI.
QTEST_APPLESS_MAIN(TestListViewRecords)
#include "tst_listview_records.moc"
