/*
 * Gives each new tag the next palette colour and paints colours as bars; the delegate takes a
 * cell's colour from its item data and does not use the cache.
 */
#include "ui/manager/tag_colors.h"

#include <QPainter>

namespace tavrino {

std::optional<QColor> _assign_tag_color(const QString& tag, TagColorCache& cache)
{
    if (tag.isEmpty())
        return std::nullopt;
    const auto found = cache.constFind(tag);
    if (found != cache.constEnd())
        return *found;
    // The size before the insert is the index: the first tag gets entry 0, the ninth (size 8)
    // entry 0 again.
    const QColor colour = TAG_PALETTE[static_cast<std::size_t>(cache.size()) % TAG_PALETTE.size()];
    cache.insert(tag, colour);
    return colour;
}

TagColorDelegate::TagColorDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void TagColorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QColor colour = index.data(TAG_COLOR_ROLE).value<QColor>();
    if (!colour.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Only the copy is narrowed: a cell starting at 0 has its content from 8, after the bar and a
    // gap of 2.
    QStyleOptionViewItem narrowed(option);
    narrowed.rect.setLeft(option.rect.left() + BAR_WIDTH + 2);
    QStyledItemDelegate::paint(painter, narrowed, index);

    painter->save();
    painter->fillRect(QRect(option.rect.left(), option.rect.top(), BAR_WIDTH, option.rect.height()), colour);
    painter->restore();
}

} // namespace tavrino
