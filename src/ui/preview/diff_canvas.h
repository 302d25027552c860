#pragma once
// The miniature of a backup's screen showing what a restore would do: icons
// already in place, icons that will move (now, target and an arrow), and
// icons of the backup that are not on the desktop. Hovering a target names it.
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/preview/preview_icons.h"
#include "ui/preview/screen_projection.h"

namespace tavrino::preview {

enum class IconState { InPlace, WillMove, NotOnDesktop };

class DiffCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DiffCanvas(QWidget* parent = nullptr);

    // Clock texts that are not given keep their previous values.
    void set_data(const PreviewIcons& saved, const PreviewIcons& current, QSize resolution = {},
                  const std::optional<QString>& clock_time = std::nullopt,
                  const std::optional<QString>& clock_date = std::nullopt);

    QRect screen_rect() const;
    Projection project(QPointF position) const;
    int bar_height() const { return bar_height_; }
    QSize resolution() const { return resolution_; }
    QString clock_time() const { return clock_time_; }
    QString clock_date() const { return clock_date_; }

    struct Classified {
        IconState state;
        Projection target;             // the saved position
        std::optional<Projection> now;  // the position on the desktop, when there is one
    };
    Classified classify(const QString& name, QPointF saved_position) const;
    static QString state_text(IconState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What a paint draws of the icons, worked out once for a size and data:
    // the dashes of all moves as one path, the arrowheads, the dots by
    // colour. A paint then only draws.
    struct Scene {
        QSize size;
        int bar_height = -1;
        QPainterPath dashes;
        std::vector<QPolygonF> arrowheads;
        std::vector<QPoint> halo_blue, orange, red, green;
        std::vector<std::pair<QPointF, QColor>> out_of_range;  // markers at the edge
    };
    const Scene& scene() const;
    void paint_scene(QPainter& painter) const;

    // Each dot drawn once into a pixmap, then copied: at 5,000 icons drawing
    // every ellipse anew is most of a paint.
    QPixmap sprite(const QColor& colour, bool halo) const;

    PreviewIcons saved_;
    PreviewIcons current_;
    QSize resolution_{1920, 1080};
    // No backup, no clock: an invented time would read as the backup's.
    QString clock_time_;
    QString clock_date_;
    int bar_height_ = 0;
    mutable std::optional<Scene> scene_;
    mutable std::vector<std::pair<quint64, QPixmap>> sprites_;
};

} // namespace tavrino::preview
