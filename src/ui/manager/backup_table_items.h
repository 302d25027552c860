#pragma once
// The cells of the backup manager's table: which column holds what, and an
// icon-count cell that sorts numbers by their value (99 before 100).
#include <QTableWidgetItem>

namespace tavrino {

enum BackupColumn { COLUMN_TAG = 0, COLUMN_RESOLUTION = 1, COLUMN_ICONS = 2, COLUMN_TIMESTAMP = 3, COLUMN_COUNT = 4 };

// Numbers before any other text; numbers by value, other texts as text.
class IconCountItem : public QTableWidgetItem {
public:
    explicit IconCountItem(const QString& text);
    bool operator<(const QTableWidgetItem& other) const override;
    QTableWidgetItem* clone() const override;
};

} // namespace tavrino
