/*
 * Forwards two icon layouts, a resolution and optional clock texts to one canvas, keeps no copy of
 * them, and holds that canvas at the widget's full size.
 */
#include "ui/preview/diff_preview_widget.h"

namespace tavrino::preview {

DiffPreviewWidget::DiffPreviewWidget(QWidget* parent) : QWidget(parent), canvas_(new DiffCanvas(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    canvas_->setGeometry(rect());
}

void DiffPreviewWidget::update_preview(const PreviewIcons& saved, const PreviewIcons& current, QSize resolution,
                                       const std::optional<QString>& clock_time,
                                       const std::optional<QString>& clock_date)
{
    canvas_->set_data(saved, current, resolution, clock_time, clock_date);
}

void DiffPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The canvas is in no layout, so it would keep its old size without this.
    canvas_->setGeometry(rect());
}

} // namespace tavrino::preview
