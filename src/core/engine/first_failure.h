#pragma once
// Runs the steps of an operation and keeps the text of the first one that
// throws, so that the closing steps (redrawing back on, a repaint) still run
// after an earlier failure and their own failure is reported like any other.
#include <QString>
#include <exception>
#include <optional>

namespace tavrino {

class FirstFailure {
public:
    template <typename Step>
    void attempt(const Step& step)
    {
        try {
            step();
        } catch (const std::exception& failure) {
            if (!text_)
                text_ = QString::fromUtf8(failure.what());
        }
    }

    explicit operator bool() const { return text_.has_value(); }
    const QString& text() const { return *text_; }

private:
    std::optional<QString> text_;
};

} // namespace tavrino
