#include "ui/preview/restore_preview_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <variant>

#include "core/backup/backup_file.h"
#include "core/backup/backup_reader.h"
#include "ui/preview/diff_preview_widget.h"
#include "ui/preview/legend_panel.h"
#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// A member shown "as stored": numbers as JSON writes them, text as it is.
QString stored_text(const nlohmann::ordered_json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

std::optional<QDateTime> parse_timestamp(const nlohmann::ordered_json& document)
{
    const auto found = document.find("timestamp");
    if (found == document.end() || !found->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(found->get<std::string>());
    if (text.isEmpty())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

void set_clock(RestorePreviewData& data, const std::optional<QDateTime>& time)
{
    if (time && time->isValid()) {
        data.clock_time = time->toString(QStringLiteral("HH:mm"));
        data.clock_date = time->toString(QStringLiteral("dd/MM/yyyy"));
    } else {
        data.clock_time = QStringLiteral("--:--");
        data.clock_date = QStringLiteral("--/--/----");
    }
}

QString summary_item(const char* colour, int count, const QString& words)
{
    return QStringLiteral("<span style=\"color: %1;\">⬤</span> <b>%2</b> %3")
        .arg(QLatin1String(colour))
        .arg(count)
        .arg(words.toHtmlEscaped());
}

QString info_pair(const QString& label, const QString& value)
{
    return QStringLiteral("<b>%1:</b> %2").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

} // namespace

RestoreCounts classify_restore(const preview::PreviewIcons& saved, const preview::PreviewIcons& current)
{
    RestoreCounts counts;
    for (const auto& [name, position] : saved.entries()) {
        const std::optional<QPointF> now = current.value(name);
        if (!now) {
            ++counts.not_on_desktop;
        } else if (std::abs(position.x() - now->x()) > RESTORE_TOLERANCE_PX
                   || std::abs(position.y() - now->y()) > RESTORE_TOLERANCE_PX) {
            ++counts.will_move;
        } else {
            ++counts.in_place;
        }
    }
    return counts;
}

RestorePreviewData read_restore_preview(const QString& backup_dir, const QString& filename)
{
    RestorePreviewData data;
    data.filename = filename;
    const ParsedBackupName parsed = parse_backup_filename(filename);
    data.readable_date = parsed.readable_date;
    data.resolution_text = parsed.resolution;
    const auto resolution = parse_resolution_string(parsed.resolution);
    data.preview_resolution = resolution ? QSize(resolution->first, resolution->second) : QSize(1920, 1080);

    std::optional<nlohmann::ordered_json> document;
    // Unreadable (not UTF-8 text included): shown so; the restore itself reports why.
    auto read = read_backup(QDir(backup_dir).filePath(filename));
    if (auto* parsed_document = std::get_if<nlohmann::ordered_json>(&read); parsed_document && parsed_document->is_object())
        document = std::move(*parsed_document);

    std::optional<QDateTime> time;
    if (!document) {
        data.tag = QCoreApplication::translate("MainWindow", "N/A (Old Format)");
        data.icon_count = QCoreApplication::translate("MainWindow", "N/A");
    } else {
        const auto description = document->find("description");
        data.tag = description != document->end() && description->is_string() ? stored_text(*description) : QCoreApplication::translate("MainWindow", "N/A");
        const auto count = document->find("icon_count");
        data.icon_count = count != document->end() && (count->is_number() || count->is_string()) ? stored_text(*count)
                                                                                                : QCoreApplication::translate("MainWindow", "N/A");
        const auto icons = document->find("icons");
        if (icons != document->end())
            data.saved = preview::PreviewIcons::from_json(*icons);
        time = parse_timestamp(*document);
    }
    if (!time && parsed.is_well_formed())
        time = QDateTime::fromString(parsed.timestamp_part, QStringLiteral("yyyyMMdd_HHmmss"));
    set_clock(data, time);
    return data;
}

RestorePreviewDialog::RestorePreviewDialog(const QString& filename, const IconLayoutManager& manager, QWidget* parent)
    : QDialog(parent), data_(read_restore_preview(manager.backup_dir(), filename))
{
    const preview::PreviewIcons current = preview::PreviewIcons::from_icon_map(manager.get_current_icon_positions());
    counts_ = classify_restore(data_.saved, current);

    setWindowTitle(QCoreApplication::translate("MainWindow", "Confirm Restore — Live Preview"));
    setMinimumSize(900, 580);
    resize(1000, 640);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(14, 14, 14, 14);

    const QString separator = QStringLiteral("&nbsp;&nbsp;");
    info_label_ = new QLabel(QStringList{info_pair(QCoreApplication::translate("MainWindow", "File"), data_.filename),
                                         info_pair(QCoreApplication::translate("MainWindow", "Resolution"), data_.resolution_text),
                                         info_pair(QCoreApplication::translate("MainWindow", "Icons"), data_.icon_count), info_pair(QCoreApplication::translate("MainWindow", "Tag"), data_.tag),
                                         info_pair(QCoreApplication::translate("MainWindow", "Timestamp"), data_.readable_date)}
                                 .join(separator));
    info_label_->setTextFormat(Qt::RichText);
    info_label_->setWordWrap(true);
    info_label_->setStyleSheet(QStringLiteral(
        "border: 1px solid palette(mid); border-radius: 4px; padding: 8px; font-family: 'Segoe UI'; font-size: 11px;"));
    layout->addWidget(info_label_);

    summary_label_ = new QLabel(QStringList{summary_item("#FF9800", counts_.will_move, QCoreApplication::translate("MainWindow", "will move")),
                                            summary_item("#0078D7", counts_.in_place, QCoreApplication::translate("MainWindow", "already in place")),
                                            summary_item("#4CAF50", counts_.not_on_desktop, QCoreApplication::translate("MainWindow", "not on desktop"))}
                                    .join(QStringLiteral("&nbsp;&nbsp;&nbsp;")));
    summary_label_->setTextFormat(Qt::RichText);
    summary_label_->setStyleSheet(QStringLiteral("font-family: 'Segoe UI'; font-size: 12px; padding: 4px 0px;"));
    layout->addWidget(summary_label_);

    auto* caption = new QLabel(QCoreApplication::translate("MainWindow", "Layout Preview (saved positions vs current):"));
    caption->setStyleSheet(QStringLiteral("font-family: 'Segoe UI'; font-size: 10px; font-weight: bold;"));
    layout->addWidget(caption);

    auto* preview_row = new QHBoxLayout;
    preview_ = new preview::DiffPreviewWidget;
    preview_->update_preview(data_.saved, current, data_.preview_resolution, data_.clock_time, data_.clock_date);
    preview_row->addWidget(preview_, 1);
    preview::LegendPanel* legend = preview::make_legend_widget();
    legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    legend->setMinimumWidth(320);
    preview_row->addWidget(legend);
    layout->addLayout(preview_row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QCoreApplication::translate("MainWindow", "Cancel"));
    cancel->setMinimumHeight(38);
    auto* restore = new QPushButton(QCoreApplication::translate("MainWindow", "↺ Restore"));
    restore->setObjectName(QStringLiteral("restoreConfirmButton"));
    restore->setMinimumHeight(38);
    restore->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background-color: #CC0000; font-weight: bold; border-radius: 5px; padding: 6px "
        "18px; font-size: 13px; }QPushButton:hover { background-color: #aa0000; }"));
    buttons->addWidget(cancel);
    buttons->addWidget(restore);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tavrino
