#pragma once
// Each distinct tag of the backup manager's table gets a colour bar: the
// palette in order of first appearance, starting again after eight tags.
#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>
#include <array>
#include <optional>

namespace tavrino {

// Item-data role of the tag cell that holds its colour (none for no tag).
constexpr int TAG_COLOR_ROLE = Qt::UserRole + 10;

inline const std::array<QColor, 8> TAG_PALETTE = {
    QColor(0x4A, 0x90, 0xD9), QColor(0x7B, 0x68, 0xEE), QColor(0x2E, 0xCC, 0x71), QColor(0xE6, 0x7E, 0x22),
    QColor(0xE7, 0x4C, 0x3C), QColor(0x1A, 0xBC, 0x9C), QColor(0xF3, 0x9C, 0x12), QColor(0xE9, 0x1E, 0x8C),
};

// Tag text -> colour, exactly as typed (case-sensitive); only grows.
using TagColorCache = QHash<QString, QColor>;

// The tag's colour, assigning the next palette entry to a tag new to the cache.
std::optional<QColor> _assign_tag_color(const QString& tag, TagColorCache& cache);

// Paints the tag cell with a coloured bar at its left edge; the standard
// cell (selection, focus frame, text) is drawn right of the bar.
class TagColorDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int BAR_WIDTH = 6;

    explicit TagColorDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tavrino
