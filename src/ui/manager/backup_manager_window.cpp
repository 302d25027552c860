/*
 * Shows the stored backups in a sortable, searchable table beside a preview of the selected one
 * against the live desktop, and lets the user restore, delete or retag them. Each backup's row
 * keeps its file name in the tag cell's Qt::UserRole data, and the actions go back to the file
 * through that name. A selection change leads to show_details, which has view_of work out a view,
 * on a worker for large files, and passes it to apply_view; selection_generation_ drops results
 * that a later selection has overtaken. Code that fills or corrects cells blocks the table's
 * signals, so that itemChanged stands for a user's edit. The restore itself is left to whoever
 * receives restore_requested.
 */
#include "ui/manager/backup_manager_window.h"

#include "ui/preview/preview_style.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/backup/backup_reader.h"
#include "core/backup/backup_tag.h"
#include "core/engine/icon_layout_manager.h"
#include "core/json/json_text.h"
#include "ui/manager/backup_manager_texts.h"
#include "core/backup/backup_view.h"
#include "core/engine/restore_plan.h"
#include "ui/manager/backup_table_items.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/legend_panel.h"
#include "ui/preview/preview_style.h"
#include "ui/common/display_text.h"
#include "ui/common/transfer_icons.h"
#include "ui/common/user_interaction.h"
#include "core/backup/backup_names.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

// Texts marked here so that the extraction tool finds them; translated when shown.
// How much of a description the details show; the tooltip has all of it.
constexpr int DETAILS_TAG_CHARACTERS = 100;

// From this size (about 15,000 icons) a selected backup is read and planned
// on a worker, so the window stays responsive.
constexpr qint64 BACKGROUND_VIEW_BYTES = 1024 * 1024;

// The context written here must equal the one BackupManagerTexts declares, or tr(SELECT_HINT)
// finds no translation.
const char* const SELECT_HINT = QT_TRANSLATE_NOOP("BackupManagerWindow", "Select a backup to see details.");

// Returns the item it was given, so the call can sit inside setItem, which then takes ownership.
// The flags leave out ItemIsEditable: a double click on these cells opens no editor and is free to
// mean restore.
QTableWidgetItem* centred_item(QTableWidgetItem* item)
{
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The label is the untranslated source text, marked with QT_TRANSLATE_NOOP by the caller. Label
// and value are both escaped because the details label shows rich text; a description of "<b>x"
// appears as typed. The pre-wrap style keeps its line breaks and runs of spaces. Both arguments go
// in with one arg call, so a "%2" in the label text is not replaced.
QString detail_line(const char* label, const QString& value)
{
    return QStringLiteral("<b>%1:</b> <span style=\"white-space:pre-wrap;\">%2</span>")
        .arg(BackupManagerTexts::tr(label).toHtmlEscaped(), value.toHtmlEscaped());
}

} // namespace

BackupManagerWindow::BackupManagerWindow(const IconLayoutManager& manager, UserInteraction& interaction,
                                         const RestoreSettings& restore_settings, QWidget* parent)
    : QDialog(parent)
    , manager_(manager)
    , restore_settings_(restore_settings)
    , interaction_(interaction)
{
    // The order matters: build_layout creates the table and the labels the next two calls use, and
    // configure_table sets the columns and the sort order that filling the table relies on.
    build_layout();
    configure_table();
    load_backups();
}

