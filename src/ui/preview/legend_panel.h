#pragma once
// The legend beside a difference preview: what blue, orange/red and green mean.
#include <QColor>
#include <QFrame>
#include <QWidget>

namespace tavrino::preview {

// A 16 x 16 dot of one colour.
class ColorDot : public QWidget {
    Q_OBJECT

public:
    explicit ColorDot(const QColor& colour, QWidget* parent = nullptr);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// A miniature "will move" pair: orange now, red target, dashed arrow between.
class ArrowIcon : public QWidget {
    Q_OBJECT

public:
    explicit ArrowIcon(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LegendPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int ROW_H = 22;
    // Texts are translated when the panel is built, in the language active then.
    explicit LegendPanel(QWidget* parent = nullptr);
};

LegendPanel* make_legend_widget(QWidget* parent = nullptr);

} // namespace tavrino::preview
