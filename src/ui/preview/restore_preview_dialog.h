#pragma once
// The dialog shown before the newest backup is restored: what the backup
// holds, how many desktop icons the restore would move, and both layouts
// drawn on a miniature screen. Nothing is restored unless it is accepted.
#include <QDialog>
#include <QSize>
#include <QString>

#include "core/engine/icon_layout_manager.h"
#include "core/engine/restore_plan.h"
#include "ui/preview/preview_icons.h"

class QLabel;

namespace tavrino {

namespace preview {
class DiffPreviewWidget;
}

// What the dialog shows of one backup file.
struct RestorePreviewData {
    QString filename;
    QString readable_date;
    QString resolution_text;
    QString tag;
    QString icon_count;
    // Where the restore will put each saved icon, and what it will move.
    RestorePlan plan;
    preview::PreviewIcons saved;  // the plan's targets, as the preview draws them
    QSize preview_resolution;     // the screen the targets are on
    QString clock_time;
    QString clock_date;
};

// Reads the backup (in `backup_dir`) the way the dialog needs it and plans
// its restore onto `desktop`; a file that cannot be read or parsed, or is not
// a JSON object, gives the fallbacks.
RestorePreviewData read_restore_preview(const QString& backup_dir, const QString& filename,
                                        const IconMap& desktop = {}, const RestoreSettings& settings = {});

class RestorePreviewDialog : public QDialog {
    Q_OBJECT

public:
    // How much of a tag the info line shows; the tooltip has all of it.
    static constexpr int INFO_TAG_CHARACTERS = 80;

    // Reads the file and the live desktop now, on the calling thread.
    RestorePreviewDialog(const QString& filename, const IconLayoutManager& manager,
                         const RestoreSettings& settings = {}, QWidget* parent = nullptr);

    const RestorePreviewData& data() const { return data_; }
    const RestorePlan& plan() const { return data_.plan; }
    QLabel* info_label() const { return info_label_; }
    QLabel* summary_label() const { return summary_label_; }
    preview::DiffPreviewWidget* preview() const { return preview_; }

private:
    RestorePreviewData data_;
    QLabel* info_label_ = nullptr;
    QLabel* summary_label_ = nullptr;
    preview::DiffPreviewWidget* preview_ = nullptr;
};

} // namespace tavrino