void BackupManagerWindow::build_layout()
{
    setWindowTitle(BackupManagerTexts::tr("Select, Restore, or Delete Backup"));
    setMinimumSize(1000, 550);
    resize(1300, 720);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);

    auto* hint = new QLabel(BackupManagerTexts::tr("Select a backup to restore or right-click for options."), this);
    layout->addWidget(hint);

    search_ = new QLineEdit(this);
    search_->setPlaceholderText(BackupManagerTexts::tr("Search by tag, resolution, or date..."));
    search_->setClearButtonEnabled(true);
    search_->setObjectName(QStringLiteral("BackupSearch"));
    layout->addWidget(search_);

    auto* work_area = new QHBoxLayout;
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("BackupTable"));
    work_area->addWidget(table_, 4);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* caption = new QLabel(BackupManagerTexts::tr("Layout Preview (saved positions vs current):"), this);
    caption->setStyleSheet(QStringLiteral(
        "font-family: 'Segoe UI'; font-size: 10px; font-weight: bold; background: transparent; padding: 0px;"));
    right->addWidget(caption);
    preview_ = new preview::DiffPreviewWidget(this);
    right->addWidget(preview_, 1);

    auto* details_row = new QHBoxLayout;
    details_row->setSpacing(8);
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("BackupDetails"));
    details_->setTextFormat(Qt::RichText);
    // The hint is plain text in a rich text label, hence the escaping.
    details_->setText(BackupManagerTexts::tr(SELECT_HINT).toHtmlEscaped());
    details_->setWordWrap(true);
    details_->setMinimumHeight(100);
    // Room for the five lines and a description wrapped onto a second and
    // third; longer values are cut (see show_details) and a word without
    // breaks is clipped, so the box never resizes the preview.
    details_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    details_->ensurePolished();
    // Seven text lines plus 10 px padding and a 1 px border at top and bottom. A line spacing of
    // 16 gives 7 * 16 + 22 = 134; a spacing of 11 gives 99, so the minimum of 100 applies.
    details_->setFixedHeight(std::max(100, 7 * details_->fontMetrics().lineSpacing() + 2 * 10 + 2));
    details_->setStyleSheet(QStringLiteral("border: 1px solid palette(mid); border-radius: 4px; padding: 10px; "
                                           "font-family: 'Segoe UI'; font-size: 12px;"));
    details_row->addWidget(details_, 1);
    QWidget* legend = preview::make_legend_widget(this);
    legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    legend->setMinimumWidth(420);
    details_row->addWidget(legend);
    right->addLayout(details_row);
    work_area->addLayout(right, 8);
    layout->addLayout(work_area, 1);

    auto* buttons = new QHBoxLayout;
    restore_button_ = new QPushButton(BackupManagerTexts::tr("Restore Selected Layout"), this);
    // Restore and compare start disabled; apply_view enables them once a selected backup has been
    // read without error.
    restore_button_->setEnabled(false);
    compare_button_ = new QPushButton(BackupManagerTexts::tr("📊 Compare Two Selected..."), this);
    compare_button_->setEnabled(false);
    // Drawn icons in place of the texts' pictographs, which look alike in some emoji fonts.
    export_button_ = new QPushButton(transfer_icon(TransferDirection::Export),
                                     without_leading_pictograph(BackupManagerTexts::tr("📤 Export Backups...")), this);
    export_button_->setToolTip(BackupManagerTexts::tr("Export selected or all backups to a folder or ZIP archive"));
    import_button_ = new QPushButton(transfer_icon(TransferDirection::Import),
                                     without_leading_pictograph(BackupManagerTexts::tr("📥 Import Backups...")), this);
    import_button_->setToolTip(
        BackupManagerTexts::tr("Import backup files (.json) or a ZIP archive from another installation"));
    auto* close = new QPushButton(BackupManagerTexts::tr("Close"), this);
    // Hooks for the application style sheet.
    restore_button_->setObjectName(QStringLiteral("restoreSelectedButton"));
    compare_button_->setObjectName(QStringLiteral("compareButton"));
    export_button_->setObjectName(QStringLiteral("exportButton"));
    import_button_->setObjectName(QStringLiteral("importButton"));
    // Enter in the search field or on the table is not a request to restore.
    for (QPushButton* button : {restore_button_, compare_button_, export_button_, import_button_, close})
        button->setAutoDefault(false);
    for (QPushButton* button : {restore_button_, compare_button_, export_button_, import_button_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(search_, &QLineEdit::textChanged, this, &BackupManagerWindow::filter_backups);
    connect(restore_button_, &QPushButton::clicked, this, &BackupManagerWindow::restore_selected);
    connect(compare_button_, &QPushButton::clicked, this, &BackupManagerWindow::compare_selected_pair);
    connect(export_button_, &QPushButton::clicked, this, &BackupManagerWindow::export_backups);
    connect(import_button_, &QPushButton::clicked, this, &BackupManagerWindow::import_backups);
    // Closing rejects the dialog, while a confirmed restore accepts it, so the dialog's result
    // tells the two apart.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupManagerWindow::configure_table()
{
    table_->setColumnCount(COLUMN_COUNT);
    table_->setHorizontalHeaderLabels({BackupManagerTexts::tr("Tag / Description"),
                                       BackupManagerTexts::tr("Resolution"), BackupManagerTexts::tr("Icons"),
                                       BackupManagerTexts::tr("Timestamp")});
    QHeaderView* header = table_->horizontalHeader();
    table_->ensurePolished();  // the table's style sheet sets the headings' font
    header->ensurePolished();
    header->setSectionResizeMode(COLUMN_TAG, QHeaderView::Stretch);
    // Indexed by column number. The 0 stands for the tag column, which stretches and is not
    // visited by the loop; a new column needs an entry here.
    const int fixed_widths[] = {0, 80, 46, 140};
    // The style's smallest section follows the font and may exceed 46 px.
    header->setMinimumSectionSize(std::min(header->minimumSectionSize(), 46));
    for (int column = COLUMN_RESOLUTION; column < COLUMN_COUNT; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        // Never narrower than its translated heading ("Kuvakkeet" needs more than 46).
        QFont bold = header->font();  // headings may be drawn bold (the style sheet)
        bold.setBold(true);
        // Text width in bold, a margin of at least 6 px on each side and 2 px to spare. A heading
        // 60 px wide with a style margin of 4 needs 60 + 12 + 2 = 74, which beats the 46 set for
        // the icons column.
        const int heading = QFontMetrics(bold).horizontalAdvance(table_->horizontalHeaderItem(column)->text())
                            + 2 * std::max(6, header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)) + 2;
        header->resizeSection(column, std::max(fixed_widths[column], heading));
        table_->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignCenter);
    }
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setVisible(false);
    // The stretching tag column takes whatever width the fixed columns leave, so there is normally
    // nothing to scroll to sideways.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setMinimumWidth(490);
    table_->setStyleSheet(QStringLiteral("font-family: 'Segoe UI'; font-size: 11px;"));
    table_->setItemDelegateForColumn(COLUMN_TAG, new TagColorDelegate(table_));
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Until the user picks a column: tags, descending, so tagged backups come first.
    header->setSortIndicator(COLUMN_TAG, Qt::DescendingOrder);
    table_->setSortingEnabled(true);

    // These connections exist before the first fill, which is why fill_table has to block the
    // table's signals while it adds rows.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &BackupManagerWindow::on_selection_changed);
    connect(table_, &QTableWidget::itemChanged, this, &BackupManagerWindow::_on_tag_edited);
    connect(table_, &QWidget::customContextMenuRequested, this, &BackupManagerWindow::show_context_menu);
    // On the table itself (not in a tag being edited): Delete asks to delete,
    // Enter asks to restore.
    auto* delete_key = new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(delete_key, &QShortcut::activated, this, &BackupManagerWindow::delete_selected);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs a
    // shortcut of its own.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), table_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &BackupManagerWindow::restore_selected);
    }
    // The row argument is ignored because restore_selected works on the selection, which the click
    // has already moved to this row.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column != COLUMN_TAG)  // the tag column edits instead
            restore_selected();
    });
}

