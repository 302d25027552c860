// Text from files cut to fit: on one line, on character boundaries.
#include <QTextDocument>
#include <QtTest>

#include "ui/common/display_text.h"

using namespace tavrino;

class TestDisplayText : public QObject {
    Q_OBJECT

private slots:
    void shortened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "Work" << 4 << "Work";
        QTest::newRow("cut") << "Workplace" << 4 << "Work…";
        QTest::newRow("blank before the cut") << "Work place" << 5 << "Work…";
        QTest::newRow("line breaks") << "a\nb\tc" << 10 << "a b c";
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
