/*
 * Compares two backup files through BackupComparator and checks the finished text report, or the
 * absence of one together with a logged reason. Each row supplies JSON text that write() puts into
 * the temporary directory, and compare() receives the two paths. Report rows pin counts, sorting
 * and section layout exactly; failure rows pass the same bad file once as the second argument and
 * once as the first.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/backup/comparator.h"
#include "support/recording_log.h"

using namespace tavrino;

class TestComparator : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

    // Rows reuse the same names, so the content is replaced as a whole. The path is returned even
    // if opening failed.
    QString write(const QString& name, const QByteArray& content) const
    {
        const QString path = directory_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
        return path;
    }

private slots:
    // Expected reports are put together from the header, the four counts and the sections that
    // have entries. In one row a literal is split after \xBE because the letters a and b behind it
    // are hex digits and would be read as part of the escape.
    void report_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QString>("report");
        const QString header = QStringLiteral("=== COMPARISON RESULTS ===\n\n");
        const auto counts = [](int added, int removed, int moved, int unchanged) {
            return QStringLiteral("Icon(s) Added: %1\nIcon(s) Removed: %2\nIcon(s) Moved: %3\nIcon(s) Unchanged: %4\n\n")
                .arg(added)
                .arg(removed)
                .arg(moved)
                .arg(unchanged);
        };
        // The same icons in another order: members are matched by name, so their position in the
        // file makes no difference.
        QTest::newRow("identical") << QByteArray(R"({"icons": {"A": [1, 2], "B": [3, 4]}})")
                                   << QByteArray(R"({"icons": {"B": [3, 4], "A": [1, 2]}})")
                                   << header + counts(0, 0, 0, 2) + "✓ No differences - backups are identical!\n";
        // 10 and 10.0 are the same position, although one is stored as an integer and the other as
        // a floating-point number.
        QTest::newRow("numbers by value") << QByteArray(R"({"icons": {"A": [10, 20]}})")
                                          << QByteArray(R"({"icons": {"A": [10.0, 20]}})")
                                          << header + counts(0, 0, 0, 1) + "✓ No differences - backups are identical!\n";
        // Sorting respects case and puts capitals first: Alpha, alpha, beta.
        QTest::newRow("only added") << QByteArray(R"({"icons": {}})") << QByteArray(R"({"icons": {"beta": [1, 1], "Alpha": [2, 2], "alpha": [3, 3]}})")
                                    << header + counts(3, 0, 0, 0) + "--- ADDED ICONS ---\n  + Alpha\n  + alpha\n  + beta\n\n";
        // A single pixel, 100 to 101, already counts as moved.
        QTest::newRow("only moved, no tolerance") << QByteArray(R"({"icons": {"A": [100, 200], "B": [5, 5]}})")
                                                  << QByteArray(R"({"icons": {"A": [101, 200], "B": [5, 5]}})")
                                                  << header + counts(0, 0, 1, 1) + "--- MOVED ICONS ---\n  ↔ A\n";
        // One icon in each of added, removed and unchanged, two in moved. Zed precedes moved
        // because 'Z' (5A) is below 'm' (6D). Added and removed sections end with a blank line,
        // the moved section does not.
        QTest::newRow("mixed") << QByteArray(R"({"icons": {"gone": [1, 1], "same": [2, 2], "moved": [3, 3], "Zed": [0, 0]}})")
                               << QByteArray(R"({"icons": {"same": [2, 2], "moved": [3, 4], "new": [5, 5], "Zed": [0, 1]}})")
                               << header + counts(1, 1, 2, 1)
                                      + "--- ADDED ICONS ---\n  + new\n\n--- REMOVED ICONS ---\n  - gone\n\n"
                                        "--- MOVED ICONS ---\n  ↔ Zed\n  ↔ moved\n";
        // Without an `icons` member the document itself is taken as the icon mapping. In the
        // second file `icons` is used and the timestamp is not counted as an icon.
        QTest::newRow("bare mapping") << QByteArray(R"({"A": [1, 2], "Ü": [0, 0]})")
                                      << QByteArray(R"({"timestamp": "x", "icons": {"A": [1, 2], "Ü": [0, 0], "É": [1, 1]}})")
                                      << header + counts(1, 0, 0, 2) + "--- ADDED ICONS ---\n  + É\n\n";
        // The names are z, U+FF21 and U+1F600. In UTF-16 the last one starts with the surrogate
        // D83D, which is below FF21, so comparing QStrings by unit would swap the last two.
        QTest::newRow("code point order") << QByteArray(R"({"icons": {}})")
                                          << QByteArray("{\"icons\": {\"\xF0\x9F\x98\x80\": [1, 1], \"\xEF\xBC\xA1\": [1, 1], \"z\": [1, 1]}}")
                                          << header + counts(3, 0, 0, 0)
                                                 + QString::fromUtf8("--- ADDED ICONS ---\n  + z\n  + \xEF\xBC\xA1\n  + \xF0\x9F\x98\x80\n\n");
        // Qt's own conversions would drop U+FEFF and byte-swap after U+FFFE.
        QTest::newRow("names that begin like a byte-order mark")
            << QByteArray("{\"icons\": {\"\xEF\xBB\xBFZero\": [1, 1], \"Zero\": [2, 2]}}")
            << QByteArray("{\"icons\": {\"Zero\": [2, 2], \"\xEF\xBF\xBE" "ab\": [0, 0]}}")
            << header + counts(1, 1, 0, 1) + QStringLiteral("--- ADDED ICONS ---\n  + ") + QChar(0xFFFE)
                   + QStringLiteral("ab\n\n--- REMOVED ICONS ---\n  - ") + QChar(0xFEFF) + QStringLiteral("Zero\n\n");
        // As deep as a backup may nest (512 levels, two taken by the document and `icons`).
        const QByteArray open(510, '['), close(510, ']');
        // The values of Deep differ only inside the 510th bracket, so the move is found only by
        // comparing all the way down. Same has equally many brackets around nothing and must count
        // as unchanged.
        QTest::newRow("positions nested as deep as allowed")
            << "{\"icons\": {\"Deep\": " + open + "1" + close + ", \"Same\": " + open + close + "}}"
            << "{\"icons\": {\"Deep\": " + open + "2" + close + ", \"Same\": " + open + close + "}}"
            << header + counts(0, 0, 1, 1) + "--- MOVED ICONS ---\n  ↔ Deep\n";
    }

    void report()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QString, report);
        const auto result = BackupComparator::compare(write(QStringLiteral("a.json"), a), write(QStringLiteral("b.json"), b));
        // Has to come before the dereference, as a failed comparison gives an empty result.
        QVERIFY(result);
        QCOMPARE(*result, report);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: the file does not exist
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("broken JSON") << QByteArray("{\"icons\": ");
        QTest::newRow("not UTF-8") << QByteArray("{\"icons\": {\"\xFF\": [1, 2]}}");
        // The pairs hold a name and a position, but a list is not accepted in place of an object.
        QTest::newRow("icons is a list") << QByteArray("{\"icons\": [[\"A\", [1, 2]]]}");
        // A report or nothing, never a crash: a million levels would overflow any stack.
        QTest::newRow("nested a million deep") << "{\"icons\": {\"A\": " + QByteArray(1000000, '[') + QByteArray(1000000, ']')
                                                      + ", \"B\": [1, 2]}}";
    }

    void failures()
    {
        QFETCH(QByteArray, content);
        const QString good = write(QStringLiteral("good.json"), R"({"icons": {"A": [1, 2]}})");
        // No test writes absent.json, so a row with empty content keeps this path and stands for a
        // missing file.
        QString bad = directory_.filePath(QStringLiteral("absent.json"));
        if (!content.isEmpty())
            bad = write(QStringLiteral("bad.json"), content);
        test::ScopedRecordingLog log;
        // Both argument orders are tried, so a fault in either file must be noticed. Each call
        // logs one line, which makes two.
        QVERIFY(!BackupComparator::compare(good, bad));
        QVERIFY(!BackupComparator::compare(bad, good));
        QCOMPARE(log.lines().size(), 2);
        QVERIFY(log.lines()[0].startsWith(QStringLiteral("BackupComparator.compare failed: ")));
    }
};

QTEST_GUILESS_MAIN(TestComparator)
#include "tst_comparator.moc"