QString BackupManagerWindow::path_of(const QString& filename) const
{
    // Only joins the folder and the name; whether the file exists shows when it is read.
    return QDir(manager_.backup_dir()).filePath(filename);
}

// Logs first, so the reason is on record even if showing the message throws. Being noexcept, it
// must let nothing escape: an exception leaving it would end the program.
void BackupManagerWindow::report_unexpected(const QString& reason) noexcept
{
    try {
        get_logger().error(QStringLiteral("Backup manager: unexpected error: ") + reason);
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Error"), reason);
    } catch (...) {
        // Nothing more can be done without ending the program.
    }
}

// ---- The table ---------------------------------------------------------------

void BackupManagerWindow::load_backups()
{
    // The guarded way in, used by the constructor. Import and deletion call fill_table directly
    // because they already run inside guarded.
    guarded([this] { fill_table(); });
}

// Rebuilds the whole table from the backup folder. The selection does not survive, so callers must
// take the file name they need beforehand.
void BackupManagerWindow::fill_table()
{
    {
        // Filling is not editing: no itemChanged reaches the tag handler.
        const QSignalBlocker blocker(table_);
        // Sorting has to be off while cells are set. Otherwise placing a tag could move its row at
        // once, and the remaining cells of that backup would land in another row.
        table_->setSortingEnabled(false);
        // Dropping to zero rows deletes the old items, so no pointer to an item may be kept across
        // a refill.
        table_->setRowCount(0);
        const QStringList names = manager_.get_all_backup_filenames();
        table_->setRowCount(static_cast<int>(names.size()));
        for (int row = 0; row < names.size(); ++row)
            add_backup_row(row, names.at(row));
        table_->setSortingEnabled(true);  // sorts by the header's column and order
        if (names.isEmpty())
            show_placeholder_row();
        table_->clearSelection();
    }
    // The table's signals were blocked while the selection was cleared, so the details are
    // refreshed by hand, once, after the blocker is gone. With nothing selected they return to the
    // hint.
    on_selection_changed();
}

