#pragma once
// The difference preview that windows embed: a canvas that always covers
// the whole widget.
#include <QWidget>
#include <optional>

#include "ui/preview/diff_canvas.h"

namespace tavrino::preview {

class DiffPreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit DiffPreviewWidget(QWidget* parent = nullptr);

    void update_preview(const PreviewIcons& saved, const PreviewIcons& current, QSize resolution = {},
                        const std::optional<QString>& clock_time = std::nullopt,
                        const std::optional<QString>& clock_date = std::nullopt);
    DiffCanvas* canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DiffCanvas* canvas_;
};

} // namespace tavrino::preview
