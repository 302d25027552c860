/*
 * Checks the JSON reader on short texts: member order, repeated keys, number kinds, rejected
 * input, the nesting limit and a round trip through the writer. Tests of valid text go through
 * parse(), which turns a failure into an exception. Tests of rejected text call parse_ordered_json
 * directly, because they need its return value and its message.
 */
#include <QtTest>

#include "core/json/json_reader.h"
#include "core/json/json_writer.h"

using tavrino::ordered_json;

namespace {

// Lists the names in stored order, so comparing with a vector checks the order as well as the
// names.
std::vector<std::string> keys_of(const ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// Throws the reader's own message on failure, so a test never goes on with a half-filled document.
ordered_json parse(const std::string& text)
{
    ordered_json document;
    std::string error;
    if (!tavrino::parse_ordered_json(text, document, error))
        throw std::runtime_error(error);
    return document;
}

} // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    void keeps_document_order()
    {
        const ordered_json document = parse(R"({"z": 1, "a": {"y": [1, {"k": null}], "b": true}, "m": "x"})");
        // These names are not in alphabetical order; a container that sorted them would give a, m,
        // z.
        QCOMPARE(keys_of(document), (std::vector<std::string>{"z", "a", "m"}));
        QCOMPARE(keys_of(document["a"]), (std::vector<std::string>{"y", "b"}));
        QVERIFY(document["a"]["y"][1]["k"].is_null());
    }

    void repeated_keys_keep_the_first_place_and_the_last_value()
    {
        const ordered_json document = parse(R"({"a": 1, "b": 2, "a": {"n": [3]}, "c": {"d": 1, "d": 2}, "e": {"": 1}, "f": {"": 2, "g": 3}})");
        // "a" comes first and again third. It keeps its first place but holds the later value,
        // {"n": [3]}.
        QCOMPARE(keys_of(document), (std::vector<std::string>{"a", "b", "c", "e", "f"}));
        QCOMPARE(document["a"]["n"][0].get<int>(), 3);
        QCOMPARE(document["c"].size(), std::size_t(1));
        QCOMPARE(document["c"]["d"].get<int>(), 2);
        // Sibling objects share no names: each starts with none known.
        QCOMPARE(keys_of(document["f"]), (std::vector<std::string>{"", "g"}));
        QCOMPARE(document["f"][""].get<int>(), 2);
    }

    void number_kinds()
    {
        const ordered_json document = parse(R"([10, -10, 18446744073709551615, 10.0, 1e300])");
        // The library counts unsigned numbers as integers too, so this accepts either way of
        // storing a small positive number.
        QVERIFY(document[0].is_number_unsigned() || document[0].is_number_integer());
        QVERIFY(document[1].is_number_integer());
        // This is the largest unsigned 64-bit value, 2^64 - 1; a signed integer could not hold it.
        QVERIFY(document[2].is_number_unsigned());
        // The written form decides the kind: 10.0 stays a float although its value is whole.
        QVERIFY(document[3].is_number_float());
        QVERIFY(document[4].is_number_float());
    }

    void scalar_and_empty_roots()
    {
        QCOMPARE(parse("\"text\"").get<std::string>(), std::string("text"));
        QVERIFY(parse(" {} ").is_object());
        QVERIFY(parse("[]").is_array());
    }

    void syntax_errors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unterminated") << QByteArray("{\"a\": [1, 2}");
        QTest::newRow("trailing comma") << QByteArray("{\"a\": 1,}");
        // A complete document followed by more text is an error, so the reader must go on to the
        // end of the input.
        QTest::newRow("trailing garbage") << QByteArray("{} x");
        QTest::newRow("NaN literal") << QByteArray("[NaN]");
        QTest::newRow("single quotes") << QByteArray("{'a': 1}");
    }

    void syntax_errors()
    {
        QFETCH(QByteArray, text);
        ordered_json document;
        std::string error;
        QVERIFY(!tavrino::parse_ordered_json(text.toStdString(), document, error));
        QVERIFY(error.find("parse error") != std::string::npos);
    }

    void nesting_is_capped_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("objects");  // else arrays
        QTest::addColumn<bool>("accepted");
        QTest::newRow("512 arrays") << 512 << false << true;
        QTest::newRow("513 arrays") << 513 << false << false;
        QTest::newRow("512 objects") << 512 << true << true;
        QTest::newRow("513 objects") << 513 << true << false;
    }

    // Wraps the number 1 in the given count of brackets. The number adds no level of its own: 512
    // brackets around it still pass and 513 do not.
    void nesting_is_capped()
    {
        QFETCH(int, levels);
        QFETCH(bool, objects);
        QFETCH(bool, accepted);
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += objects ? "{\"a\": " : "[";
        text += "1";
        for (int i = 0; i < levels; ++i)
            text += objects ? "}" : "]";
        ordered_json document;
        std::string error;
        QCOMPARE(tavrino::parse_ordered_json(text, document, error), accepted);
        // The limit has its own message, distinct from a syntax error, and success leaves the
        // message empty.
        QCOMPARE(error, accepted ? std::string() : std::string("nesting deeper than 512 levels"));
    }

    void round_trips_what_the_writer_writes()
    {
        // Includes the cases a writer could get wrong: an exponent, negative numbers, quotes
        // inside a name and a letter outside ASCII.
        ordered_json original = parse("{\"timestamp\": \"2024-01-31T09:30:05\", \"n\": [1.5, -2, 3e-07], "
                                      "\"icons\": {\"\\\"q\\\"\": [1, 2], \"\u00e9\": [-3, 4]}}");
        tavrino::append_new_member(original, "added", {1, 2});
        // Equality of ordered documents depends on member order, so this also catches a writer
        // that rearranges them.
        QCOMPARE(parse(tavrino::write_json_document(original)), original);
        QCOMPARE(keys_of(original).back(), std::string("added"));
    }
};

// Creates no application object, since parsing needs no event loop.
QTEST_APPLESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
