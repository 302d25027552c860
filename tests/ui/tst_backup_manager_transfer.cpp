/*
 * Drives the export and import flows of the backup manager window with scripted answers in place
 * of live dialogs. A typical test writes backups through the fixture, opens a window on them,
 * queues answers in the shared script, and calls export_backups() or import_backups(). It then
 * checks the questions and messages the script recorded and the files that were left behind. The
 * order matters: backups must exist before the window is built, and answers must be queued before
 * the call that uses them. init() renews all shared state, so no test sees another's files or
 * answers.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "support/archive_contents.h"
#include "support/backup_files.h"
#include "support/scripted_interaction.h"
#include "support/zip_builder.h"
#include "ui/manager/backup_manager_window.h"

using namespace tavrino;
using test::backup_name;
using test::archive_names;
using test::engine_backup;

namespace {


} // namespace

class TestBackupManagerTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> fixture_;
    // Handed to each window in open_window(). Tests fill items, save_names, directories and
    // open_names as answers, and read choices, chooser_titles and messages as the record. A
    // question with no answer queued counts as cancelled.
    test::ScriptedInteraction interaction_;
    // Target of the exports and source of the imports. It lies under the fixture's directory, so
    // it is set again whenever the fixture is replaced.
    QString outside_;

    // Builds the window on the backups present at that moment and selects the row whose file name,
    // kept under Qt::UserRole in column 0, equals the argument. An empty name leaves the selection
    // alone; a name not in the table selects nothing and raises no failure.
    std::unique_ptr<BackupManagerWindow> open_window(const QString& selected = {})
    {
        auto window = std::make_unique<BackupManagerWindow>(fixture_->engine(), interaction_);
        for (int row = 0; row < window->table()->rowCount(); ++row) {
            if (!selected.isEmpty() && window->table()->item(row, 0)->data(Qt::UserRole).toString() == selected)
                window->table()->selectRow(row);
        }
        return window;
    }
    // Gives each backup its own tag and position, so number 2 has "Tag 2" and icon A at (2, 2).
    // The search test relies on the distinct tags, and the content checks on the distinct
    // positions.
    void write_three()
    {
        for (int i = 1; i <= 3; ++i)
            fixture_->write_backup(backup_name(i), engine_backup(QStringLiteral("Tag %1").arg(i), {{"A", {i, i}}}));
    }
    // The count is fixed text, so this answer matches the offered scope only after write_three().
    QString all_scope() const { return QStringLiteral("All backups (3 files)"); }

private slots:
    // Qt Test calls this before every test function and again before every data row.
    void init()
    {
        fixture_ = std::make_unique<test::EngineFixture>();
        // Leftover answers or recorded messages would upset the next row, since the tests compare
        // exact sizes and fixed indexes.
        interaction_ = test::ScriptedInteraction();
        outside_ = fixture_->directory.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside_));
    }

    // With an empty backup folder the export must stop at one message, before the scope question
    // is put.
    void nothing_to_export_asks_nothing()
    {
        auto window = open_window();
        window->export_backups();
        QCOMPARE(interaction_.choices.size(), 0);
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("No Backups"));
        QCOMPARE(interaction_.messages[0].text, QStringLiteral("There are no backup files to export."));
    }

    void the_scope_offers_the_selection_only_when_there_is_one_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QStringList>("scopes");
        QTest::newRow("nothing selected") << false << QStringList{QStringLiteral("All backups (3 files)")};
        QTest::newRow("one selected") << true
                                      << QStringList{QStringLiteral("All backups (3 files)"),
                                                     QStringLiteral("Selected backup only (%1)").arg(backup_name(2))};
    }
    void the_scope_offers_the_selection_only_when_there_is_one()
    {
        QFETCH(bool, select);
        QFETCH(QStringList, scopes);
        write_three();
        auto window = open_window(select ? backup_name(2) : QString());
        window->export_backups();  // cancelled at the first question
        // No answer was queued, so the scope question is recorded and then cancelled. A second
        // entry here would mean the format was asked for regardless.
        QCOMPARE(interaction_.choices.size(), 1);
        QCOMPARE(interaction_.choices[0].title, QStringLiteral("Export Backups"));
        QCOMPARE(interaction_.choices[0].label, QStringLiteral("What do you want to export?"));
        QCOMPARE(interaction_.choices[0].items, scopes);
        // Index 0 is "All backups", which stays the default even when a row is selected.
        QCOMPARE(interaction_.choices[0].current, 0);
        QCOMPARE(interaction_.messages.size(), 0);
    }

    void exports_as_zip_data()
    {
        QTest::addColumn<bool>("selected_only");
        QTest::addColumn<QStringList>("entries");
        // The lists are compared in order, so the archive must hold the highest number first: 3,
        // 2, 1.
        QTest::newRow("all, even those the filter hides")
            << false << QStringList{backup_name(3), backup_name(2), backup_name(1)};
        QTest::newRow("the selected one") << true << QStringList{backup_name(2)};
    }
    void exports_as_zip()
    {
        QFETCH(bool, selected_only);
        QFETCH(QStringList, entries);
        write_three();
        auto window = open_window(backup_name(2));
        // Only backup 2 carries this tag. The "all" row must still export three files, which shows
        // that the scope follows the backups and not the visible rows.
        window->search_field()->setText(QStringLiteral("Tag 2"));
        const QString archive = QDir(outside_).filePath(QStringLiteral("export.zip"));
        // The answers are used in the order of the questions: first the scope, then the format.
        // The file chooser takes its answer from save_names.
        interaction_.items = {selected_only ? QStringLiteral("Selected backup only (%1)").arg(backup_name(2))
                                            : all_scope(),
                              QStringLiteral("ZIP archive (.zip)")};
        interaction_.save_names = {archive};
        window->export_backups();

        QCOMPARE(interaction_.choices[1].title, QStringLiteral("Export Format"));
        QCOMPARE(interaction_.choices[1].label, QStringLiteral("Choose export format:"));
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(interaction_.choices[1].items, (QStringList{"ZIP archive (.zip)", "Folder (copy .json files)"}));
        QCOMPARE(interaction_.chooser_titles, QStringList{QStringLiteral("Save ZIP Archive")});
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Export Successful"));
        QCOMPARE(interaction_.messages[0].text,
                 QStringLiteral("Exported %1 backup(s) to:\n%2").arg(entries.size()).arg(archive));
        QCOMPARE(archive_names(archive), entries);
    }

    void a_failed_zip_export_is_reported()
    {
        write_three();
        auto window = open_window();
        // The folder "missing" is never created, so the archive cannot be opened for writing
        // there.
        const QString archive = QDir(outside_).filePath(QStringLiteral("missing/export.zip"));
        interaction_.items = {all_scope(), QStringLiteral("ZIP archive (.zip)")};
        interaction_.save_names = {archive};
        window->export_backups();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Export Failed"));
        // Only the fixed head is compared; the cause that follows the line break may vary.
        QVERIFY(interaction_.messages[0].text.startsWith(QStringLiteral("Could not create ZIP archive:\n")));
    }

    void exports_to_a_folder()
    {
        write_three();
        auto window = open_window();
        interaction_.items = {all_scope(), QStringLiteral("Folder (copy .json files)")};
        interaction_.directories = {outside_};
        // A file of the same name is already there, and the export has to replace it. A bare
        // QFile::copy() would not do, as it refuses to overwrite an existing target.
        test::write_file(QDir(outside_).filePath(backup_name(1)), "older");
        window->export_backups();
        QCOMPARE(interaction_.chooser_titles, QStringList{QStringLiteral("Select Destination Folder")});
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Export Successful"));
        QCOMPARE(interaction_.messages[0].text, QStringLiteral("Exported 3 backup(s) to:\n%1").arg(outside_));
        // The expected bytes are built again from the values write_three() used for number 1. The
        // copy is read without text translation, so this is an exact comparison that also rules
        // out the "older" content.
        QCOMPARE(test::engine_backup(QStringLiteral("Tag 1"), {{"A", {1, 1}}}), [&] {
            QFile file(QDir(outside_).filePath(backup_name(1)));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }());
    }

    void a_partial_folder_export_lists_the_failures()
    {
        write_three();
        auto window = open_window();
        // The directory blocks one copy out of three. The other two must still be made, hence
        // "Exported 2 file(s)" and a warning instead of a critical message.
        QVERIFY(QDir(outside_).mkdir(backup_name(2)));  // a folder where a copy should go
        interaction_.items = {all_scope(), QStringLiteral("Folder (copy .json files)")};
        interaction_.directories = {outside_};
        window->export_backups();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Export Partial"));
        QVERIFY2(interaction_.messages[0].text.startsWith(
                     QStringLiteral("Exported 2 file(s). Errors:\n%1: ").arg(backup_name(2))),
                 qPrintable(interaction_.messages[0].text));
    }

    void cancelling_any_step_ends_silently_data()
    {
        // Counts the questions answered before the cancel. With 1 the scope is given and the
        // format is cancelled; with 2 both are given and the archive chooser gets no name.
        QTest::addColumn<int>("answered");
        QTest::newRow("scope") << 0;
        QTest::newRow("format") << 1;
        QTest::newRow("archive name") << 2;
    }
    void cancelling_any_step_ends_silently()
    {
        QFETCH(int, answered);
        write_three();
        auto window = open_window();
        const QStringList answers = {all_scope(), QStringLiteral("ZIP archive (.zip)")};
        for (int i = 0; i < std::min(answered, 2); ++i)
            interaction_.items.push_back(answers[i]);
        window->export_backups();
        window->import_backups();  // no files chosen
        QCOMPARE(interaction_.messages.size(), 0);
        // No file may appear before the last step is confirmed, not even an empty archive.
        QCOMPARE(QDir(outside_).entryList(QDir::Files), QStringList());
    }

    void importing_an_archive_twice()
    {
        write_three();
        const QString archive = QDir(outside_).filePath(QStringLiteral("all.zip"));
        {
            // The inner block destroys the exporting window before its backups are deleted and the
            // script is replaced.
            auto source = open_window();
            interaction_.items = {all_scope(), QStringLiteral("ZIP archive (.zip)")};
            interaction_.save_names = {archive};
            source->export_backups();
        }
        // With the originals gone the first import brings in all 3. The second then finds the same
        // names in place and skips all 3.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(QFile::remove(QDir(fixture_->backup_dir()).filePath(backup_name(i))));
        // Drops the export's message and chooser title, so the indexes below start at the imports.
        interaction_ = test::ScriptedInteraction();
        auto window = open_window();
        // Attached after the window is built, so only signals sent by the two imports are counted.
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        // The outer list has one entry per chooser; the inner list holds the files picked in it.
        interaction_.open_names = {{archive}, {archive}};
        window->import_backups();
        window->import_backups();

        QCOMPARE(interaction_.chooser_titles, (QStringList{"Import Backups", "Import Backups"}));
        QCOMPARE(changed.count(), 2);  // also when nothing was imported
        QCOMPARE(interaction_.messages.size(), 2);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Import Successful"));
        QCOMPARE(interaction_.messages[0].text,
                 QStringLiteral("Import complete.\n\n✓ Imported: 3\n⏭ Skipped (already exist): 0"));
        QCOMPARE(interaction_.messages[1].title, QStringLiteral("Import Successful"));
        QCOMPARE(interaction_.messages[1].text,
                 QStringLiteral("Import complete.\n\n✓ Imported: 0\n⏭ Skipped (already exist): 3"));
        QCOMPARE(window->table()->rowCount(), 3);  // reloaded
        QCOMPARE(fixture_->read_backup(backup_name(1)), engine_backup(QStringLiteral("Tag 1"), {{"A", {1, 1}}}));
    }

    void import_errors_come_after_the_counts()
    {
        const QString good = QDir(outside_).filePath(backup_name(5));
        const QString bom = QDir(outside_).filePath(backup_name(6));
        test::write_file(good, engine_backup(QString()));
        // The JSON after the three BOM bytes is the same as in the good file, so the BOM alone
        // causes the refusal.
        test::write_file(bom, "\xEF\xBB\xBF" + engine_backup(QString()));
        auto window = open_window();
        // Both files are picked in one chooser, which makes it one import with one combined
        // message.
        interaction_.open_names = {{good, bom}};
        window->import_backups();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Import Results"));
        // One bad file does not stop the good one, and the error line names the file without its
        // folder.
        QCOMPARE(interaction_.messages[0].text,
                 QStringLiteral("Import complete.\n\n✓ Imported: 1\n⏭ Skipped (already exist): 0\n\nErrors:\n"
                                "%1: Unexpected UTF-8 BOM: line 1 column 1 (char 0)")
                     .arg(backup_name(6)));
        QCOMPARE(window->table()->rowCount(), 1);
    }
};

QTEST_MAIN(TestBackupManagerTransfer)
#include "tst_backup_manager_transfer.moc"
