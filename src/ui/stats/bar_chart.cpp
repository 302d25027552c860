#include "ui/stats/bar_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tavrino {
namespace {

constexpr int LABEL_BAND = 18;
constexpr int TWO_LINE_LABEL_BAND = 30;  // month and year
constexpr int GAP = 6;
constexpr int MIN_BAR_WIDTH = 8;
constexpr int MIN_BAR_HEIGHT = 4;

} // namespace

std::vector<BarPlacement> place_bars(const QSize& size, const QList<QPair<QString, int>>& data)
{
    std::vector<BarPlacement> bars;
    if (data.isEmpty())
        return bars;
    const int n = static_cast<int>(data.size());
    const bool two_lines = std::any_of(data.begin(), data.end(), [](const auto& entry) { return entry.first.contains(u'\n'); });
    const int band = two_lines ? TWO_LINE_LABEL_BAND : LABEL_BAND;
    const int chart_height = size.height() - band - 4;
    int maximum = 0;
    for (const auto& entry : data)
        maximum = std::max(maximum, entry.second);
    const qint64 scale = maximum == 0 ? 1 : maximum;
    // Floor division as in the layout rule; negative widths become the minimum.
    const int spare = size.width() - GAP * (n + 1);
    const int bar_width = std::max(MIN_BAR_WIDTH, spare >= 0 ? spare / n : 0);
    for (int i = 0; i < n; ++i) {
        const int value = data[i].second;
        const int x = GAP + i * (bar_width + GAP);
        // value / M * CH with the fraction dropped, in integers so a bar of
        // the maximum is exactly CH high.
        const int height = std::max<qint64>(MIN_BAR_HEIGHT, qint64(value) * chart_height / scale);
        const int y = chart_height - height;
        QRect value_box(x, y - 2, bar_width, 14);
        const QRect label_box(x - 4, chart_height + 2, bar_width + 8, band);
        // On a low bar the value would run into the month below: it goes above the bar.
        if (value_box.bottom() >= label_box.top())
            value_box.moveBottom(y - 1);
        bars.push_back({QRect(x, y, bar_width, height), value == scale ? BAR_COLOR : BAR_COLOR_LIGHT, value_box, label_box});
    }
    return bars;
}

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(130);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::set_data(QList<QPair<QString, int>> data)
{
    data_ = std::move(data);
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    const std::vector<BarPlacement> bars = place_bars(size(), data_);
    if (bars.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text_color = palette().color(QPalette::Text);
    QFont value_font(QStringLiteral("Segoe UI"));
    value_font.setPointSize(8);
    QFont label_font(QStringLiteral("Segoe UI"));
    label_font.setPointSize(7);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const BarPlacement& bar = bars[i];
        painter.setPen(Qt::NoPen);
        painter.setBrush(bar.color);
        painter.drawRoundedRect(bar.bar, 3, 3);
        painter.setPen(text_color);
        painter.setFont(value_font);
        painter.drawText(bar.value_box, Qt::AlignHCenter | Qt::AlignTop, QString::number(data_[int(i)].second));
        painter.setFont(label_font);
        // Elided to the bar's width: long month names never run into the next label.
        const QStringList lines = data_[int(i)].first.split(u'\n');
        QStringList fitted;
        for (const QString& line : lines)
            fitted << QFontMetrics(label_font).elidedText(line, Qt::ElideRight, bar.label_box.width());
        painter.drawText(bar.label_box, Qt::AlignHCenter | Qt::AlignTop, fitted.join(u'\n'));
    }
}

} // namespace tavrino
