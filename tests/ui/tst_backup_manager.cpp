/*
 * Drives a BackupManagerWindow over a fixture's backup store and checks what its table, details,
 * preview, buttons and dialogs do. A test writes its backup files first, then opens the window,
 * because the table is expected to be filled right after construction. Questions and messages go
 * to a ScriptedInteraction, which records them and takes its replies from the answers a test sets
 * before the action. Rows are looked up by the filename kept under Qt::UserRole in column 0, since
 * sorting, filtering and reloading change what stands at a row number.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QFileInfo>
#include <QtTest>

#include "core/i18n/english_plurals.h"
#include "support/backup_files.h"
#include "support/scripted_interaction.h"
#include "ui/manager/backup_manager_window.h"
#include "ui/preview/diff_preview_widget.h"

using namespace tavrino;
using test::backup_name;
using test::engine_backup;

namespace {

// Gives one entry for each row in the current sort order, hidden rows included. A cell without an
// item becomes an empty string, so the indices still match the rows.
QStringList column_texts(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// Returns filenames instead of the displayed tags, because tags may be empty or repeated. Column 0
// must have an item in each visible row. The placeholder row of an empty store would add an empty
// string.
QStringList visible_names(const QTableWidget& table)
{
    QStringList names;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!table.isRowHidden(row))
            names << table.item(row, 0)->data(Qt::UserRole).toString();
    }
    return names;
}

// The result is a row in the current sort order and holds only until the table is sorted or
// reloaded. Hidden rows are found too, and -1 means that no row carries the name.
int row_of(const QTableWidget& table, const QString& name)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0) && table.item(row, 0)->data(Qt::UserRole).toString() == name)
            return row;
    }
    return -1;
}

// setColor without a colour group sets the role for active, inactive and disabled widgets alike,
// so disabled text gets no dimmer shade of its own here.
QPalette dark_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    palette.setColor(QPalette::Base, QColor(0x2B, 0x2B, 0x2B));
    palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
    palette.setColor(QPalette::Button, QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
    palette.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    palette.setColor(QPalette::ToolTipBase, QColor(0x2B, 0x2B, 0x2B));
    palette.setColor(QPalette::ToolTipText, QColor(0xE8, 0xE8, 0xE8));
    return palette;
}

// Counts exact matches only, so pixels blended by antialiasing are left out and callers compare
// with a lower bound. rgb() drops the alpha value, and each comparison adds 0 or 1.
int count_pixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

} // namespace

// Each test gets a new engine fixture and an empty interaction from init. The window works on both
// while it lives, so it is kept in a local of the test and is gone before init replaces them.
class TestBackupManager : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> fixture_;
    // Replies in answers are used in order, one for each question, so {false, true} declines the
    // first and confirms the second. The object keeps its address when init assigns a fresh value
    // to it, and a window sees answers that are set after it was opened.
    test::ScriptedInteraction interaction_;

    // The window comes back unshown. Tests that click, type, measure geometry or check visibility
    // call show() themselves and, where it matters, wait for exposure.
    std::unique_ptr<BackupManagerWindow> open_window()
    {
        return std::make_unique<BackupManagerWindow>(fixture_->engine(), interaction_);
    }
    // QVERIFY returns from the function it stands in, so a missing row is recorded as a failure
    // and ends this helper, while the calling test runs on.
    void select(BackupManagerWindow& window, const QString& name)
    {
        const int row = row_of(*window.table(), name);
        QVERIFY(row >= 0);
        window.table()->selectRow(row);
    }

private slots:
    // Runs once before the first test. Qt picks plural forms for counted texts from a translation,
    // and the restore question is expected to say "1 icon" but "2 icons".
    void initTestCase() { QVERIFY(install_english_plurals(QCoreApplication::instance())); }
    void init()
    {
        // This is the desktop that previews and restore counts compare a backup with. The icons
        // lie 200 px apart on both axes, far more than the few pixels by which the tests shift
        // them.
        fixture_ = std::make_unique<test::EngineFixture>(
            std::vector<test::Icon>{{"In place", 100, 100}, {"Edge", 300, 300}, {"Moved", 500, 500}});
        // Starting with no recorded questions or messages is what lets the tests compare exact
        // counts.
        interaction_ = test::ScriptedInteraction();
    }

    // The window as the user first sees it, and what its buttons start.
    void the_window_as_laid_out()
    {
        auto window = open_window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Select, Restore, or Delete Backup"));
        QCOMPARE(window->minimumSize(), QSize(1000, 550));
        QCOMPARE(window->size(), QSize(1300, 720));
        QCOMPARE(window->search_field()->placeholderText(), QStringLiteral("Search by tag, resolution, or date..."));
        QVERIFY(window->search_field()->isClearButtonEnabled());
        QCOMPARE(window->details_label()->text(), QStringLiteral("Select a backup to see details."));

        const QTableWidget& table = *window->table();
        QStringList headers;
        for (int column = 0; column < table.columnCount(); ++column)
            headers << table.horizontalHeaderItem(column)->text();
        QCOMPARE(headers, (QStringList{"Tag / Description", "Resolution", "Icons", "Timestamp"}));
        QCOMPARE(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        // Each pair is a column and its design width. Column 0 is left out because it stretches
        // over what remains.
        for (const auto& [column, width] : {std::pair{1, 80}, std::pair{2, 46}, std::pair{3, 140}}) {
            QCOMPARE(table.horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
            // At least the design width; wider only as far as the heading needs (the fonts differ by system).
            const int size = table.horizontalHeader()->sectionSize(column);
            QFont bold = table.horizontalHeader()->font();
            bold.setBold(true);
            const int heading = QFontMetrics(bold).horizontalAdvance(table.horizontalHeaderItem(column)->text());
            // For the "Icons" column of width 46, a bold heading 40 px wide would allow exactly 46
            // or anything from 47 to 70.
            QVERIFY2(size == width || (size > width && size <= heading + 30), qPrintable(QString::number(size)));
        }
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        // A single click is not among the triggers, so it selects a row without opening the tag
        // editor.
        QCOMPARE(table.editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!table.verticalHeader()->isVisible() || table.verticalHeader()->isHidden());
        QVERIFY(table.alternatingRowColors());
        QCOMPARE(table.minimumWidth(), 490);
        QVERIFY(table.isSortingEnabled());

        // Keying by the label lets the test fetch buttons by text. QMap returns its keys sorted,
        // so the expected list is alphabetical and not in layout order, with the emoji label
        // behind the ASCII ones.
        QMap<QString, QPushButton*> buttons;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            buttons[button->text()] = button;
        QCOMPARE(buttons.keys(), (QStringList{"Close", "Export Backups...", "Import Backups...",
                                              "Restore Selected Layout", "📊 Compare Two Selected..."}));
        QVERIFY(!buttons["Restore Selected Layout"]->isEnabled());
        QVERIFY(!buttons["📊 Compare Two Selected..."]->isEnabled());
        QCOMPARE(buttons["Export Backups..."]->toolTip(),
                 QStringLiteral("Export selected or all backups to a folder or ZIP archive"));
        QCOMPARE(buttons["Import Backups..."]->toolTip(),
                 QStringLiteral("Import backup files (.json) or a ZIP archive from another installation"));
        // Told apart by drawn icons, not by the emoji font.
        QVERIFY(buttons["Export Backups..."]->icon().pixmap(16).toImage()
                != buttons["Import Backups..."]->icon().pixmap(16).toImage());
        auto* legend = window->findChild<QFrame*>(QStringLiteral("LegendPanel"));
        QVERIFY(legend);
        QCOMPARE(legend->minimumWidth(), 420);
        QCOMPARE(legend->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

        // The window has to be visible first, or the later check that Close hides it would prove
        // nothing.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        buttons["Import Backups..."]->click();
        buttons["Export Backups..."]->click();
        // Only the import gets as far as a file chooser. With an empty store the export stops at a
        // message, so a single title and a single message are recorded for the two clicks.
        QCOMPARE(interaction_.chooser_titles, QStringList{QStringLiteral("Import Backups")});
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].text, QStringLiteral("There are no backup files to export."));
        buttons["Close"]->click();
        QVERIFY(!window->isVisible());
        // Rejected tells a plain close from a confirmed restore, which ends the dialog with
        // Accepted.
        QCOMPARE(window->result(), int(QDialog::Rejected));
    }

    void an_empty_store_shows_one_inert_row()
    {
        auto window = open_window();
        QTableWidget& table = *window->table();
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("No backups found."));
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table.item(0, column)->flags(), Qt::NoItemFlags);  // no cell to select or edit
        // The row carries no filename, which matches the missing selected_filename() below.
        QVERIFY(table.item(0, 0)->data(Qt::UserRole).toString().isEmpty());
        // The cells lack Qt::ItemIsSelectable, so this call selects nothing and the buttons must
        // stay disabled.
        table.selectRow(0);
        QVERIFY(!window->selected_filename());
        QVERIFY(!window->make_context_menu(table.visualItemRect(table.item(0, 0)).center()));
        QVERIFY(!window->restore_button()->isEnabled());
        QVERIFY(!window->compare_button()->isEnabled());
        // The search treats the placeholder like any other row: "FOUND" matches its text whatever
        // the case, and "1920x" hides it.
        window->search_field()->setText(QStringLiteral("FOUND"));
        QVERIFY(!table.isRowHidden(0));
        window->search_field()->setText(QStringLiteral("1920x"));
        QVERIFY(table.isRowHidden(0));
    }

    void rows_show_the_files_and_sort_tagged_first()
    {
        // The number given to backup_name sets the time in the filename: 1 stands for 2024/01/02
        // 10:00:01 and 4 for 2024/01/05 10:00:04, as the Timestamp column below shows. A higher
        // number is therefore a newer backup.
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("  Beta  "), {{"A", {1, 2}}}));
        fixture_->write_backup(backup_name(2), engine_backup(QString()));
        fixture_->write_backup(backup_name(3, QStringLiteral("2560x1440")), engine_backup(QStringLiteral("Alpha")));
        fixture_->write_backup(backup_name(4), engine_backup(QStringLiteral("Beta")));
        // Neither the name nor the content can be used here: the name has no resolution or time
        // and the JSON is cut off. The file is still listed, with N/A in those columns.
        fixture_->write_backup(QStringLiteral("notes.json"), "{\"icons\": ");
        auto window = open_window();
        const QTableWidget& table = *window->table();

        // Tags descending; equal tags and the untagged keep the store's order, newest first.
        QCOMPARE(visible_names(table),
                 (QStringList{backup_name(4), backup_name(1), backup_name(3, QStringLiteral("2560x1440")),
                              backup_name(2), QStringLiteral("notes.json")}));
        // The tag stored as "  Beta  " is shown without its blanks and ties with the plain "Beta".
        // The newer backup 4 therefore comes before backup 1, though it was written later in the
        // test.
        QCOMPARE(column_texts(table, 0), (QStringList{"Beta", "Beta", "Alpha", "", ""}));
        QCOMPARE(column_texts(table, 1), (QStringList{"1920x1080", "1920x1080", "2560x1440", "1920x1080", "N/A"}));
        QCOMPARE(column_texts(table, 2), (QStringList{"0", "1", "0", "0", "N/A"}));
        QCOMPARE(column_texts(table, 3),
                 (QStringList{"2024/01/05 10:00:04", "2024/01/02 10:00:01", "2024/01/04 10:00:03",
                              "2024/01/03 10:00:02", "N/A"}));
        QCOMPARE(table.item(0, 0)->toolTip(), QStringLiteral("Double-click to edit the tag/description"));
        // Only the tag can be edited in place; the other columns are derived from the file and its
        // name.
        QVERIFY(table.item(0, 0)->flags() & Qt::ItemIsEditable);
        for (int column = 1; column < 4; ++column) {
            QVERIFY(!(table.item(0, column)->flags() & Qt::ItemIsEditable));
            QCOMPARE(table.item(0, column)->textAlignment(), int(Qt::AlignCenter));
        }
        QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(table.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    void icon_counts_sort_as_numbers()
    {
        // Sorted as text these would come out as 100, 1000, 5, 99, so the expected order can only
        // come from comparing numbers.
        const int counts[] = {100, 99, 5, 1000};
        for (int i = 0; i < 4; ++i) {
            std::vector<std::pair<QString, QPoint>> icons;
            for (int n = 0; n < counts[i]; ++n)
                icons.emplace_back(QStringLiteral("Icon %1").arg(n), QPoint(n, n));
            fixture_->write_backup(backup_name(i), engine_backup(QString(), icons));
        }
        // A count that is not a number is shown as it stands in the file, while the unreadable
        // backup below gets N/A.
        fixture_->write_backup(backup_name(9), "{\"icon_count\": \"many\", \"icons\": {}}");
        fixture_->write_backup(backup_name(8), "broken");
        auto window = open_window();
        window->table()->sortByColumn(2, Qt::AscendingOrder);
        // Numbers come before texts, and the texts are ordered among themselves, "N/A" before
        // "many". Descending order is the exact reverse, so the texts lead there.
        QCOMPARE(column_texts(*window->table(), 2), (QStringList{"5", "99", "100", "1000", "N/A", "many"}));
        window->table()->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(column_texts(*window->table(), 2), (QStringList{"many", "N/A", "1000", "100", "99", "5"}));
        window->load_backups();  // the chosen sort stays for later loads
        QCOMPARE(column_texts(*window->table(), 2), (QStringList{"many", "N/A", "1000", "100", "99", "5"}));
    }

    // QtTest calls a _data function before init runs for its rows, so it only describes values.
    // The files themselves are written in the test function, with the same names and tag.
    void the_search_hides_what_does_not_match_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("visible");
        const QString hd = backup_name(1), qhd = backup_name(2, QStringLiteral("2560x1440")), tagged = backup_name(3);
        // The tagged backup leads, followed by the untagged ones from newest to oldest.
        QTest::newRow("empty") << QString() << QStringList{tagged, qhd, hd};
        QTest::newRow("resolution") << QStringLiteral("1920x") << QStringList{tagged, hd};
        QTest::newRow("tag, any case") << QStringLiteral("hOlIdAy") << QStringList{tagged};
        QTest::newRow("date") << QStringLiteral("2024/01/03") << QStringList{qhd};
        // The query spans two cells: the Holiday backup has 2 icons and its time starts with 2024,
        // which reads "2 2024" once the cells are joined by a space. The other rows read "0 2024"
        // at that place. Matching the two words separately would not do, since "2" also occurs in
        // their resolutions.
        QTest::newRow("icon count and resolution") << QStringLiteral("2 2024") << QStringList{tagged};
        QTest::newRow("nothing") << QStringLiteral("3840") << QStringList{};
    }
    void the_search_hides_what_does_not_match()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, visible);
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        fixture_->write_backup(backup_name(2, QStringLiteral("2560x1440")), engine_backup(QString()));
        fixture_->write_backup(backup_name(3),
                               engine_backup(QStringLiteral("Holiday"), {{"a", {1, 1}}, {"b", {2, 2}}}));
        auto window = open_window();
        // The filter works within setText, so the result can be checked without running the event
        // loop.
        window->search_field()->setText(query);
        QCOMPARE(visible_names(*window->table()), visible);
    }

    void details_and_preview_of_the_selected_backup()
    {
        // The filename says 2024/01/02 10:00:01, yet the details and the clock are expected to
        // show 2024/03/05 14:07:09. The time stored in the backup takes precedence over the one in
        // its name.
        const QString name = backup_name(1, QStringLiteral("2560x1440"));
        // The tag holds markup and an ampersand, which must appear as text and not as formatting.
        // Its outer blanks are kept in the details, unlike in the table, which is why the values
        // are wrapped in pre-wrap spans.
        fixture_->write_backup(
            name,
            engine_backup(QStringLiteral(" <b>Work</b> & play "), {{"In place", {100, 100}}, {"Moved", {900, 40}}}));
        auto window = open_window();
        select(*window, name);
        const QString details = window->details_label()->text();
        QCOMPARE(details,
                 QStringLiteral("<b>File:</b> <span style=\"white-space:pre-wrap;\">%1</span><br>"
                                "<b>Icons:</b> <span style=\"white-space:pre-wrap;\">2</span><br>"
                                "<b>Resolution:</b> <span style=\"white-space:pre-wrap;\">2560x1440</span><br>"
                                "<b>Description:</b> <span style=\"white-space:pre-wrap;\"> &lt;b&gt;Work&lt;/b&gt; "
                                "&amp; play </span><br>"
                                "<b>Timestamp:</b> <span style=\"white-space:pre-wrap;\">2024/03/05 14:07:09</span>")
                     .arg(name));
        QVERIFY(window->restore_button()->isEnabled());
        QVERIFY(window->compare_button()->isEnabled());
        const preview::DiffCanvas* canvas = window->preview_widget()->canvas();
        QCOMPARE(canvas->clock_time(), QStringLiteral("14:07"));
        QCOMPARE(canvas->clock_date(), QStringLiteral("05/03/2024"));
        // The backup puts "Moved" at (900, 40), while the desktop has it at (500, 500), so a
        // restore would move it.
        QCOMPARE(canvas->classify(QStringLiteral("Moved"), QPointF(900, 40)).state, preview::IconState::WillMove);
        QCOMPARE(canvas->resolution(), QSize(2560, 1440));

        // Clearing the selection has to undo each part of the display, including the resolution,
        // which goes from 2560x1440 back to 1920x1080.
        window->table()->clearSelection();
        QCOMPARE(window->details_label()->text(), QStringLiteral("Select a backup to see details."));
        QCOMPARE(canvas->resolution(), QSize(1920, 1080));
        QVERIFY(!window->restore_button()->isEnabled());
        QCOMPARE(canvas->clock_time(), QString());  // no backup, no clock
        QCOMPARE(canvas->classify(QStringLiteral("Moved"), QPointF(900, 40)).state, preview::IconState::NotOnDesktop);
    }

    // Any JSON type and any file is listed, detailed and previewed without a failure.
    void odd_backups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("icons");
        QTest::addColumn<QString>("details_part");
        // An empty clock marks a backup that cannot be read. The test then expects a disabled
        // restore button and skips the preview checks.
        QTest::addColumn<QString>("clock");
        const QString name = backup_name(1);
        QTest::newRow("broken json") << name << QByteArray("{\"description\": ") << ""
                                     << "N/A"
                                     << "Error: parse error"
                                     << "";
        // The byte E9 begins a multi-byte sequence in UTF-8, but a quote follows it, so decoding
        // fails before any JSON is parsed.
        QTest::newRow("not utf-8") << name << QByteArray("{\"description\": \"caf\xE9\", \"icons\": {}}") << ""
                                   << "N/A"
                                   << "codec can't decode byte 0xe9"
                                   << "";
        QTest::newRow("top-level array") << name << QByteArray("[1, 2]") << ""
                                         << "N/A"
                                         << "Error: the backup is not a JSON object"
                                         << "";
        // The table prints description and icon_count as they are, "42" and "[3]". The details
        // count the entries under icons instead, a, b and c, and so include malformed positions. A
        // timestamp of 7 is no text, so the clock takes the time from the filename.
        QTest::newRow("odd types") << name
                                   << QByteArray("{\"description\": 42, \"icon_count\": [3], \"timestamp\": 7, "
                                                 "\"icons\": {\"a\": [1], \"b\": \"x\", \"c\": [1, 2]}}")
                                   << "42"
                                   << "[3]"
                                   << "<b>Icons:</b> <span style=\"white-space:pre-wrap;\">3</span>"
                                   << "10:00 02/01/2024";
        // The details report only what the file says, hence N/A, while the clock falls back to the
        // filename, 2024/01/02 10:00:01.
        QTest::newRow("no timestamp") << name << QByteArray("{\"icons\": {}}") << ""
                                      << "N/A"
                                      << "<b>Timestamp:</b> <span style=\"white-space:pre-wrap;\">N/A</span>"
                                      << "10:00 02/01/2024";
        // The details repeat the stored text unchanged, but it cannot be read as a time, so here
        // too the clock uses the filename.
        QTest::newRow("timestamp not iso") << name << QByteArray("{\"timestamp\": \"yesterday\", \"icons\": {}}") << ""
                                           << "N/A"
                                           << "<span style=\"white-space:pre-wrap;\">yesterday</span>"
                                           << "10:00 02/01/2024";
        // With no time in the content or the name the clock shows dashes. That is still not an
        // empty string, so the backup counts as readable and can be restored.
        QTest::newRow("name outside the pattern")
            << QStringLiteral("copy (1).json") << QByteArray("{\"icons\": {}}") << ""
            << "N/A"
            << "<b>Description:</b> <span style=\"white-space:pre-wrap;\">None</span>"
            << "--:-- --/--/----";
    }
    void odd_backups()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, tag);
        QFETCH(QString, icons);
        QFETCH(QString, details_part);
        QFETCH(QString, clock);
        fixture_->write_backup(name, content);
        auto window = open_window();
        // The store holds a single file, so its row is 0 whatever the sort order.
        QCOMPARE(window->table()->item(0, 0)->text(), tag);
        QCOMPARE(window->table()->item(0, 2)->text(), icons);
        select(*window, name);
        QVERIFY2(window->details_label()->text().contains(details_part), qPrintable(window->details_label()->text()));
        const bool readable = !clock.isEmpty();
        QCOMPARE(window->restore_button()->isEnabled(), readable);
        const preview::DiffCanvas* canvas = window->preview_widget()->canvas();
        if (readable) {
            QCOMPARE(canvas->clock_time() + u' ' + canvas->clock_date(), clock);
            // The resolution is 1920x1080 even for the name that carries none.
            QCOMPARE(canvas->resolution(), QSize(1920, 1080));
        }
        // An unreadable backup is explained in the details; merely selecting it must not open a
        // message box.
        QCOMPARE(interaction_.messages.size(), 0);
    }

    void the_restore_question_counts_what_moves_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("in_place");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QStringList>("lines");
        // The counts are in the order moved, in place, missing, and the lines follow the same
        // order. Together the two rows cover the singular form and the plural for 0 and 2.
        QTest::newRow("one each") << 1 << 1 << 1
                                  << QStringList{"1 icon will be moved", "1 icon already in place", "1 icon not on desktop"};
        QTest::newRow("none and two")
            << 0 << 2 << 2 << QStringList{"0 icons will be moved", "2 icons already in place", "2 icons not on desktop"};
    }
    void the_restore_question_counts_what_moves()
    {
        QFETCH(int, moved);
        QFETCH(int, in_place);
        QFETCH(int, missing);
        QFETCH(QStringList, lines);
        // The desktop: "In place" (100, 100), "Edge" (300, 300), "Moved" (500, 500).
        std::vector<std::pair<QString, QPoint>> icons;
        // At (104, 96) the icon is 4 px off on each axis, about 5.7 px in a straight line, and
        // still counts as in place. "Moved" is 5 px off on one axis only and does count as moving.
        // The tolerance therefore applies to each axis separately.
        if (in_place >= 1)
            icons.emplace_back(QStringLiteral("In place"), QPoint(104, 96));  // 4 px away on both axes
        if (in_place >= 2)
            icons.emplace_back(QStringLiteral("Edge"), QPoint(296, 304));
        if (moved >= 1)
            icons.emplace_back(QStringLiteral("Moved"), QPoint(505, 500));  // 5 px away
        // These names do not exist on the desktop, so their position plays no part. Desktop icons
        // that the backup lacks are not counted in any line.
        for (int i = 0; i < missing; ++i)
            icons.emplace_back(QStringLiteral("Gone %1").arg(i), QPoint(1, 1));
        const QString name = backup_name(2);
        fixture_->write_backup(name, engine_backup(QStringLiteral("Tag"), icons));
        auto window = open_window();
        select(*window, name);
        window->restore_selected();

        QCOMPARE(interaction_.questions.size(), 1);
        // The reference points into interaction_.questions, so it is good only as long as no
        // further question is recorded.
        const test::RecordedQuestion& question = interaction_.questions.first();
        QCOMPARE(question.title, QStringLiteral("Confirm Restore"));
        QCOMPARE(question.yes_label, QStringLiteral("Yes"));
        QCOMPARE(question.no_label, QStringLiteral("No"));
        QCOMPARE(question.text,
                 QStringLiteral("Restore icon positions from the selected backup file:\n\nFile: %1\n"
                                "Resolution: 1920x1080\nIcons: %2\nTag: Tag\nTimestamp: 2024/01/03 10:00:02\n\n"
                                "Are you sure you want to proceed?")
                     .arg(name)
                     .arg(icons.size()));
        // Each count in the colour the previews give that state.
        const QList<QuestionLegendLine> expected = {
            {QColor(0xFF, 0x98, 0x00), lines[0]}, {QColor(0x00, 0x78, 0xD7), lines[1]}, {QColor(0x4C, 0xAF, 0x50), lines[2]}};
        // Colour, text and order are compared together: orange for moving, blue for in place,
        // green for missing.
        QCOMPARE(question.style.legend, expected);
        QVERIFY(!question.style.destructive);
    }

    void a_confirmed_restore_asks_the_main_window_once_and_closes()
    {
        const QString name = backup_name(1);
        fixture_->write_backup(name, engine_backup(QString()));
        auto window = open_window();
        // The spy has to be connected before the restore, since it records only signals emitted
        // after its creation.
        QSignalSpy requested(window.get(), &BackupManagerWindow::restore_requested);
        select(*window, name);
        window->show();
        interaction_.answers = {false};
        window->restore_selected();
        QCOMPARE(requested.count(), 0);
        QVERIFY(window->isVisible());

        interaction_.answers = {true};
        // The second attempt selects nothing anew, so it also shows that answering no leaves the
        // selection and the window as they were.
        window->restore_selected();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toString(), name);
        // The signal carries just the filename, and Accepted tells this ending from a plain close.
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
    }

    void an_unreadable_backup_is_not_offered_for_restore()
    {
        const QString name = backup_name(1);
        fixture_->write_backup(name, engine_backup(QString()));
        auto window = open_window();
        select(*window, name);
        fixture_->write_backup(name, "{\"icons\": ");  // damaged after it was selected
        // The file is read again at this point. Data kept from the selection would still look
        // intact and lead to a question about a backup that can no longer be loaded.
        window->restore_selected();
        QCOMPARE(interaction_.questions.size(), 0);
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Error"));
        // Only the beginning is compared, since the parser's details follow it.
        QVERIFY(interaction_.messages[0].text.startsWith(QStringLiteral("Failed to load backup file:\nparse error")));
    }

    void double_clicks_edit_the_tag_and_restore_elsewhere()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        auto window = open_window();
        window->show();
        QTableWidget& table = *window->table();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Cell positions are taken after the window is exposed, when the columns have their final
        // widths.
        const QPoint timestamp_cell = table.visualItemRect(table.item(0, 3)).center();
        // A widget's double click in QTest is the second click alone.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, timestamp_cell);
        // Outside the tag column a double click asks for a restore. No answer is scripted, and the
        // window stays open for the second half of the test.
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, timestamp_cell);
        QCOMPARE(interaction_.questions.size(), 1);
        QCOMPARE(interaction_.questions[0].title, QStringLiteral("Confirm Restore"));

        const QPoint tag_cell = table.visualItemRect(table.item(0, 0)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, tag_cell);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, tag_cell);
        // Still one question: the double click on the tag opened the editor and did not ask for a
        // restore as well.
        QCOMPARE(interaction_.questions.size(), 1);
        QVERIFY(table.viewport()->findChild<QLineEdit*>());  // the inline editor
    }

    void the_context_menu_offers_restore_compare_and_delete()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        auto window = open_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTableWidget& table = *window->table();
        // The position is in viewport coordinates. The menu is returned without being run, so the
        // entries can be read without blocking in a modal loop.
        QMenu* menu = window->make_context_menu(table.visualItemRect(table.item(0, 1)).center());
        QVERIFY(menu);
        QStringList entries;
        // Separators have no text of their own, so they are written as "---" to make their place
        // part of the comparison.
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("---") : action->text());
        QCOMPARE(entries,
                 (QStringList{"🔄 Restore Selected", "📊 Compare with Latest", "---", "🗑️ Delete Selected"}));
        // The test disposes of the menu itself, as make_context_menu leaves that to its caller.
        delete menu;
        QVERIFY(!window->make_context_menu(table.visualItemRect(table.item(0, 1)).center()
                                           + QPoint(0, 60)));  // below the rows
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("vanished");
        QTest::newRow("file present") << false;
        QTest::newRow("file already gone") << true;
    }
    // Both rows expect the same outcome: a file that has already vanished counts as deleted, with
    // the success message and the change signal, because the backup is gone either way.
    void deletion()
    {
        QFETCH(bool, vanished);
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("keep")));
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("drop")));
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        // The filter is active during the deletion, so the test also covers what the reload does
        // with a search text already entered.
        window->search_field()->setText(QStringLiteral("drop"));
        select(*window, backup_name(2));
        if (vanished)
            QVERIFY(QFile::remove(QDir(fixture_->backup_dir()).filePath(backup_name(2))));
        interaction_.answers = {true};
        window->delete_selected();

        QCOMPARE(interaction_.questions[0].title, QStringLiteral("Confirm Delete"));
        QCOMPARE(interaction_.questions[0].text,
                 QStringLiteral("Are you sure you want to delete this backup?\n\n%1").arg(backup_name(2)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].title, QStringLiteral("Success"));
        QCOMPARE(interaction_.messages[0].text, QStringLiteral("Backup deleted successfully."));
        QCOMPARE(visible_names(*window->table()), QStringList{backup_name(1)});  // all rows shown again
        // The text stays in the field although the remaining backup, tagged "keep", does not match
        // it and is shown all the same.
        QCOMPARE(window->search_field()->text(), QStringLiteral("drop"));
        QVERIFY(!window->selected_filename());
    }

    // Selection, details, preview and buttons describe a visible row or nothing.
    void a_filtered_out_selection_is_dropped()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("Work")));
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("Home")));
        auto window = open_window();
        select(*window, backup_name(2));
        QVERIFY(window->restore_button()->isEnabled());
        // The search ignores case, so "work" keeps the row tagged "Work" and hides the selected
        // "Home".
        window->search_field()->setText(QStringLiteral("work"));
        QCOMPARE(window->selected_filename(), std::nullopt);
        QVERIFY(!window->restore_button()->isEnabled());
        QCOMPARE(window->details_label()->text(), QStringLiteral("Select a backup to see details."));
        // A yes is waiting on purpose, so a restore of the hidden row would go through and show up
        // instead of being declined unnoticed.
        interaction_.answers = {true};
        window->restore_selected();  // nothing unseen can be restored
        QVERIFY(interaction_.questions.isEmpty());
        // A selection that stays visible stays.
        select(*window, backup_name(1));
        // "wor" still matches "Work", so the filter runs again and must leave this selection
        // alone.
        window->search_field()->setText(QStringLiteral("wor"));
        QCOMPARE(window->selected_filename(), std::optional<QString>(backup_name(1)));
        QVERIFY(window->restore_button()->isEnabled());
    }

    void a_tag_edit_shows_in_the_details()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("Old tag")));
        auto window = open_window();
        select(*window, backup_name(1));
        QVERIFY(window->details_label()->text().contains(QStringLiteral("Old tag")));
        // Setting the item's text emits itemChanged, as committing the inline editor does, so the
        // window's handling of a tag edit runs without simulated typing.
        window->table()->item(window->table()->currentRow(), 0)->setText(QStringLiteral("New <tag>"));
        // The details must be rebuilt from the new tag at once, with its angle brackets escaped so
        // that they are not taken for markup.
        QVERIFY2(window->details_label()->text().contains(QStringLiteral("New &lt;tag&gt;")),
                 qPrintable(window->details_label()->text()));
        QVERIFY(!window->details_label()->text().contains(QStringLiteral("Old tag")));
    }

    void after_a_deletion_the_preview_shows_no_clock()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("keep")));
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("drop")));
        auto window = open_window();
        const preview::DiffCanvas* canvas = window->preview_widget()->canvas();
        QCOMPARE(canvas->clock_time(), QString());  // nothing selected yet: no invented time
        select(*window, backup_name(2));
        QVERIFY(!canvas->clock_time().isEmpty());
        interaction_.answers = {true};
        // The reload after the deletion leaves nothing selected, and the preview must then drop
        // the time of the backup it last showed.
        window->delete_selected();
        QCOMPARE(canvas->clock_time(), QString());
        QCOMPARE(canvas->clock_date(), QString());
    }

    // A tag of thousands of characters: the details box stays bounded and
    // the preview keeps its room; the tooltip has the whole tag.
    void a_long_tag_keeps_the_layout_data()
    {
        QTest::addColumn<QString>("tag");
        // The 12 characters repeated 410 times make 4920, less the blank trimmed from the end.
        // This text can wrap at spaces, while the 4900 letters of the next row offer no break and
        // would push the layout sideways.
        QTest::newRow("words") << QStringLiteral("work layout ").repeated(410).trimmed();
        QTest::newRow("one word") << QStringLiteral("W").repeated(4900);
    }
    void a_long_tag_keeps_the_layout()
    {
        QFETCH(QString, tag);
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("short")));
        fixture_->write_backup(backup_name(2), engine_backup(tag));
        auto window = open_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        select(*window, backup_name(1));
        // Runs the pending layout requests, so that the geometry read next is final.
        QCoreApplication::processEvents();
        // The reference is taken with a short tag selected, not with an empty selection, so the
        // length of the tag is the main difference between the two measurements.
        const QRect preview_before = window->preview_widget()->geometry();
        select(*window, backup_name(2));
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), QSize(1300, 720));
        QCOMPARE(window->preview_widget()->geometry(), preview_before);
        QVERIFY(window->details_label()->height() <= 200);
        // Loading the tooltip into a document turns its markup and escapes back into plain text,
        // which can be compared with the tag character by character.
        QTextDocument tooltip;
        tooltip.setHtml(window->details_label()->toolTip());
        QCOMPARE(tooltip.toPlainText(), tag);
        // U+2026 is the ellipsis, the sign that the details show a shortened tag.
        QVERIFY(window->details_label()->text().contains(QChar(0x2026)));
    }

    // A translated heading longer than its column's width widens the column.
    void headings_fit_in_a_long_language()
    {
        QTranslator finnish;
        // Without the catalogue the test is reported as skipped, not as passed.
        if (!finnish.load(QStringLiteral(FINNISH_CATALOGUE)))
            QSKIP("the Finnish catalogue is not reachable from here");
        // The headings are translated while the window is built, so the translator is needed just
        // for that call. Removing it straight afterwards keeps the later tests in English.
        QCoreApplication::installTranslator(&finnish);
        auto window = open_window();
        QCoreApplication::removeTranslator(&finnish);
        QHeaderView* header = window->table()->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        // Starts at column 1, because column 0 stretches and has no width derived from its
        // heading.
        for (int column = 1; column < window->table()->columnCount(); ++column) {
            const QString heading = window->table()->horizontalHeaderItem(column)->text();
            // The width is measured in bold, the widest the heading may get, plus 12 px of room
            // around the text.
            QVERIFY2(header->sectionSize(column) >= QFontMetrics(bold).horizontalAdvance(heading) + 12, qPrintable(heading));
        }
        // Proves that the Finnish texts were in use; with English headings the width check could
        // pass without testing anything.
        QCOMPARE(window->table()->horizontalHeaderItem(2)->text(), QStringLiteral("Kuvakkeet"));
    }

    // A large backup is read and planned on a worker: the window answers at
    // once, the view appears when ready, and a newer selection wins.
    void a_large_backup_is_shown_when_ready()
    {
        std::vector<std::pair<QString, QPoint>> icons;
        // Each name has about 34 characters, so 20000 of them come to some 680,000 bytes before
        // the positions are added. The remainders keep the positions within 1900 by 1000.
        for (int i = 0; i < 20000; ++i)
            icons.emplace_back(QStringLiteral("Icon number %1 with a long name").arg(i), QPoint(i % 1900, i % 1000));
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("First"), icons));
        fixture_->write_backup(backup_name(2), engine_backup(QStringLiteral("Second"), icons));
        // Makes sure the backup stays above 1 MiB if the names or the format change, so the test
        // goes on covering a large file.
        QVERIFY(QFileInfo(QDir(fixture_->backup_dir()).filePath(backup_name(1))).size() > 1024 * 1024);
        auto window = open_window();
        select(*window, backup_name(1));
        QVERIFY(!window->restore_button()->isEnabled());  // not before the view is ready
        // No events are processed between the two selections, so the first result cannot have been
        // shown yet. It is out of date when it arrives and must not replace the second.
        select(*window, backup_name(2));
        // QTRY_VERIFY keeps the event loop running while it waits, which a result handed over from
        // a worker needs.
        QTRY_VERIFY(window->restore_button()->isEnabled());
        // Gives a late result of the first selection another chance to arrive before the details
        // are checked.
        QCoreApplication::processEvents();
        QVERIFY2(window->details_label()->text().contains(QStringLiteral("Second")), qPrintable(window->details_label()->text()));
        QVERIFY(window->details_label()->text().contains(QStringLiteral("20000")));
        QVERIFY(!window->preview_widget()->canvas()->clock_time().isEmpty());
        // Closing while a worker runs waits for it.
        window->table()->clearSelection();
        // Starts another load, and the window is destroyed right after it, while the fixture's
        // engine still exists. Nothing is compared here: the test passes if the destructor returns
        // cleanly.
        select(*window, backup_name(1));
        window.reset();
    }

    // Keys on the table: Delete and Enter ask first; in a tag being edited they are the editor's.
    void keys_on_the_table_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("destructive");
        QTest::newRow("delete") << int(Qt::Key_Delete) << "Confirm Delete" << true;
        QTest::newRow("return") << int(Qt::Key_Return) << "Confirm Restore" << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << "Confirm Restore" << false;
    }
    void keys_on_the_table()
    {
        QFETCH(int, key);
        QFETCH(QString, question);
        QFETCH(bool, destructive);
        fixture_->write_backup(backup_name(1), engine_backup(QStringLiteral("Work")));
        auto window = open_window();
        window->show();
        // Key events need keyboard focus, so the window has to be active and not just exposed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        select(*window, backup_name(1));
        window->table()->setFocus();
        // Answering no lets the same checks serve all three keys: whatever was asked, the file and
        // the open window must remain.
        interaction_.answers = {false};
        QTest::keyClick(window->table(), Qt::Key(key));
        QCOMPARE(interaction_.questions.size(), 1);
        QCOMPARE(interaction_.questions[0].title, question);
        // Only the deletion question is marked destructive; a restore is not.
        QCOMPARE(interaction_.questions[0].style.destructive, destructive);
        QVERIFY(QFile::exists(QDir(fixture_->backup_dir()).filePath(backup_name(1))));  // answered no: nothing happened
        QVERIFY(window->isVisible());
    }

    // A realistic store, one backup selected, looked at in both palettes
    // (TAVRINO_SHOTS_DIR keeps the pictures).
    void renders_in_light_and_dark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void renders_in_light_and_dark()
    {
        QFETCH(bool, dark);
        std::vector<test::Icon> desktop;
        // Fills columns of eight, with i / 8 as the column and i % 8 as the row. Icon 9 lands at
        // 20 + 76 = 96 and 2 + 102 = 104.
        for (int i = 0; i < 24; ++i)
            desktop.push_back({QStringLiteral("Icon %1").arg(i), 20 + (i / 8) * 76, 2 + (i % 8) * 102});
        // Replaces the three-icon fixture made by init. This has to happen before the window is
        // opened, as the window works on the fixture's engine.
        fixture_ = std::make_unique<test::EngineFixture>(desktop);
        const QStringList tags = {"Work", "Gaming setup", "", "Before update", "", "Presentation <v2>", "Work", ""};
        for (int b = 0; b < 30; ++b) {
            std::vector<std::pair<QString, QPoint>> icons;
            // Gives 24, 25 or 26 icons in turn. Those from number 24 on are not on the desktop, so
            // some backups also show missing icons.
            for (int i = 0; i < 24 + b % 3; ++i) {
                const QPoint home(20 + (i / 8) * 76, 2 + (i % 8) * 102);
                // Every fifth icon is shifted, starting at a place that depends on b. In backup
                // 28, selected below, these are icons 2, 7, 12, 17 and 22, which the preview has
                // to paint as moving.
                icons.emplace_back(QStringLiteral("Icon %1").arg(i),
                                   (i + b) % 5 == 0 ? home + QPoint(600 + 20 * i, 40) : home);
            }
            // Every fourth backup gets the larger resolution. Backup 28 has the remainder 0 and so
            // stays at 1920x1080, and 28 % 8 = 4 picks an empty tag, so the tag bars counted below
            // belong to other rows.
            fixture_->write_backup(
                backup_name(b, b % 4 == 3 ? QStringLiteral("2560x1440") : QStringLiteral("1920x1080")),
                engine_backup(tags[b % tags.size()], icons));
        }
        // Fusion takes its colours from the palette on each platform, which native styles need not
        // do.
        QApplication::setStyle(QStringLiteral("Fusion"));
        const QPalette previous = QApplication::palette();
        QApplication::setPalette(dark ? dark_palette() : QApplication::style()->standardPalette());
        auto window = open_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        select(*window, backup_name(28));
        QApplication::processEvents();
        // The picture is taken while the palette under test is still set, and the checks below
        // look only at this copy.
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString directory = qEnvironmentVariable("TAVRINO_SHOTS_DIR");
        if (!directory.isEmpty())
            image.save(QStringLiteral("%1/backup_manager_%2.png").arg(directory, dark ? "dark" : "light"));
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // would carry the palette into the next test.
        QApplication::setPalette(previous);

        QVERIFY(count_pixels(image, QColor(0x4A, 0x90, 0xD9)) > 100);  // tag bars
        QVERIFY(count_pixels(image, QColor(0xFF, 0x98, 0x00)) > 50);  // icons that will move, now
        QVERIFY(window->details_label()->text().contains(backup_name(28)));
    }

    void a_failed_deletion_keeps_the_list()
    {
        fixture_->write_backup(backup_name(1), engine_backup(QString()));
        QVERIFY(QDir(fixture_->backup_dir()).mkdir(backup_name(2)));  // a folder cannot be removed as a file
        auto window = open_window();
        QSignalSpy changed(window.get(), &BackupManagerWindow::list_changed_signal);
        // The folder bears a backup's name and is listed like a file, so it can be selected and
        // its deletion tried.
        select(*window, backup_name(2));
        interaction_.answers = {false, true};
        window->delete_selected();  // "No": nothing happens
        QCOMPARE(interaction_.messages.size(), 0);
        window->delete_selected();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(interaction_.messages[0].text, QStringLiteral("Failed to delete backup file."));
        // Nothing was deleted, so listeners must not be told of a change, and the selection stays
        // for another attempt.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(window->selected_filename(), backup_name(2));  // not reloaded
    }
};

QTEST_MAIN(TestBackupManager)
#include "tst_backup_manager.moc"
