#pragma once
// The picture shown while the program starts: a rounded blue card with the
// icon, the name, the version and the maker, painted once.
#include <QImage>
#include <QFont>
#include <QSplashScreen>

namespace tavrino {

class SplashScreen : public QSplashScreen {
    Q_OBJECT

public:
    static constexpr int SPLASH_W = 480;
    static constexpr int SPLASH_H = 300;
    static constexpr int RADIUS = 16;
    static constexpr int SPLASH_DURATION_MS = 1500;

    // With a `cache_directory`, the picture of an earlier start with the same
    // texts and icon is read from there instead of painted.
    explicit SplashScreen(const QString& cache_directory = QString());

    // Centres the splash over the window's place (integer halves rounded down).
    void center_on_window(const QWidget& window);
    void center_on(const QRect& geometry);
    void set_status(const QString& message);

    // The picture itself, with the icon from `icon_path`.
    static QImage _build_canvas(const QString& icon_path);
    // What the picture is made of: its texts in the current language and
    // the icon file's size and time. Equal keys, equal pictures.
    static QByteArray canvas_key(const QString& icon_path);
};

// Floor division, so negative window positions centre the same way.
int floor_half(int value);

// Whether `text` reads right with its letters spread apart: not in scripts
// whose letters join or stack. The caption font spreads only such text.
bool letter_spacing_suits(const QString& text);
QFont caption_font(const QString& text);

} // namespace tavrino