void BackupManagerWindow::add_backup_row(int row, const QString& filename)
{
    // Resolution and date come from the file name, tag and icon count from the content. If the
    // read fails, document is null and the backup still gets its row, so it can be seen and
    // deleted.
    const ParsedBackupName parsed = parse_backup_filename(filename);
    const auto read = read_backup(path_of(filename));
    const auto* document = std::get_if<nlohmann::ordered_json>(&read);
    const BackupRowTexts texts = row_texts_of(document);

    auto* tag = new QTableWidgetItem(texts.tag);
    // The file name is the row's identity. Sorting changes row numbers and editing changes the
    // text, so lookups go through this value.
    tag->setData(Qt::UserRole, filename);
    // Without a colour the role stays unset. The tag_colors_ member is passed here and in
    // edit_tag, so both draw on the same assignments.
    if (const auto colour = _assign_tag_color(texts.tag, tag_colors_))
        tag->setData(TAG_COLOR_ROLE, *colour);
    tag->setToolTip(BackupManagerTexts::tr("Double-click to edit the tag/description"));
    tag->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    table_->setItem(row, COLUMN_TAG, tag);
    table_->setItem(row, COLUMN_RESOLUTION, centred_item(new QTableWidgetItem(parsed.resolution)));
    table_->setItem(row, COLUMN_ICONS, centred_item(new IconCountItem(texts.icon_count)));
    table_->setItem(row, COLUMN_TIMESTAMP, centred_item(new QTableWidgetItem(left_to_right(parsed.readable_date))));
}

void BackupManagerWindow::show_placeholder_row()
{
    // This row gets no file name in Qt::UserRole, and by that selected_filename, tags_by_filename
    // and the context menu know that it is not a backup.
    table_->setRowCount(1);
    // Every cell holds an inert item: a cell without one could be selected and edited.
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        auto* cell = new QTableWidgetItem(column == COLUMN_TAG ? BackupManagerTexts::tr("No backups found.") : QString());
        cell->setFlags(Qt::NoItemFlags);
        table_->setItem(0, column, cell);
    }
}

