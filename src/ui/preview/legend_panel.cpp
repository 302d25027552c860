/*
 * Builds the legend as a two-column grid, one row for each entry of a fixed table, with a small
 * self-painted mark on the left and its translated text on the right. The marks are drawn at fixed
 * coordinates and do not scale with the widget.
 */
#include "ui/preview/legend_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "ui/preview/preview_style.h"

namespace tavrino::preview {
namespace {

struct LegendRow {
    enum class Icon { BlueDot, Arrow, GreenDot } icon;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup in the LegendPanel constructor
// has to use the same context, "_LegendPanel", to find their translations.
const LegendRow kRows[] = {
    {LegendRow::Icon::BlueDot, QT_TRANSLATE_NOOP("_LegendPanel", "Already in place, will not move")},
    {LegendRow::Icon::Arrow, QT_TRANSLATE_NOOP("_LegendPanel", "Will move  (orange = now,  red = target)")},
    {LegendRow::Icon::GreenDot, QT_TRANSLATE_NOOP("_LegendPanel", "In backup, not on desktop")},
};

QWidget* make_icon(LegendRow::Icon icon)
{
    switch (icon) {
    case LegendRow::Icon::BlueDot:
        return new ColorDot(C_BLUE);
    case LegendRow::Icon::Arrow:
        return new ArrowIcon;
    case LegendRow::Icon::GreenDot:
        // Leaves the switch so that the function ends in a return; an enumerator added without its
        // own case would also get the green dot.
        break;
    }
    return new ColorDot(C_GREEN);
}

} // namespace

ColorDot::ColorDot(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    setFixedSize(16, 16);
}

void ColorDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawEllipse(QPointF(8, 8), 6, 6);  // from the design size, whatever the height
}

ArrowIcon::ArrowIcon(QWidget* parent) : QWidget(parent)
{
    setFixedSize(64, 16);
}

void ArrowIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(C_ORANGE);
    painter.drawEllipse(QRect(2, 2, 12, 12));
    painter.setBrush(C_RED);
    painter.drawEllipse(QRect(50, 2, 12, 12));
    QPen dashed(C_RED, 1);
    // Dash lengths count in pen widths, so a pen of 1 gives 4 pixels drawn and 3 left out.
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    painter.drawLine(QPoint(17, 8), QPoint(43, 8));
    // Switched off so that the dashes do not outline the arrowhead, which is filled by the red
    // brush still set from the target dot.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({QPointF(49, 8), QPointF(43, 4.5), QPointF(43, 11.5)}));
}

LegendPanel::LegendPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("LegendPanel"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 8, 16, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 64);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const LegendRow& entry : kRows) {
        // Icon and label start without a parent; adding them to the grid of this panel gives them
        // one, and the panel then deletes them.
        QWidget* icon = make_icon(entry.icon);
        icon->setFixedHeight(ROW_H);
        icon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        auto* label = new QLabel(QCoreApplication::translate("_LegendPanel", entry.text));
        label->setFixedHeight(ROW_H);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(icon, row, 0, Qt::AlignVCenter);
        grid->addWidget(label, row, 1, Qt::AlignVCenter);
        ++row;
    }
    // row is now one past the last entry, so this empty row takes any spare height and the entries
    // stay together at the top.
    grid->setRowStretch(row, 1);
}

LegendPanel* make_legend_widget(QWidget* parent)
{
    return new LegendPanel(parent);
}

} // namespace tavrino::preview
