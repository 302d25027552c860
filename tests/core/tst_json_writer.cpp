// The backup writer must produce exactly what Python's
// json.dumps(doc, indent=4, ensure_ascii=False) gives, byte for byte, since
// other tools and earlier versions compare and rewrite these files.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <limits>

#include "core/json/json_writer.h"

using tavrino::ordered_json;

namespace {

struct Case {
    const char* name;
    ordered_json document;
};

// Builds the same list in the same order on each call. The rows carry only an index, so a changing
// order would compare a document with Python's text for another one.
std::vector<Case> tricky_documents()
{
    ordered_json backup = ordered_json::object();
    backup["timestamp"] = "2024-01-31T09:30:05.120000";
    backup["icon_count"] = 2;
    backup["description"] = "";
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, otherwise as an array. So "screens" is an array holding one object, and {20, 2}
    // below stays an array.
    backup["display_metadata"] = {{"monitor_count", 1},
                                  {"screens", {{{"id", 0}, {"name", "\\\\.\\DISPLAY1"}, {"width", 2560}, {"height", 1440}, {"pixel_density", 1.5}}}},
                                  {"primary_resolution", "2560x1440"}};
    backup["icons"] = {{"Recycle Bin", {20, 2}}, {"Résumé \"final\".docx", {-100, 40000}}};

    ordered_json floats = ordered_json::array();
    // Python switches notation at both ends of this range: 0.0001 and 1e15 are written out, 1e-05
    // and 1e16 get an exponent. 0.1 + 0.2 needs 17 digits, and -0.0 must keep its sign.
    for (double value : {1.0, 1.25, 1.5, 4918.53098, 0.1, 0.1 + 0.2, 1e-05, 0.0001, 0.00012345, 1e16, 1e15,
                         123456789012345678.0, 9007199254740993.0, -0.0, 5e-324, DBL_MAX, 2.5e-7, -1.5e300,
                         100.0, 1234567.0, 3.14159, 1.0 / 3.0, 2.0 / 3.0})
        floats.push_back(value);

    ordered_json strings = ordered_json::array();
    // Python escapes quotes, backslashes and characters below 0x20. With ensure_ascii=False it
    // leaves 0x7f, accented letters, emoji, U+2028 and the slash as they are.
    for (const char* text : {"plain", "quote \" and backslash \\", "line\nfeed\rreturn\ttab", "\b\f",
                             "\x01\x1f\x7f", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80",
                             "\xe2\x80\xa8 separator", "/slash/", ""})
        strings.push_back(text);

    // The last value does not fit a signed 64-bit integer, so the writer must handle unsigned
    // numbers separately.
    ordered_json integers = {0, -1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::uint64_t>::max()};

    return {
        {"empty object", ordered_json::object()},
        {"empty array", ordered_json::array()},
        {"nested empties", {{"a", ordered_json::object()}, {"b", ordered_json::array()}, {"c", {ordered_json::array()}}}},
        {"backup", backup},
        {"floats", floats},
        {"strings", strings},
        {"string keys", {{"\n", 1}, {"\xc3\xa9", 2}, {"\"", 3}}},
        {"integers", integers},
        {"literals", {true, false, nullptr}},
        {"deep", {{"a", {{"b", {{"c", {1, {2, {3}}}}}}}}}},
    };
}

} // namespace

class TestJsonWriter : public QObject {
    Q_OBJECT

private:
    // One text per document, in the order of tricky_documents(); filled once and then only read.
    QList<QByteArray> python_output_;

private slots:
    // Qt runs this before the test functions, and a skip or failure here keeps all of them from
    // running. One Python process serves every document.
    void initTestCase()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is needed as the reference writer");
        ordered_json all = ordered_json::array();
        for (const Case& entry : tricky_documents())
            all.push_back(entry.document);
        QProcess process;
        // Working on the byte buffers avoids any encoding or line break translation. A zero byte
        // can separate the texts because JSON escapes control characters inside strings.
        process.start(python, {QStringLiteral("-c"), QStringLiteral(
            "import json, sys\n"
            "docs = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
            "sys.stdout.buffer.write(b'\\0'.join(json.dumps(d, indent=4, ensure_ascii=False).encode('utf-8') for d in docs))\n")});
        process.write(QByteArray::fromStdString(all.dump()));
        // Python's read() returns only at the end of its input; with the channel left open, the
        // wait below would run into its timeout.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        python_output_ = process.readAllStandardOutput().split('\0');
        // Makes sure that each index used by matches_python() has a text.
        QCOMPARE(python_output_.size(), qsizetype(all.size()));
    }

    void matches_python_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const Case& entry : tricky_documents())
            QTest::newRow(entry.name) << index++;
    }

    void matches_python()
    {
        QFETCH(int, index);
        const ordered_json document = tricky_documents()[std::size_t(index)].document;
        const QByteArray written = QByteArray::fromStdString(tavrino::write_json_document(document));
        QCOMPARE(written, python_output_[index]);
    }

    void non_finite_floats()
    {
        // nlohmann cannot hand these to Python (it writes null), so they are checked here.
        QCOMPARE(tavrino::format_json_float(std::nan("")), std::string("NaN"));
        QCOMPARE(tavrino::format_json_float(HUGE_VAL), std::string("Infinity"));
        QCOMPARE(tavrino::format_json_float(-HUGE_VAL), std::string("-Infinity"));
    }

    void floats_read_back_exactly()
    {
        for (double value : {4918.53098, 0.1 + 0.2, 5e-324, 1.0 / 3.0, 1e23, 123.456e-300}) {
            const std::string text = tavrino::format_json_float(value);
            QCOMPARE(std::strtod(text.c_str(), nullptr), value);
            // A whole number written without a point or exponent, such as 1 for 1.0, would come
            // back from a JSON reader as an integer.
            QVERIFY(text.find('.') != std::string::npos || text.find('e') != std::string::npos);
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
