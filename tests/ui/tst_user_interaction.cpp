// The shared question box: which answer Enter gives, and texts that stay the
// characters they are when the box shows bold phrases or coloured counts.
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ui/common/user_interaction.h"

using namespace tavrino;

// Checks the shared dialog helpers question_box, emphasised_html and item_dialog by building their
// results and looking inside. Qt Test pairs a slot with the slot of the same name ending in _data,
// which runs first, and then calls the test once for each row. Question boxes are inspected
// without being shown; only the chooser is put on screen, because its test measures the laid-out
// widths.
class TestUserInteraction : public QObject {
    Q_OBJECT

    static QString shown_text(QMessageBox& box)
    {
        // This is the object name Qt itself gives the label inside a QMessageBox. A missing label
        // yields an empty string, so the comparison fails instead of crashing.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return label ? label->text() : QString();
    }

private slots:
    void enter_answers_yes_unless_destructive_data()
    {
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<bool>("enter_confirms");
        QTest::addColumn<int>("icon");
        QTest::newRow("ordinary") << false << true << int(QMessageBox::Question);
        QTest::newRow("destructive") << true << false << int(QMessageBox::Warning);
    }

    void enter_answers_yes_unless_destructive()
    {
        QFETCH(bool, destructive);
        QFETCH(bool, enter_confirms);
        QFETCH(int, icon);
        QuestionStyle style;
        style.destructive = destructive;
        const auto box = question_box(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), QStringLiteral("Yes"),
                                      QStringLiteral("No"), style);
        QCOMPARE(int(box->icon()), icon);
        // Yes is expected first and No second; the text comparison confirms the first before the
        // next checks rely on it.
        QAbstractButton* yes = box->buttons().value(0);
        QAbstractButton* no = box->buttons().value(1);
        QCOMPARE(yes->text(), QStringLiteral("Yes"));
        // Only whether Yes is the default is compared, so the destructive row accepts any other
        // default.
        QCOMPARE(box->defaultButton() == yes, enter_confirms);
        QCOMPARE(box->escapeButton(), no);
        // Without a legend the box stays in plain text, so markup in the question is shown
        // literally.
        QCOMPARE(box->textFormat(), Qt::PlainText);
    }

    void emphasis_is_bold_and_the_rest_escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // Each newline becomes one <br>, so a blank line gives two.
        QTest::newRow("phrase") << "Sure?\n\n**A backup comes first**.\n\nGo?"
                                << "Sure?<br><br><b>A backup comes first</b>.<br><br>Go?";
        // The outer markers become a real <b> tag, while the <b> between them is escaped.
        QTest::newRow("markup stays text") << "<i>x</i> **<b>**" << "&lt;i&gt;x&lt;/i&gt; <b>&lt;b&gt;</b>";
        QTest::newRow("lone marker") << "a ** b" << "a ** b";
    }

    void emphasis_is_bold_and_the_rest_escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(emphasised_html(text), html);
    }

    // The list of choices never sticks out of its dialog.
    void a_chooser_is_as_wide_as_its_longest_choice()
    {
        const QStringList items = {QStringLiteral("All backups (30 files)"),
                                   QStringLiteral("Selected backup only (1920x1080_20261215_173223.json)")};
        const auto dialog = item_dialog(nullptr, QStringLiteral("Export Backups"), QStringLiteral("What do you want to export?"),
                                        items, 1);
        // The sizes are read only after the dialog is exposed, when its layout has been applied.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* combo = dialog->findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), items[1]);
        QVERIFY(combo->width() >= combo->fontMetrics().horizontalAdvance(items[1]));
        // QRect::right() is left + width - 1, so the combo may end on the dialog's last pixel
        // column but not beyond it.
        QVERIFY(combo->geometry().right() < dialog->width());
    }

    void legend_lines_have_coloured_dots()
    {
        QuestionStyle style;
        style.legend = {{QColor(0xFF, 0x98, 0x00), QStringLiteral("1 icon <will> be moved")},
                        {QColor(0x4C, 0xAF, 0x50), QStringLiteral("2 icons & more")}};
        const auto box = question_box(nullptr, QStringLiteral("Confirm"), QStringLiteral("Tag: <b>x</b>\nSure?"),
                                      QStringLiteral("Yes"), QStringLiteral("No"), style);
        // A legend switches the box to rich text, so the question's own <b> must now arrive
        // escaped.
        QCOMPARE(box->textFormat(), Qt::RichText);
        QCOMPARE(shown_text(*box),
                 QStringLiteral("Tag: &lt;b&gt;x&lt;/b&gt;<br>Sure?<br><br>"
                                "<span style=\"color:#ff9800\">\u25CF</span>&nbsp;1 icon &lt;will&gt; be moved<br>"
                                "<span style=\"color:#4caf50\">\u25CF</span>&nbsp;2 icons &amp; more"));
    }
};

// The message boxes need the QApplication this macro creates; the .moc include supplies the
// meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(TestUserInteraction)
#include "tst_user_interaction.moc"
