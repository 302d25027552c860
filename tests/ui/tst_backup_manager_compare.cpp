/*
 * Runs the backup manager window's two comparison commands, the picker dialog and the report
 * colouring against real backup files in a temporary engine fixture. A test writes its backups
 * first and then opens the window, because the table is filled during construction. The scripted
 * interaction stands between window and user: it records messages and dialog titles, and a test's
 * dialog handler plays the user while a dialog is up. The picker and the colouring are also tested
 * directly, without a window.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QtTest>

#include "core/i18n/english_plurals.h"
#include "support/backup_files.h"
#include "support/scripted_interaction.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/manager/comparison_dialogs.h"

using namespace tavrino;
using test::backup_name;
using test::engine_backup;

namespace {

// Compares the exact label and gives nullptr when no button carries it. Callers click the result
// straight away, so the text passed in has to match the dialog's own label.
QPushButton* button(QWidget& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// TAVRINO_SHOTS_DIR keeps a picture of the dialog.
void save_shot(QDialog& dialog, const QString& name)
{
    // An unset variable reads as an empty string, so an ordinary run leaves here without ever
    // showing the dialog.
    const QString directory = qEnvironmentVariable("TAVRINO_SHOTS_DIR");
    if (directory.isEmpty())
        return;
    // The dialog has to be shown and its pending events handled before the grab, so that layout
    // and painting are done. Hiding it again lets the calling handler go on with the dialog as
    // before.
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(QStringLiteral("%1/%2.png").arg(directory, name));
    dialog.hide();
}

} // namespace

// Both fields are shared by every test and replaced by init(). The windows are locals of the
// tests, so each is destroyed before the next init() replaces the engine it was given.
class TestBackupManagerCompare : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> fixture_;
    test::ScriptedInteraction interaction_;

    // Selects the row whose first column holds the backup name under Qt::UserRole, since the
    // visible cell text is not the name. With an empty argument no row is selected here, and a
    // name missing from the table is passed over silently.
    std::unique_ptr<BackupManagerWindow> open_window(const QString& selected = {})
    {
        auto window = std::make_unique<BackupManagerWindow>(fixture_->engine(), interaction_);
        for (int row = 0; row < window->table()->rowCount(); ++row) {
            if (!selected.isEmpty() && window->table()->item(row, 0)->data(Qt::UserRole).toString() == selected)
                window->table()->selectRow(row);
        }
        return window;
    }

    // Expects exactly one message and no dialog at all. The size is checked first because the
    // lines after it index element 0. By default a failing QCOMPARE returns only from this helper,
    // not from the test, so callers use it as their last step.
    void expect_message(MessageIcon icon, const QString& title, const QString& text)
    {
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, icon);
        QCOMPARE(interaction_.messages[0].title, title);
        QCOMPARE(interaction_.messages[0].text, text);
        QCOMPARE(interaction_.dialog_titles, QStringList());
    }

private slots:
    // Qt Test calls this before each test function and before each data row. Resetting the
    // interaction also drops the previous dialog handler, whose lambda holds references to locals
    // of a finished test.
    void init()
    {
        fixture_ = std::make_unique<test::EngineFixture>();
        interaction_ = test::ScriptedInteraction();
    }

    void comparing_with_the_newest_backup()
    {
        // "<b>Bold</b>" exists only in the older backup, "New & shiny" only in the newer one, and
        // "Moved" goes from (5, 5) to (6, 5). That makes one removed, one added, one moved and
        // none unchanged. The markup characters show whether names are treated as plain text.
        fixture_->write_backup(backup_name(1), engine_backup(QString(), {{"<b>Bold</b>", {1, 1}}, {"Moved", {5, 5}}}));
        fixture_->write_backup(backup_name(2), engine_backup(QString(), {{"Moved", {6, 5}}, {"New & shiny", {9, 9}}}));
        QString header, report;
        // The handler must be in place before the comparison starts, as it runs inside that call.
        // It copies the texts out while it has the dialog, and the checks follow once the call has
        // returned.
        interaction_.dialog_handler = [&](QDialog& dialog) {
            save_shot(dialog, QStringLiteral("comparison_results"));
            header = dialog.findChild<QLabel*>(QStringLiteral("ComparisonHeader"))->text();
            report = dialog.findChild<QTextEdit*>(QStringLiteral("ComparisonReport"))->toPlainText();
            return int(QDialog::Accepted);
        };
        auto window = open_window(backup_name(1));
        window->compare_with_latest();
        QCOMPARE(interaction_.dialog_titles, QStringList{QStringLiteral("Comparison Results")});
        // The selected backup comes first and the newest second, so "added" means present in the
        // newest but not in the selected one.
        QCOMPARE(header,
                 QStringLiteral("<b style=\"color:#007a6a;\">Comparing Backups:</b><br>"
                                "<span style=\"color:#0066cc;\">📄 %1</span><br>"
                                "<span style=\"color:#0055aa;\">📄 %2 (latest)</span>")
                     .arg(backup_name(1), backup_name(2)));
        // Plain text is read back from the rich text widget, so "<b>Bold</b>" appears here with
        // its tags only if the report escaped it.
        QCOMPARE(report,
                 QStringLiteral("=== COMPARISON RESULTS ===\n\nIcon(s) Added: 1\nIcon(s) Removed: 1\n"
                                "Icon(s) Moved: 1\nIcon(s) Unchanged: 0\n\n--- ADDED ICONS ---\n  + New & shiny\n\n"
                                "--- REMOVED ICONS ---\n  - <b>Bold</b>\n\n--- MOVED ICONS ---\n  ↔ Moved\n"));
    }

    void comparing_with_the_newest_refusals_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("no selection") << false << "No Selection"
                                      << "Please select a backup to compare." << int(MessageIcon::Warning);
        // The icon crosses the data table as an int and is cast back to MessageIcon in the test.
        QTest::newRow("the newest itself")
            << true << "Same Backup"
            << "You selected the latest backup. Nothing to compare." << int(MessageIcon::Information);
    }
    void comparing_with_the_newest_refusals()
    {
        QFETCH(bool, select);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, icon);
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        fixture_->write_backup(backup_name(2), engine_backup(QString()));
        // Backup 2 is the newest of the two, so selecting it leaves nothing newer to compare with.
        // A null name opens the window without a selection.
        auto window = open_window(select ? backup_name(2) : QString());
        window->compare_with_latest();
        expect_message(MessageIcon(icon), title, text);
    }

    void the_newest_may_vanish_before_the_comparison()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        auto window = open_window(backup_name(1));
        // The file goes after the window has listed it, so its row is still there and selected.
        // The command gets past the selection check and then has to notice that the folder holds
        // no backup any more.
        QVERIFY(QFile::remove(QDir(fixture_->backup_dir()).filePath(backup_name(1))));
        window->compare_with_latest();
        expect_message(MessageIcon::Warning, QStringLiteral("Error"), QStringLiteral("No latest backup found"));
    }

    void a_backup_that_cannot_be_compared()
    {
        // This is well-formed JSON, but an array where a backup is an object, so a parser alone
        // would accept it. The newest backup is sound, which leaves the selected one as the only
        // cause of the failure.
        fixture_->write_backup(backup_name(1), "[1, 2]");
        fixture_->write_backup(backup_name(2), engine_backup(QString()));
        auto window = open_window(backup_name(1));
        window->compare_with_latest();
        expect_message(MessageIcon::Critical, QStringLiteral("Error"), QStringLiteral("Failed to compare backups"));
    }

    void comparing_two_picked_refusals_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("text");
        // Two backups exist here, so only the lack of a selection can cause the refusal. The next
        // row selects its single backup for the same reason.
        QTest::newRow("no selection") << 2 << false << "Please select a backup first.";
        QTest::newRow("one backup") << 1 << true << "There is only one backup. Nothing to compare against.";
    }
    void comparing_two_picked_refusals()
    {
        QFETCH(int, backups);
        QFETCH(bool, select);
        QFETCH(QString, text);
        for (int i = 1; i <= backups; ++i)
            fixture_->write_backup(backup_name(i), engine_backup(QString()));
        auto window = open_window(select ? backup_name(1) : QString());
        // A refusal has to come before the picker opens, hence the empty list of dialog titles
        // below.
        window->compare_selected_pair();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].text, text);
        QCOMPARE(interaction_.dialog_titles, QStringList());
    }

    void the_picker_offers_the_other_backups_and_needs_a_choice()
    {
#ifdef Q_OS_WIN
        const QString odd = QStringLiteral("[odd].json");  // Windows refuses < and > in file names
#else
        // The name does not follow the backup naming pattern, so no date or resolution can be read
        // from it. The angle brackets also show that the list displays names literally.
        const QString odd = QStringLiteral("<odd>.json");
#endif
        fixture_->write_backup(backup_name(1), engine_backup(QString(), {{"A", {1, 1}}}));
        fixture_->write_backup(backup_name(2, QStringLiteral("2560x1440")), engine_backup(QString(), {{"A", {1, 1}}}));
        fixture_->write_backup(odd, engine_backup(QString(), {{"A", {1, 1}}}));
        // The selected backup has no icons while each of the others holds "A", so the direction of
        // the comparison can be told from the report.
        fixture_->write_backup(backup_name(3), engine_backup(QString()));
        QStringList offered;
        QString report;
        // Called twice in one command: first with the picker, then with the results dialog. The
        // cast tells them apart.
        interaction_.dialog_handler = [&](QDialog& dialog) {
            if (auto* picker = qobject_cast<PickBackupDialog*>(&dialog)) {
                save_shot(*picker, QStringLiteral("pick_backup"));
                for (int row = 0; row < picker->list()->count(); ++row)
                    offered << picker->list()->item(row)->text();
                button(*picker, QStringLiteral("Compare"))->click();  // nothing selected: stays open
                // A fresh QDialog already has the result Rejected, so the result alone could not
                // show that something was chosen. Both are checked, and a picker that accepted
                // without a selection ends the attempt here.
                if (picker->result() == QDialog::Accepted || picker->chosen)
                    return int(QDialog::Rejected);
                // Row 0 is the newest of the offered backups, number 2.
                picker->list()->setCurrentRow(0);
                button(*picker, QStringLiteral("Compare"))->click();
                return picker->result();
            }
            report = dialog.findChild<QTextEdit*>()->toPlainText();
            return int(QDialog::Accepted);
        };
        auto window = open_window(backup_name(3));
        window->compare_selected_pair();
        QCOMPARE(interaction_.dialog_titles,
                 (QStringList{QStringLiteral("Pick Backup to Compare Against"), QStringLiteral("Comparison Results")}));
        // Newest first, with the undatable name last and the selected backup 3 left out. The
        // number given to backup_name sets both day and second: 2 becomes 2024/01/03 10:00:02.
        QCOMPARE(
            offered,
            (QStringList{
                QStringLiteral("2024/01/03 10:00:02  [2560x1440]  %1").arg(backup_name(2, QStringLiteral("2560x1440"))),
                QStringLiteral("2024/01/02 10:00:01  [1920x1080]  %1").arg(backup_name(1)),
                QStringLiteral("N/A  [N/A]  ") + odd}));
        // "A" is missing from the selected backup 3 and present in the picked backup 2, so it
        // counts as added. With the two sides swapped it would be reported as removed.
        QVERIFY2(report.contains(QStringLiteral("Icon(s) Added: 1")), qPrintable(report));
    }

    void a_double_click_in_the_picker_chooses()
    {
        PickBackupDialog picker({backup_name(1), backup_name(2)});
        QCOMPARE(picker.windowTitle(), QStringLiteral("Pick Backup to Compare Against"));
        QVERIFY(picker.list()->selectedItems().isEmpty());
        QListWidgetItem* second = picker.list()->item(1);
        second->setSelected(true);
        // Emitting the signal stands in for the mouse, so the dialog need not be shown or
        // executed. The item is selected beforehand, as the first press of a real double click
        // would do.
        emit picker.list()->itemDoubleClicked(second);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.chosen, backup_name(1 + 1));
        PickBackupDialog cancelled({backup_name(1)});
        button(cancelled, QStringLiteral("Cancel"))->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        // Rejected is also the result of a dialog nobody touched, so the empty choice is what
        // matters to a caller.
        QVERIFY(!cancelled.chosen);
    }

    // The picker tells backups apart by their tags; a long one is cut, whole in the tooltip.
    void the_picker_shows_tags()
    {
        // Forty times five characters give a tag of 200, well over the 150 allowed below for the
        // whole row, date and file name included.
        const QString long_tag = QStringLiteral("Long ").repeated(40);
        PickBackupDialog picker({backup_name(1), backup_name(2), backup_name(3)}, nullptr,
                                {{backup_name(1), QStringLiteral("Work <b>")}, {backup_name(2), long_tag}});
        QCOMPARE(picker.list()->item(0)->text(),
                 QStringLiteral("2024/01/02 10:00:01  [1920x1080]  %1  — Work <b>").arg(backup_name(1)));
        QCOMPARE(picker.list()->item(0)->toolTip(), QStringLiteral("Work <b>"));
        const QString cut = picker.list()->item(1)->text();
        QVERIFY(cut.endsWith(QChar(0x2026)));
        QVERIFY(cut.size() < 150);
        QCOMPARE(picker.list()->item(1)->toolTip(), long_tag);
        // A backup without an entry in the tag map gets no dash either, so its row does not end in
        // an empty tag.
        QVERIFY(!picker.list()->item(2)->text().contains(QStringLiteral("—")));
    }

    // Count lines are coloured in the forms a catalogue gives them too.
    void translated_count_lines_are_coloured_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("colour");
        QTest::newRow("one added") << "Icon Added: 1" << "#007a6a";
        QTest::newRow("removed") << "Icons Removed: 2" << "#cc2200";
        QTest::newRow("moved") << "Icons Moved: 0" << "#856a00";
        QTest::newRow("unchanged") << "Icons Unchanged: 12" << "#717171";
        // The text after the number makes this something other than a count line, so it must stay
        // uncoloured even though it begins like one.
        QTest::newRow("other number") << "Icons Removed: 2 of 3" << "";
    }
    void translated_count_lines_are_coloured()
    {
        QFETCH(QString, line);
        QFETCH(QString, colour);
        // The owner passed to the install call dies when the function returns, so the plurals are
        // installed anew for each row.
        QObject owner;
        QVERIFY(install_english_plurals(&owner));
        const QString html = _colorize_report(line);
        // An empty colour in the data means that no colour may appear anywhere in the paragraph.
        // Otherwise the closing semicolon pins the complete value.
        if (colour.isEmpty())
            QVERIFY2(!html.contains(QStringLiteral("color:")), qPrintable(html));
        else
            QVERIFY2(html.contains(QStringLiteral("color:") + colour + u';'), qPrintable(html));
    }

    // Right to left: headings and lines with Latin names align to the same side.
    void report_lines_share_the_window_direction()
    {
        // The direction is read from the parsed blocks rather than from the HTML, so it is what
        // the text widget would really use. "+ Notes" has only Latin letters and would run left to
        // right if its own text decided.
        QTextDocument document;
        document.setHtml(_colorize_report(QStringLiteral("=== نتائج ===\n\n  + Notes\nIcon(s) Added: 1"), QColor(Qt::white),
                                          Qt::RightToLeft));
        int blocks = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++blocks)
            QCOMPARE(block.blockFormat().layoutDirection(), Qt::RightToLeft);
        // Heading, blank line, icon and count make four blocks, which proves that the loop also
        // covered the blank one.
        QCOMPARE(blocks, 4);
    }

    void report_lines_are_coloured_by_what_they_say_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("style");
        QTest::newRow("title") << "=== COMPARISON RESULTS ==="
                               << "color:#007a6a; font-weight:bold; font-size:12pt;";
        QTest::newRow("section") << "--- MOVED ICONS ---"
                                 << "color:#856a00; font-weight:bold; margin-top:10px;";
        QTest::newRow("added count") << "Icon(s) Added: 3"
                                     << "color:#007a6a;";
        QTest::newRow("added icon") << "  + Bin"
                                    << "color:#007a6a;";
        // A count of zero keeps the colour of its kind.
        QTest::newRow("removed count") << "Icon(s) Removed: 0"
                                       << "color:#cc2200;";
        QTest::newRow("removed icon") << "  - Bin"
                                      << "color:#cc2200;";
        QTest::newRow("moved count") << "Icon(s) Moved: 1"
                                     << "color:#856a00;";
        QTest::newRow("moved icon") << "  ↔ Bin"
                                    << "color:#856a00;";
        QTest::newRow("unchanged") << "Icon(s) Unchanged: 9"
                                   << "color:#717171;";  // grey, dark enough to read on white
        QTest::newRow("identical") << "✓ No differences - backups are identical!"
                                   << "color:#2e7d32; font-weight:bold;";
        // The line contains the section dashes and the tick as well, yet its leading plus sign
        // decides.
        QTest::newRow("first rule wins") << "  + a --- b ✓"
                                         << "color:#007a6a;";
    }
    void report_lines_are_coloured_by_what_they_say()
    {
        QFETCH(QString, line);
        QFETCH(QString, style);
        // The whole paragraph is compared, so an extra style or an unescaped name fails too. The
        // pre-wrap style keeps the two leading spaces of icon lines, which HTML would otherwise
        // collapse.
        QCOMPARE(_colorize_report(line),
                 QStringLiteral("<p style=\"margin:0px; white-space:pre-wrap; %1\">%2</p>")
                     .arg(style, line.toHtmlEscaped()));
    }

    void the_report_has_one_paragraph_per_line()
    {
        // Splitting at the newlines gives "a", an empty line, "<b>" and a last empty line after
        // the final newline: four paragraphs, two of them empty.
        const QString html = _colorize_report(QStringLiteral("a\n\n<b>\n"));
        QCOMPARE(html.count(QStringLiteral("<p ")), 4);
        QCOMPARE(html.count(QStringLiteral("-qt-paragraph-type:empty")), 2);
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;")));
        QTextDocument document;
        document.setHtml(html);
        // Going through QTextDocument and back must return the same text. A lost empty paragraph
        // would show up here as a missing newline.
        QCOMPARE(document.toPlainText(), QStringLiteral("a\n\n<b>\n"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestBackupManagerCompare)
#include "tst_backup_manager_compare.moc"