void BackupManagerWindow::filter_backups(const QString& query)
{
    guarded([&] {
        // Both sides are lowered, so case does not matter. The cells are joined with spaces, which
        // lets a query run across neighbouring columns: a tag "Work" beside "1920x1080" is found
        // by "work 1920". An empty query is contained in every text and shows all rows again.
        const QString needle = query.toLower();
        for (int row = 0; row < table_->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table_->columnCount(); ++column) {
                if (const QTableWidgetItem* item = table_->item(row, column))
                    cells << item->text();
            }
            table_->setRowHidden(row, !cells.join(u' ').toLower().contains(needle));
        }
        // Details, preview and buttons describe a row the user can see, or nothing.
        // (The view's selected items leave hidden rows out; its model keeps them.)
        if (!selected_filename() && table_->selectionModel()->hasSelection())
            table_->clearSelection();
    });
}

// Gives the file name of the selected visible row, or nothing when no row is selected or the row
// carries no name. The actions on a backup begin with this check.
std::optional<QString> BackupManagerWindow::selected_filename() const
{
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    // Selecting a row yields several items, one per cell, so from whichever comes first the lookup
    // goes to the tag cell of its row, where the name is kept.
    for (const QTableWidgetItem* item : selected) {
        const QTableWidgetItem* tag = table_->item(item->row(), COLUMN_TAG);
        const QString name = tag ? tag->data(Qt::UserRole).toString() : QString();
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

// Covers rows hidden by the search as well, since it walks the rows and not the selection; rows
// without a file name are left out.
QHash<QString, QString> BackupManagerWindow::tags_by_filename() const
{
    QHash<QString, QString> tags;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (const QTableWidgetItem* tag = table_->item(row, COLUMN_TAG); tag && !tag->data(Qt::UserRole).toString().isEmpty())
            tags.insert(tag->data(Qt::UserRole).toString(), tag->text());
    return tags;
}

// ---- Details and preview ----------------------------------------------------

void BackupManagerWindow::on_selection_changed()
{
    guarded([this] { show_details(); });
}

// Takes plain text and escapes it. It disables both buttons but leaves the preview alone, so
// callers empty the preview themselves.
void BackupManagerWindow::clear_details(const QString& message)
{
    details_->setText(message.toHtmlEscaped());
    details_->setToolTip(QString());
    restore_button_->setEnabled(false);
    compare_button_->setEnabled(false);
}

BackupSelectionView BackupManagerWindow::view_of(const QString& path, const QString& filename, const IconMap& desktop,
                                                  const RestoreSettings& settings)
{
    // Works only from its parameters and touches no widget or member, which is what allows
    // show_details to run it on a worker. It has to stay that way.
    BackupSelectionView view;
    view.filename = filename;
    const auto read = read_backup(path);
    const auto* document = std::get_if<nlohmann::ordered_json>(&read);
    // Two failures end here: the file could not be read, and then the variant holds the error, or
    // it is valid JSON but not an object, such as a bare list. Either way only the file name and
    // the error are filled in.
    if (!document || !document->is_object()) {
        const QString reason = document ? BackupManagerTexts::tr("the backup is not a JSON object")
                                        : std::get<BackupReadError>(read).message;
        view.error = BackupManagerTexts::tr("Error") + QStringLiteral(": ") + reason;
        return view;
    }
    const QString resolution = get_resolution_from_filename(filename);
    // The same planning function and scaling settings serve the question in request_restore, so
    // the preview shows the kind of outcome the question counts.
    const RestorePlan plan = plan_restore(icons_of(*document), desktop, restore_scaling_for(filename, settings));
    // Scaled targets lie on the current screen, the others on the saved one.
    const auto size = parse_resolution_string(plan.scaling.active ? settings.current_resolution : resolution);
    // A backup saved at 1920x1080 and scaled to a current 2560x1440 is drawn on a 2560x1440
    // screen; unscaled, on 1920x1080. A resolution that cannot be parsed falls back to 1920x1080.
    view.screen = size ? QSize(size->first, size->second) : QSize(1920, 1080);
    view.clock = clock_texts_of(*document, filename);
    view.targets = preview::PreviewIcons(plan.targets);
    view.current = preview::PreviewIcons::from_icon_map(desktop);

    const auto description = document->find("description");
    // The full description is kept for the tooltip; only the line in the details is cut to
    // DETAILS_TAG_CHARACTERS.
    view.description = description == document->end() ? BackupManagerTexts::tr("None") : json_value_text(*description);
    const QStringList lines = {
        detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "File"), filename),
        detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "Icons"), QString::number(icon_entry_count(*document))),
        detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "Resolution"), resolution),
        detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "Description"), shortened(view.description, DETAILS_TAG_CHARACTERS)),
        detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "Timestamp"), left_to_right(timestamp_for_details(*document))),
    };
    view.details_html = lines.join(QStringLiteral("<br>"));
    return view;
}

