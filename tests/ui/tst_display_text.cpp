// Text from files cut to fit: on one line, on character boundaries.
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "ui/common/display_text.h"

using namespace tavrino;

// Checks the helpers that prepare text for labels and tooltips: dropping a leading pictograph,
// cutting to a limit, keeping a date's order in a right-to-left interface, and showing markup as
// characters. The first two are table-driven, each _data() slot supplying the rows for the slot of
// the same name. The date is also laid out for real, because the order on screen cannot be read
// from the string.
class TestDisplayText : public QObject {
    Q_OBJECT

private slots:
    void without_leading_pictograph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("emoji and space") << QStringLiteral("📤 Export Backups...") << "Export Backups...";
        QTest::newRow("no space after") << QStringLiteral("📤Export") << "Export";
        // The invisible selector U+FE0F and the blank after it have to go along with the sign.
        QTest::newRow("with the emoji selector") << QStringLiteral("⚠\uFE0F Careful") << "Careful";
        QTest::newRow("right to left") << QStringLiteral("📥 استيراد") << QStringLiteral("استيراد");
        QTest::newRow("a letter stays") << "Export" << "Export";
        QTest::newRow("a digit stays") << "3 backups" << "3 backups";
        // Removing it would leave an entry without any text.
        QTest::newRow("only the pictograph stays") << QStringLiteral("📤") << QStringLiteral("📤");
        QTest::newRow("empty") << "" << "";
    }

    void without_leading_pictograph()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(tavrino::without_leading_pictograph(text), shown);
    }

    void shortened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "Work" << 4 << "Work";
        // The ellipsis comes on top of the limit: 4 characters are kept and 5 are shown.
        QTest::newRow("cut") << "Workplace" << 4 << "Work…";
        // The first 5 characters are "Work" and a blank, which is dropped before the ellipsis.
        QTest::newRow("blank before the cut") << "Work place" << 5 << "Work…";
        QTest::newRow("line breaks") << "a\nb\tc" << 10 << "a b c";
        QTest::newRow("paragraph separators") << QStringLiteral("a\u2029b\u2028c\rd") << 10 << "a b c d";
        // The limit counts characters, not UTF-16 units: the 3 characters kept here take 4 units.
        QTest::newRow("surrogate pair kept whole") << QStringLiteral("ab😀cd") << 3 << QStringLiteral("ab😀…");
        QTest::newRow("accent stays with its letter") << QStringLiteral("e\u0301e\u0301e\u0301") << 2
                                                       << QStringLiteral("e\u0301e\u0301…");
        QTest::newRow("empty") << "" << 3 << "";
    }

    void shortened()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QCOMPARE(tavrino::shortened(text, limit), shown);
    }

    // In a right-to-left interface a date keeps its order; elsewhere it is left alone.
    void dates_keep_their_order_in_right_to_left()
    {
        const QString date = QStringLiteral("2026/12/15 17:32:23");
        QCOMPARE(left_to_right(date), date);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QString wrapped = left_to_right(date);
        // The direction belongs to the whole application, so it is put back before a comparison
        // can end the test.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // U+202A opens a left-to-right embedding and U+202C closes it.
        QCOMPARE(wrapped, QChar(0x202A) + date + QChar(0x202C));
        // Laid out in a right-to-left paragraph, the date reads as written: the
        // year is at the left of the time.
        QTextLayout layout(QStringLiteral("التاريخ: ") + wrapped);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough to hold the text on one line, as only that line is measured.
        line.setLineWidth(2000);
        layout.endLayout();
        const qsizetype year = layout.text().indexOf(QStringLiteral("2026"));
        const qsizetype time = layout.text().indexOf(QStringLiteral("17:"));
        QVERIFY(line.cursorToX(year + 2) < line.cursorToX(time + 2));  // inside each run, away from the boundaries
    }

    void tooltips_show_the_characters()
    {
        QTextDocument document;
        document.setHtml(text_tooltip(QStringLiteral("<b>x</b> &\nnext")));
        QCOMPARE(document.toPlainText(), QStringLiteral("<b>x</b> &\nnext"));
        QCOMPARE(text_tooltip(QString()), QString());
    }
};

QTEST_MAIN(TestDisplayText)
#include "tst_display_text.moc"
