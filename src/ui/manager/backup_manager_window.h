#pragma once
// The backup manager: every backup of the engine's backup directory in a
// table with its tag, resolution, icon count and date; the selected one's
// details and a preview of what restoring it would move on the live desktop;
// restore (asked of the main window), deletion, tag editing, comparison,
// export and import. Every question, box and chooser goes through the
// UserInteraction seam.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <exception>
#include <optional>

#include "core/backup/backup_view.h"
#include "core/engine/restore_plan.h"
#include "ui/manager/tag_colors.h"
#include "ui/preview/preview_icons.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QThread;

namespace tavrino {

class IconLayoutManager;
class UserInteraction;
namespace preview {
class DiffPreviewWidget;
}

// What the window shows of the selected backup: worked out from the file and
// the live desktop without touching a widget, so a worker can do it.
struct BackupSelectionView {
    QString filename;
    QString error;         // not empty: the backup cannot be shown
    QString details_html;  // the details box's text
    QString description;   // whole, for the tooltip
    preview::PreviewIcons targets;
    preview::PreviewIcons current;
    QSize screen;
    ClockTexts clock;
};

class BackupManagerWindow : public QDialog {
    Q_OBJECT

public:
    // `restore_settings`: how a restore from here would scale (the preview and
    // the question show what it will do).
    BackupManagerWindow(const IconLayoutManager& manager, UserInteraction& interaction,
                        const RestoreSettings& restore_settings = {}, QWidget* parent = nullptr);
    ~BackupManagerWindow() override;

    static BackupSelectionView view_of(const QString& path, const QString& filename, const IconMap& desktop,
                                       const RestoreSettings& settings);

    // The file name of the selected row, if a backup is selected.
    std::optional<QString> selected_filename() const;
    // The row menu for a right click at `pos` (viewport coordinates), or
    // nothing when the pointer is not over a backup's row.
    QMenu* make_context_menu(const QPoint& pos);

    QTableWidget* table() const { return table_; }
    QLineEdit* search_field() const { return search_; }
    QLabel* details_label() const { return details_; }
    preview::DiffPreviewWidget* preview_widget() const { return preview_; }
    QPushButton* restore_button() const { return restore_button_; }
    QPushButton* compare_button() const { return compare_button_; }
    const TagColorCache& tag_colors() const { return tag_colors_; }

signals:
    void restore_requested(const QString& filename);
    void list_changed_signal();

public slots:
    void load_backups();
    void on_selection_changed();
    void filter_backups(const QString& query);
    void show_context_menu(const QPoint& pos);
    void restore_selected();
    void delete_selected();
    void compare_with_latest();
    void compare_selected_pair();
    void export_backups();
    void import_backups();
    void _on_tag_edited(QTableWidgetItem* item);

private:
    void build_layout();
    void configure_table();
    void fill_table();
    void add_backup_row(int row, const QString& filename);
    void show_placeholder_row();
    void show_details();
    void apply_view(const BackupSelectionView& view);
    QHash<QString, QString> tags_by_filename() const;
    void clear_details(const QString& text);
    void request_restore();
    void delete_backup();
    void edit_tag(QTableWidgetItem* item);
    void compare_with_newest();
    void compare_with_picked();
    void _show_comparison_dialog(const QString& file_a, const QString& file_b, bool is_latest);
    void export_flow();
    void export_to_zip(const QStringList& names);
    void export_to_folder(const QStringList& names);
    void import_flow();
    QString path_of(const QString& filename) const;
    QString start_directory() const;

    // Runs a slot's work; what it throws is reported, never passed to Qt.
    template <typename Work> void guarded(Work&& work) noexcept;
    void report_unexpected(const QString& reason) noexcept;

    const IconLayoutManager& manager_;
    RestoreSettings restore_settings_;
    UserInteraction& interaction_;
    TagColorCache tag_colors_;
    quint64 selection_generation_ = 0;
    QList<QPointer<QThread>> view_workers_;

    QLineEdit* search_ = nullptr;
    QTableWidget* table_ = nullptr;
    preview::DiffPreviewWidget* preview_ = nullptr;
    QLabel* details_ = nullptr;
    QPushButton* restore_button_ = nullptr;
    QPushButton* compare_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QPushButton* import_button_ = nullptr;
};

template <typename Work> void BackupManagerWindow::guarded(Work&& work) noexcept
{
    try {
        work();
    } catch (const std::exception& failure) {
        report_unexpected(QString::fromUtf8(failure.what()));
    } catch (...) {
        report_unexpected(QStringLiteral("unknown error"));
    }
}

} // namespace tavrino
