#pragma once
// A fixed-size dot map of one backup's icons on the miniature screen.
#include <QWidget>

#include "ui/preview/preview_icons.h"

namespace tavrino::preview {

class IconPreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit IconPreviewWidget(QWidget* parent = nullptr);

    void update_preview(const PreviewIcons& icons, QSize resolution = {});
    QSize screen_res() const { return screen_res_; }
    int bar_height() const { return bar_height_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PreviewIcons icons_;
    QSize screen_res_{1920, 1080};
    int bar_height_ = 0;
};

} // namespace tavrino::preview
