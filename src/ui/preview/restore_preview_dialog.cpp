/*
 * Prepares and shows the confirmation before a backup is restored. read_restore_preview combines
 * the file name, the file's JSON and the desktop's icons into one RestorePreviewData, with display
 * texts already filled in for parts that could not be read. The dialog's constructor then builds
 * the labels, the drawing and the legend from that data and the desktop positions. The user's
 * choice leaves the dialog only as accepted or rejected.
 */
#include "ui/preview/restore_preview_dialog.h"

#include "ui/common/display_text.h"
#include "ui/common/main_window_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <variant>

#include "core/backup/backup_view.h"
#include "core/backup/backup_reader.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/legend_panel.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// A member shown "as stored": numbers as JSON writes them, text as it is.
QString stored_text(const nlohmann::ordered_json& value)
{
    // dump() would put quotes around a string and escape characters inside it, so strings are
    // taken out directly.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString summary_item(const char* colour, int count, const QString& words)
{
    // The label shows this as rich text, so the words are escaped. They are also filled in last,
    // so a percent sequence in them is not taken for a placeholder. The colour goes in as it
    // stands and has to be a plain CSS colour.
    return QStringLiteral("<span style=\"color: %1;\">⬤</span> <b>%2</b> %3")
        .arg(QLatin1String(colour))
        .arg(count)
        .arg(words.toHtmlEscaped());
}

QString info_pair(const QString& label, const QString& value)
{
    // Passing both texts to one arg call fills them in a single pass, so a %1 or %2 inside a file
    // name or tag stays as it is. Escaping makes markup characters show as text.
    return QStringLiteral("<b>%1:</b> %2").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

} // namespace

RestorePreviewData read_restore_preview(const QString& backup_dir, const QString& filename, const IconMap& desktop,
                                        const RestoreSettings& settings)
{
    RestorePreviewData data;
    data.filename = filename;
    // The date and the resolution text come from the file name, so they are set even when the file
    // cannot be read.
    const ParsedBackupName parsed = parse_backup_filename(filename);
    data.readable_date = parsed.readable_date;
    data.resolution_text = parsed.resolution;

    std::optional<nlohmann::ordered_json> document;
    // Unreadable (not UTF-8 text included): shown so; the restore itself reports why.
    auto read = read_backup(QDir(backup_dir).filePath(filename));
    // Valid JSON that is an array or a plain value leaves document empty too, and is shown in the
    // same way as an unreadable file.
    if (auto* parsed_document = std::get_if<nlohmann::ordered_json>(&read); parsed_document && parsed_document->is_object())
        document = std::move(*parsed_document);

    // Stands in for a missing document so that the clock and plan steps below need no special
    // case. shown refers to this object or to document, so document must not be changed or reset
    // while shown is in use.
    static const nlohmann::ordered_json no_document = nlohmann::ordered_json::object();
    const nlohmann::ordered_json& shown = document ? *document : no_document;
    if (!document) {
        data.tag = MainWindowTexts::tr("N/A (Old Format)");
        data.icon_count = MainWindowTexts::tr("N/A");
    } else {
        const auto description = document->find("description");
        data.tag = description != document->end() && description->is_string() ? stored_text(*description) : MainWindowTexts::tr("N/A");
        const auto count = document->find("icon_count");
        // Takes a number or a string, so 42 and "42" both show as 42. This is the count the file
        // states; it is not checked against the icons it holds.
        data.icon_count = count != document->end() && (count->is_number() || count->is_string()) ? stored_text(*count)
                                                                                                : MainWindowTexts::tr("N/A");
    }
    const ClockTexts clock = clock_texts_of(shown, filename);
    data.clock_time = clock.time;
    data.clock_date = clock.date;

    // Has to come before the next steps: both the drawn targets and the choice of resolution are
    // taken from the plan.
    data.plan = plan_restore(icons_of(shown), desktop, restore_scaling_for(filename, settings));
    data.saved = preview::PreviewIcons(data.plan.targets);
    // Scaled targets lie on the current screen, the others on the saved one.
    const auto resolution = parse_resolution_string(data.plan.scaling.active ? settings.current_resolution : parsed.resolution);
    // A text that does not parse gives the same default that effective_resolution uses.
    data.preview_resolution = resolution ? QSize(resolution->first, resolution->second) : QSize(1920, 1080);
    return data;
}

RestorePreviewDialog::RestorePreviewDialog(const QString& filename, const IconLayoutManager& manager,
                                           const RestoreSettings& settings, QWidget* parent)
    : QDialog(parent)
{
    // One snapshot serves both the plan and the drawn current layout. A second read could catch
    // icons that had moved in between, and the counts would then describe another desktop than the
    // picture.
    const IconMap desktop = manager.get_current_icon_positions();
    data_ = read_restore_preview(manager.backup_dir(), filename, desktop, settings);
    const preview::PreviewIcons current = preview::PreviewIcons::from_icon_map(desktop);
    const RestorePlan& plan = data_.plan;

    setWindowTitle(MainWindowTexts::tr("Confirm Restore — Live Preview"));
    setMinimumSize(900, 580);
    resize(1000, 640);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(14, 14, 14, 14);

    // Rich text collapses ordinary spaces into one, so the distance between the items is made of
    // non-breaking ones.
    const QString separator = QStringLiteral("&nbsp;&nbsp;");
    // Values from the file are cut to a length that keeps the line within the
    // window; the whole tag is in the tooltip.
    info_label_ = new QLabel(QStringList{info_pair(MainWindowTexts::tr("File"), shortened(data_.filename, 80)),
                                         info_pair(MainWindowTexts::tr("Resolution"), data_.resolution_text),
                                         info_pair(MainWindowTexts::tr("Icons"), shortened(data_.icon_count, 20)),
                                         info_pair(MainWindowTexts::tr("Tag"), shortened(data_.tag, INFO_TAG_CHARACTERS)),
                                         info_pair(MainWindowTexts::tr("Timestamp"), left_to_right(data_.readable_date))}
                                 .join(separator));
    info_label_->setTextFormat(Qt::RichText);
    info_label_->setWordWrap(true);
    // A word without breaks is clipped, never widening the window.
    info_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    info_label_->setToolTip(text_tooltip(data_.tag));
    info_label_->setStyleSheet(QStringLiteral(
        "border: 1px solid palette(mid); border-radius: 4px; padding: 8px; font-family: 'Segoe UI'; font-size: 11px;"));
    layout->addWidget(info_label_);

    // These colours repeat C_ORANGE, C_BLUE and C_GREEN as text; a change to those constants has
    // to be made here too, or the summary no longer matches the marks.
    summary_label_ = new QLabel(QStringList{summary_item("#FF9800", plan.will_move, MainWindowTexts::tr("will move")),
                                            summary_item("#0078D7", plan.in_place, MainWindowTexts::tr("already in place")),
                                            summary_item("#4CAF50", plan.not_on_desktop, MainWindowTexts::tr("not on desktop"))}
                                    .join(QStringLiteral("&nbsp;&nbsp;&nbsp;")));
    summary_label_->setTextFormat(Qt::RichText);
    summary_label_->setStyleSheet(QStringLiteral("font-family: 'Segoe UI'; font-size: 12px; padding: 4px 0px;"));
    layout->addWidget(summary_label_);

    auto* caption = new QLabel(MainWindowTexts::tr("Layout Preview (saved positions vs current):"));
    caption->setStyleSheet(QStringLiteral("font-family: 'Segoe UI'; font-size: 10px; font-weight: bold;"));
    layout->addWidget(caption);

    auto* preview_row = new QHBoxLayout;
    preview_ = new preview::DiffPreviewWidget;
    // The clock texts are plain strings here and become optionals that hold a value, so the canvas
    // never receives nullopt from this dialog.
    preview_->update_preview(data_.saved, current, data_.preview_resolution, data_.clock_time, data_.clock_date);
    // The stretch of 1 gives spare width to the preview, while the legend has no stretch factor.
    preview_row->addWidget(preview_, 1);
    preview::LegendPanel* legend = preview::make_legend_widget();
    // Replaces the Fixed policy that LegendPanel sets for itself, so that the legend can fill the
    // height of the row.
    legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    legend->setMinimumWidth(320);
    preview_row->addWidget(legend);
    layout->addLayout(preview_row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(MainWindowTexts::tr("Cancel"));
    cancel->setMinimumHeight(38);
    auto* restore = new QPushButton(MainWindowTexts::tr("↺ Restore"));
    restore->setObjectName(QStringLiteral("restoreConfirmButton"));
    restore->setMinimumHeight(38);
    restore->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background-color: #CC0000; font-weight: bold; border-radius: 5px; padding: 6px "
        "18px; font-size: 13px; }QPushButton:hover { background-color: #aa0000; }"));
    buttons->addWidget(cancel);
    buttons->addWidget(restore);
    layout->addLayout(buttons);
    // Both buttons only close the dialog with a result; no restore is started here.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tavrino
