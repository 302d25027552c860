#pragma once
// The dashboard's bar chart of backups per month: one bar per (label,
// value) pair, the tallest in the strong blue, the value on top of each bar
// and the label below it.
#include <QColor>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace tavrino {

inline const QColor BAR_COLOR(0x37, 0x8A, 0xDD);        // #378ADD
inline const QColor BAR_COLOR_LIGHT(0x5B, 0xA0, 0xD9);  // #5BA0D9

struct BarPlacement {
    QRect bar;
    QColor color;
    QRect value_box;
    QRect label_box;
};

// Where each bar, its value and its label go in a chart of `size`.
std::vector<BarPlacement> place_bars(const QSize& size, const QList<QPair<QString, int>>& data);

class BarChart : public QWidget {
    Q_OBJECT

public:
    explicit BarChart(QWidget* parent = nullptr);

    void set_data(QList<QPair<QString, int>> data);
    const QList<QPair<QString, int>>& data() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPair<QString, int>> data_;
};

} // namespace tavrino
