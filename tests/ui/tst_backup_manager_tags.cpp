/*
 * Checks how the backup manager colours tags and saves an edited one, from the palette function up
 * to the pixels in the table. Tests write backup files, open the window, which loads them, and
 * then set a cell's text, which makes the window save at once. The outcome is read from four
 * places: the file's bytes or time, the cell, the list-changed signal and the recorded messages. A
 * failed or needless edit has to leave the file exactly as it was.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "support/backup_files.h"
#include "support/file_size_limit.h"
#include "support/scripted_interaction.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/manager/tag_colors.h"

using namespace tavrino;
using test::backup_name;
using test::engine_backup;

namespace {

// An accented name, a tick and a negative coordinate: values that a careless rewrite of the file
// could alter while changing the description.
const std::vector<std::pair<QString, QPoint>> kIcons = {{QStringLiteral("Recycle Bin"), QPoint(20, 2)},
                                                        {QStringLiteral("Café ✓"), QPoint(-96, 1080)}};

// Looks the row up by the stored file name, because sorting makes row numbers unreliable. Gives
// nullptr if the backup is not listed.
QTableWidgetItem* tag_item(const QTableWidget& table, const QString& name)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->data(Qt::UserRole).toString() == name)
            return table.item(row, 0);
    }
    return nullptr;
}

// A cell without a colour yields an invalid QColor here, so tests for "no colour" look at the
// stored QVariant instead.
QColor colour_of(const QTableWidgetItem* item)
{
    return item->data(TAG_COLOR_ROLE).value<QColor>();
}

} // namespace

class TestBackupManagerTags : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> fixture_;
    test::ScriptedInteraction interaction_;

    std::unique_ptr<BackupManagerWindow> open_window()
    {
        return std::make_unique<BackupManagerWindow>(fixture_->engine(), interaction_);
    }

private slots:
    // Runs before every test and data row, so no file, message or colour choice carries over.
    void init()
    {
        fixture_ = std::make_unique<test::EngineFixture>();
        interaction_ = test::ScriptedInteraction();
    }

    void colours_follow_the_palette_in_order_of_first_use()
    {
        TagColorCache cache;
        // An empty tag gets no colour and takes no place in the palette: "a" still receives the
        // first colour afterwards.
        QVERIFY(!_assign_tag_color(QString(), cache));
        QCOMPARE(*_assign_tag_color(QStringLiteral("a"), cache), QColor(0x4A, 0x90, 0xD9));
        QCOMPARE(*_assign_tag_color(QStringLiteral("A"), cache), QColor(0x7B, 0x68, 0xEE));  // case-sensitive
        QCOMPARE(*_assign_tag_color(QStringLiteral("a"), cache), QColor(0x4A, 0x90, 0xD9));
        const QColor rest[] = {QColor(0x2E, 0xCC, 0x71), QColor(0xE6, 0x7E, 0x22), QColor(0xE7, 0x4C, 0x3C),
                               QColor(0x1A, 0xBC, 0x9C), QColor(0xF3, 0x9C, 0x12), QColor(0xE9, 0x1E, 0x8C),
                               QColor(0x4A, 0x90, 0xD9)};
        // "a" and "A" hold the first two colours and tags 0 to 5 take the other six. Tag 6 is the
        // ninth distinct tag and starts again at the first colour, so colours can repeat once
        // there are more than eight tags.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(*_assign_tag_color(QStringLiteral("tag %1").arg(i), cache), rest[i]);
        QCOMPARE(cache.size(), 9);
        // Qt::UserRole is 256, so this is ten above it and clear of the role that holds the file
        // name.
        QCOMPARE(TAG_COLOR_ROLE, 266);
    }

    // In the store's order, newest first, before the table sorts them.
    void the_table_colours_tags_newest_first()
    {
        // Tag 0 goes to backup 20, the newest, and Tag 8 to backup 12. The ninth tag therefore
        // wraps round to the first colour.
        for (int i = 0; i < 9; ++i)
            fixture_->write_backup(backup_name(20 - i), engine_backup(QStringLiteral("Tag %1").arg(i)));
        fixture_->write_backup(backup_name(5), engine_backup(QStringLiteral("Tag 1")));
        fixture_->write_backup(backup_name(4), engine_backup(QString()));
        auto window = open_window();
        const QTableWidget& table = *window->table();
        QCOMPARE(colour_of(tag_item(table, backup_name(20))), QColor(0x4A, 0x90, 0xD9));
        QCOMPARE(colour_of(tag_item(table, backup_name(19))), QColor(0x7B, 0x68, 0xEE));
        QCOMPARE(colour_of(tag_item(table, backup_name(12))), QColor(0x4A, 0x90, 0xD9));  // the ninth tag
        QCOMPARE(colour_of(tag_item(table, backup_name(5))), QColor(0x7B, 0x68, 0xEE));  // same tag, same colour
        // The role is left unset for an untagged backup, rather than filled with some neutral
        // colour.
        QVERIFY(!tag_item(table, backup_name(4))->data(TAG_COLOR_ROLE).isValid());
    }

    void an_edit_rewrites_only_the_description_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QColor>("colour");  // the window already knows "Other" (and "Old")
        // Backup 2 is newer, so "Other" takes the first colour. With no stored tag, "Work" is the
        // second to be seen; in the next row "Old" already has the second colour and the new tag
        // gets the third.
        QTest::newRow("new tag") << QString() << QStringLiteral("  Work  ") << QStringLiteral("Work")
                                 << QColor(0x7B, 0x68, 0xEE);
        QTest::newRow("markup") << QStringLiteral("Old") << QStringLiteral("<i>x</i> & \"y\"")
                                << QStringLiteral("<i>x</i> & \"y\"") << QColor(0x2E, 0xCC, 0x71);
        QTest::newRow("cleared") << QStringLiteral("Old") << QStringLiteral("   ") << QString() << QColor();
    }
    void an_edit_rewrites_only_the_description()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QColor, colour);
        const QString name = backup_name(1);
        fixture_->write_backup(name, engine_backup(stored, kIcons));
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("Other")));
        auto window = open_window();
        // The spy is attached after loading, so it counts the edit alone.
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        QTableWidgetItem* item = tag_item(*window->table(), name);
        item->setText(typed);  // what committing the inline editor does

        // The entire file is compared with a freshly built backup, so the icons and the layout
        // must survive along with the trimmed tag. The save has finished by the time setText()
        // returns, as the item's change signal is delivered directly.
        QCOMPARE(fixture_->read_backup(name), engine_backup(saved, kIcons));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(interaction_.messages.size(), 0);
        QCOMPARE(item->text(), typed);  // the cell keeps what was typed
        if (saved.isEmpty())
            QVERIFY(!item->data(TAG_COLOR_ROLE).isValid());
        else
            QCOMPARE(colour_of(item), colour);
    }

    void the_tag_of_another_backup_shares_its_colour()
    {
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("Home")));
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        auto window = open_window();
        QTableWidgetItem* item = tag_item(*window->table(), backup_name(1));
        // "Home" received its colour when the window loaded backup 2. The edit has to find that
        // entry instead of moving on to the next colour.
        item->setText(QStringLiteral("Home"));
        QCOMPARE(colour_of(item), colour_of(tag_item(*window->table(), backup_name(2))));
    }

    void the_same_tag_writes_nothing()
    {
        const QString name = backup_name(1);
        const QByteArray before = engine_backup(QStringLiteral("Work"));
        fixture_->write_backup(name, before);
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        // An old modification time exposes a rewrite even when the bytes come out the same.
        const QDateTime long_ago(QDate(2020, 1, 1), QTime(8, 0));
        {
            // ReadWrite opens the file without truncating it, and the time can only be set while
            // it is open. The inner scope closes it before the edit.
            QFile file(QDir(fixture_->backup_dir()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
        // The spaces are trimmed before the comparison with the stored "Work", so this counts as
        // no change.
        tag_item(*window->table(), name)->setText(QStringLiteral("  Work "));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture_->read_backup(name), before);
        QCOMPARE(QFileInfo(QDir(fixture_->backup_dir()).filePath(name)).lastModified(), long_ago);
    }

    void a_broken_backup_keeps_its_bytes_and_the_cell_is_emptied()
    {
        const QString name = backup_name(1);
        // The JSON stops before the icons, so the edit cannot be merged into it, and writing
        // anyway would destroy what is left.
        const QByteArray broken = "{\"description\": \"Old\", \"icons\": ";
        fixture_->write_backup(name, broken);
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        QTableWidgetItem* item = tag_item(*window->table(), name);
        item->setText(QStringLiteral("New"));

        // Emptying the cell after the failure is itself a cell change. Exactly one message shows
        // that it did not start a second save.
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Error"));
        QVERIFY2(interaction_.messages[0].text.startsWith(QStringLiteral("Failed to save tag: parse error")),
                 qPrintable(interaction_.messages[0].text));
        QCOMPARE(item->text(), QString());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture_->read_backup(name), broken);
    }

    void a_full_disk_puts_the_stored_tag_back()
    {
        REQUIRE_FILE_SIZE_LIMIT();
        const QString name = backup_name(1);
        const QByteArray before = engine_backup(QStringLiteral("Old"), kIcons);
        fixture_->write_backup(name, before);
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        QTableWidgetItem* item = tag_item(*window->table(), name);
        const QColor colour = colour_of(item);

        {
            // Half the file's size lets a write begin but not finish. The limit lives only in this
            // scope, so the checks below run without it.
            const test::FileSizeLimit limit(before.size() / 2);
            item->setText(QStringLiteral("New"));
        }

        QCOMPARE(interaction_.messages.size(), 1);
        QVERIFY(interaction_.messages[0].text.startsWith(QStringLiteral("Failed to save tag: ")));
        QCOMPARE(item->text(), QStringLiteral("Old"));
        QCOMPARE(colour_of(item), colour);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture_->read_backup(name), before);
        // Hidden files are listed too, so a temporary file left by the failed save would be
        // noticed.
        QCOMPARE(QDir(fixture_->backup_dir()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void loading_never_writes_or_asks()
    {
        // One file cannot be parsed and the other has a padded tag. Both would tempt a loader to
        // complain or to tidy up the file.
        fixture_->write_backup(backup_name(1), "{\"description\": \"x\", ");
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("  spaced  ")));
        const QDateTime long_ago(QDate(2020, 1, 1), QTime(8, 0));
        for (const QString& name : {backup_name(1), backup_name(2)}) {
            QFile file(QDir(fixture_->backup_dir()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        // The constructor has loaded the list once already. This second load also refills cells
        // that exist, and those changes must not be taken for edits.
        window->load_backups();
        // Trimming happens for display only; the unchanged file time below shows that the spaces
        // stay on disk.
        QCOMPARE(tag_item(*window->table(), backup_name(2))->text(), QStringLiteral("spaced"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(interaction_.messages.size(), 0);
        for (const QString& name : {backup_name(1), backup_name(2)})
            QCOMPARE(QFileInfo(QDir(fixture_->backup_dir()).filePath(name)).lastModified(), long_ago);
    }

    void the_delegate_draws_the_bar_left_of_the_cell()
    {
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("Tagged")));
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        auto window = open_window();
        window->show();
        // The table needs its final geometry before cell rectangles are measured and pixels read.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTableWidget& table = *window->table();
        // The viewport is grabbed rather than the table, because visualItemRect() gives viewport
        // coordinates.
        const QImage image = table.viewport()->grab().toImage();
        const QRect tagged = table.visualItemRect(tag_item(table, backup_name(2)));
        const QRect untagged = table.visualItemRect(tag_item(table, backup_name(1)));
        const int y = tagged.center().y();
        for (int x = tagged.left(); x < tagged.left() + TagColorDelegate::BAR_WIDTH; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(0x4A, 0x90, 0xD9));
        // One pixel past the bar the colour must have ended, and the untagged row must not show it
        // at all.
        QVERIFY(image.pixelColor(tagged.left() + TagColorDelegate::BAR_WIDTH + 1, y) != QColor(0x4A, 0x90, 0xD9));
        QVERIFY(image.pixelColor(untagged.left() + 2, untagged.center().y()) != QColor(0x4A, 0x90, 0xD9));
    }
};

// Provides main() with the QApplication that the window and the grab need.
QTEST_MAIN(TestBackupManagerTags)
#include "tst_backup_manager_tags.moc"