void BackupManagerWindow::show_details()
{
    ++selection_generation_;  // a view still being worked out for another row is dropped
    const auto filename = selected_filename();
    if (!filename) {
        // Empty clock texts: the clock of a backup no longer shown must not stay.
        preview_->update_preview({}, {}, QSize(1920, 1080), QString(), QString());
        clear_details(BackupManagerTexts::tr(SELECT_HINT));
        return;
    }
    const QString path = path_of(*filename);
    // The live desktop is read here, on the thread that owns the shell.
    IconMap desktop = manager_.get_current_icon_positions();
    // The limit is 1,048,576 bytes, and a file of exactly that size already goes to the worker. A
    // missing file has size 0 and takes the direct path, where view_of reports the read error.
    if (QFileInfo(path).size() < BACKGROUND_VIEW_BYTES) {
        apply_view(view_of(path, *filename, desktop, restore_settings_));
        return;
    }
    // A large backup is read and planned on a worker; until it is ready the
    // details name the file and nothing can be restored or compared.
    clear_details(QString());
    details_->setText(detail_line(QT_TRANSLATE_NOOP("BackupManagerWindow", "File"), *filename));
    preview_->update_preview({}, {}, QSize(1920, 1080), QString(), QString());
    // The worker's result carries this number. If one selection made it 5 and the next raised it
    // to 6, the first result arrives with 5, does not match and is dropped.
    const quint64 generation = selection_generation_;
    // The lambda holds its own path, name, icon positions and settings, so the worker does not
    // read members the window may change meanwhile.
    QThread* worker = QThread::create([this, generation, path, name = *filename, desktop = std::move(desktop),
                                       settings = restore_settings_] {
        BackupSelectionView view = view_of(path, name, desktop, settings);
        // Widgets may only be touched on the window's thread, so the view is queued back to it.
        // The generation is compared there too, on the thread that changes it, and needs no lock.
        QMetaObject::invokeMethod(
            this, [this, generation, view = std::move(view)] {
                if (generation == selection_generation_)
                    guarded([&] { apply_view(view); });
            },
            Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    view_workers_.append(worker);
    connect(worker, &QThread::finished, this, [this, worker] { view_workers_.removeAll(worker); });
    // Started only after the finished connections are made, so that even a very quick worker is
    // removed from the list and deleted.
    worker->start();
}

// Last step for both the direct and the worker path. A view with an error empties the preview and
// leaves the buttons disabled; only one without an error enables them.
void BackupManagerWindow::apply_view(const BackupSelectionView& view)
{
    if (!view.error.isEmpty()) {
        preview_->update_preview({}, {}, QSize(1920, 1080), QString(), QString());
        clear_details(view.error);
        return;
    }
    preview_->update_preview(view.targets, view.current, view.screen, view.clock.time, view.clock.date);
    details_->setText(view.details_html);
    details_->setToolTip(text_tooltip(view.description));
    restore_button_->setEnabled(true);
    compare_button_->setEnabled(true);
}

// A running worker still has to queue its result to this window, so the destructor blocks until
// each has finished. The list holds QPointers, which turn null when a finished thread object is
// deleted; those are skipped.
BackupManagerWindow::~BackupManagerWindow()
{
    // No worker outlives the window whose view it works out.
    for (const QPointer<QThread>& worker : std::as_const(view_workers_))
        if (worker)
            worker->wait();
}

// ---- Context menu, restore and deletion --------------------------------------

QMenu* BackupManagerWindow::make_context_menu(const QPoint& pos)
{
    // There is no item below the last row, and the placeholder has no file name; both give
    // nullptr, and no menu opens. The position is in viewport coordinates, as show_context_menu
    // assumes when it maps it to the screen.
    const QTableWidgetItem* item = table_->itemAt(pos);
    const QTableWidgetItem* tag = item ? table_->item(item->row(), COLUMN_TAG) : nullptr;
    if (!tag || tag->data(Qt::UserRole).toString().isEmpty())
        return nullptr;
    auto* menu = new QMenu(this);
    // A new menu is made for each request, so it has to delete itself on closing or they would
    // pile up as children of the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(BackupManagerTexts::tr("🔄 Restore Selected"), this, &BackupManagerWindow::restore_selected);
    menu->addAction(BackupManagerTexts::tr("📊 Compare with Latest"), this, &BackupManagerWindow::compare_with_latest);
    menu->addSeparator();
    menu->addAction(BackupManagerTexts::tr("🗑️ Delete Selected"), this, &BackupManagerWindow::delete_selected);
    return menu;
}

void BackupManagerWindow::show_context_menu(const QPoint& pos)
{
    guarded([&] {
        // popup returns at once instead of waiting for a choice. The chosen action therefore runs
        // later, outside this guarded call, and restore_selected and delete_selected bring their
        // own.
        if (QMenu* menu = make_context_menu(pos))
            menu->popup(table_->viewport()->mapToGlobal(pos));
    });
}

void BackupManagerWindow::restore_selected()
{
    guarded([this] { request_restore(); });
}

void BackupManagerWindow::request_restore()
{
    // Reached from the button, the Enter keys, a double click and the context menu, so it makes
    // its own checks rather than relying on the button's state.
    const auto filename = selected_filename();
    if (!filename)
        return;
    // Read again instead of reusing the view shown, so the question describes the file as it is
    // now and an unreadable one stops before anything is asked.
    const auto read = read_backup(path_of(*filename));
    const auto* document = std::get_if<nlohmann::ordered_json>(&read);
    if (!document || !document->is_object()) {
        const QString reason = document ? BackupManagerTexts::tr("the backup is not a JSON object")
                                        : std::get<BackupReadError>(read).message;
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Error"),
                             BackupManagerTexts::tr("Failed to load backup file:\n%1").arg(reason));
        return;
    }
    const ParsedBackupName parsed = parse_backup_filename(*filename);
    const auto description = document->find("description");
    const auto icon_count = document->find("icon_count");
    // The desktop is read again as well, because icons may have moved since the preview was drawn;
    // the three counts below come from this plan.
    const RestorePlan outlook = plan_restore(icons_of(*document), manager_.get_current_icon_positions(),
                                             restore_scaling_for(*filename, restore_settings_));

    // All five values go in with one arg call, so a description containing "%5" is shown as it
    // stands. Fields absent from the file appear as N/A.
    const QString question =
        BackupManagerTexts::tr(
            "Restore icon positions from the selected backup file:\n\nFile: %1\nResolution: %2\nIcons: %3\nTag: "
            "%4\nTimestamp: %5\n\nAre you sure you want to proceed?")
            .arg(*filename, parsed.resolution,
                 icon_count == document->end() ? BackupManagerTexts::tr("N/A") : json_value_text(*icon_count),
                 description == document->end() ? BackupManagerTexts::tr("N/A") : json_value_text(*description),
                 parsed.readable_date);
    // The counts in the colours the previews draw them in.
    QuestionStyle style;
    // The number passed to tr fills %n and selects the plural form of the language in use.
    style.legend = {
        {preview::C_ORANGE, BackupManagerTexts::tr("%n icon(s) will be moved", nullptr, outlook.will_move)},
        {preview::C_BLUE, BackupManagerTexts::tr("%n icon(s) already in place", nullptr, outlook.in_place)},
        {preview::C_GREEN, BackupManagerTexts::tr("%n icon(s) not on desktop", nullptr, outlook.not_on_desktop)},
    };
    if (!interaction_.ask(this, BackupManagerTexts::tr("Confirm Restore"), question, BackupManagerTexts::tr("Yes"),
                          BackupManagerTexts::tr("No"), style))
        return;
    // Nothing is moved here: the receiver gets the file name, and then the dialog closes.
    // Answering No returns earlier and leaves it open with its selection.
    emit restore_requested(*filename);
    accept();
}

void BackupManagerWindow::delete_selected()
{
    guarded([this] { delete_backup(); });
}

void BackupManagerWindow::delete_backup()
{
    const auto filename = selected_filename();
    if (!filename)
        return;
    QuestionStyle destructive;
    destructive.destructive = true;
    if (!interaction_.ask(this, BackupManagerTexts::tr("Confirm Delete"),
                          BackupManagerTexts::tr("Are you sure you want to delete this backup?\n\n%1").arg(*filename),
                          BackupManagerTexts::tr("Yes"), BackupManagerTexts::tr("No"), destructive))
        return;
    // On failure the table stays as it was, with the row still selected, and no change is
    // announced.
    if (!manager_.delete_backup(*filename)) {
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Error"),
                             BackupManagerTexts::tr("Failed to delete backup file."));
        return;
    }
    // filename is a copy, so it does not matter that the refill deletes the items it was read
    // from. The table is up to date before listeners and the user are told.
    fill_table();
    emit list_changed_signal();
    interaction_.message(this, MessageIcon::Information, BackupManagerTexts::tr("Success"),
                         BackupManagerTexts::tr("Backup deleted successfully."));
}

// ---- Tags --------------------------------------------------------------------

void BackupManagerWindow::_on_tag_edited(QTableWidgetItem* item)
{
    guarded([&] { edit_tag(item); });
}

void BackupManagerWindow::edit_tag(QTableWidgetItem* item)
{
    // itemChanged comes for any column and any kind of data, so everything but a tag cell that
    // belongs to a backup is turned away here.
    if (!item || item->column() != COLUMN_TAG)
        return;
    const QString filename = item->data(Qt::UserRole).toString();
    if (filename.isEmpty())
        return;
    // Outer spaces do not count: "  Work " is handed on as "Work".
    const QString new_tag = item->text().trimmed();
    const TagSaveResult result = save_backup_tag(path_of(filename), new_tag);
    switch (result.outcome) {
    // Nothing was written, so colour, details and listeners are left alone.
    case TagSaveResult::Outcome::Unchanged:
        return;
    case TagSaveResult::Outcome::Failed: {
        interaction_.message(this, MessageIcon::Critical, BackupManagerTexts::tr("Error"),
                             BackupManagerTexts::tr("Failed to save tag: %1").arg(result.error));
        const QSignalBlocker blocker(table_);  // putting the old text back is not an edit
        // The cell returns to the tag the save reports as the old one, so the table does not show
        // a text that was not stored.
        item->setText(result.old_tag);
        return;
    }
    case TagSaveResult::Outcome::Saved:
        break;
    }
    {
        // Setting the colour also raises itemChanged; unblocked, it would lead straight back into
        // this method.
        const QSignalBlocker blocker(table_);
        const auto colour = _assign_tag_color(new_tag, tag_colors_);
        // An invalid QVariant clears the role, so a tag without a colour does not keep the
        // previous one.
        item->setData(TAG_COLOR_ROLE, colour ? QVariant(*colour) : QVariant());
    }
    // An empty selection never equals a file name, so editing a row that is not selected leaves
    // the details as they are.
    if (selected_filename() == filename)
        show_details();  // the details show the stored description
    // Reached only after a successful save, so listeners hear of stored changes and not of mere
    // attempts.
    emit list_changed_signal();
}

} // namespace tavrino
