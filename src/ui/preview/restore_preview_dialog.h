#pragma once
// The dialog shown before the newest backup is restored: what the backup
// holds, how many desktop icons the restore would move, and both layouts
// drawn on a miniature screen. Nothing is restored unless it is accepted.
#include <QDialog>
#include <QSize>
#include <QString>

#include "core/engine/icon_layout_manager.h"
#include "ui/preview/preview_icons.h"

class QLabel;

namespace tavrino {

namespace preview {
class DiffPreviewWidget;
}

// Icons that differ by at most this many desktop pixels in x and in y are in place.
inline constexpr double RESTORE_TOLERANCE_PX = 4.0;

struct RestoreCounts {
    int will_move = 0;
    int in_place = 0;
    int not_on_desktop = 0;
};

// Counts every saved icon once; icons only on the desktop count nowhere.
RestoreCounts classify_restore(const preview::PreviewIcons& saved, const preview::PreviewIcons& current);

// What the dialog shows of one backup file.
struct RestorePreviewData {
    QString filename;
    QString readable_date;
    QString resolution_text;
    QString tag;
    QString icon_count;
    preview::PreviewIcons saved;
    QSize preview_resolution;
    QString clock_time;
    QString clock_date;
};

// Reads the backup (in `backup_dir`) the way the dialog needs it; a file that
// cannot be read or parsed, or is not a JSON object, gives the fallbacks.
RestorePreviewData read_restore_preview(const QString& backup_dir, const QString& filename);

class RestorePreviewDialog : public QDialog {
    Q_OBJECT

public:
    // Reads the file and the live desktop now, on the calling thread.
    RestorePreviewDialog(const QString& filename, const IconLayoutManager& manager, QWidget* parent = nullptr);

    const RestorePreviewData& data() const { return data_; }
    RestoreCounts counts() const { return counts_; }
    QLabel* info_label() const { return info_label_; }
    QLabel* summary_label() const { return summary_label_; }
    preview::DiffPreviewWidget* preview() const { return preview_; }

private:
    RestorePreviewData data_;
    RestoreCounts counts_;
    QLabel* info_label_ = nullptr;
    QLabel* summary_label_ = nullptr;
    preview::DiffPreviewWidget* preview_ = nullptr;
};

} // namespace tavrino
