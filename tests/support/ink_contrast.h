#pragma once
// Contrast measured on rendered pixels: the colour that covers most of an area
// is its background, the pixel that differs most from it is the ink.
#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QScrollBar>

#include "ui/common/contrast.h"

namespace tavrino::test {

struct InkReading {
    QColor background;
    QColor ink;
    double contrast = 1.0;
};

inline InkReading read_ink(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    InkReading reading;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.background = QColor::fromRgb(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = contrast_ratio(QColor::fromRgb(it.key()), reading.background);
        if (contrast > reading.contrast) {
            reading.contrast = contrast;
            reading.ink = QColor::fromRgb(it.key());
        }
    }
    return reading;
}

// Every non-empty paragraph of a text view as the view shows it, with its
// text, for messages.
inline QList<std::pair<QString, InkReading>> read_paragraphs(QTextEdit& view)
{
    const QImage picture = view.viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QList<std::pair<QString, InkReading>> readings;
    QAbstractTextDocumentLayout* layout = view.document()->documentLayout();
    const QPoint scrolled(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        QRect rect = layout->blockBoundingRect(block).toAlignedRect().translated(-scrolled);
        if (!rect.intersects(view.viewport()->rect()))
            continue;
        rect = QRect(rect.topLeft() * ratio, rect.size() * ratio);
        readings.append({block.text(), read_ink(picture, rect)});
    }
    return readings;
}

} // namespace tavrino::test
