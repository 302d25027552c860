/*
 * Shows a startup card whose picture comes either from a cache directory or from a fresh painting.
 * The constructor turns the icon file and the current texts into a key and hands it to
 * cached_canvas along with a callback that paints the card, so painting happens only when the
 * callback is called. The key and the painting each build their own SplashTexts, so translators
 * must be installed before the splash is constructed and the language must not change in between.
 * Afterwards the window is only positioned and given status messages.
 */
#include "ui/about/splash_screen.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "core/settings/config.h"
#include "ui/about/about_dialogs.h"
#include "ui/about/splash_canvas_cache.h"

namespace tavrino {
namespace {

const QColor G_TOP(QStringLiteral("#1E3A5F"));
const QColor G_MID(QStringLiteral("#2E5F8A"));
const QColor G_BOT(QStringLiteral("#1A3050"));
const QColor C_TEXT(QStringLiteral("#E8EDF4"));
const QColor C_SUB(QStringLiteral("#5BA8E5"));
const QColor C_DIM(QStringLiteral("#7A9BB5"));
const QColor C_RULE(255, 255, 255, 90);
const QColor C_BORDER(255, 255, 255, 28);
constexpr int DOT_SPACING = 18;
constexpr int DOT_ALPHA = 22;
constexpr double DOT_RADIUS = 1.0;
// Raise when the painting changes, so that pictures kept by earlier builds are painted anew.
constexpr int CANVAS_REVISION = 1;

// The texts on the card, in the current language.
struct SplashTexts {
    // The initialisers run each time a SplashTexts is constructed, so the texts follow the
    // language active at that moment. A new text on the card belongs here and also in the list
    // hashed by canvas_key.
    QString version_caption = QCoreApplication::translate("SplashScreen", "VERSION");
    QString version = Config::VERSION();
    QString development_caption = QCoreApplication::translate("SplashScreen", "DEVELOPMENT");
    QString maker = QString::fromUtf8(MAKER_NAME);
    QString loading = QCoreApplication::translate("SplashScreen", "Loading…");
};

QFont segoe(int points, bool bold = false, double spacing = 0.0)
{
    QFont font(QStringLiteral("Segoe UI"), points);
    font.setBold(bold);
    if (spacing != 0.0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

} // namespace

// One character of a listed script is enough to refuse spacing for the whole text. Digits,
// punctuation and an empty text fall through to true.
bool letter_spacing_suits(const QString& text)
{
    // Letter spacing pulls apart the letters of scripts that join or stack
    // (Arabic shapes, Devanagari conjuncts); spread only the others.
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Arabic:
        case QChar::Script_Syriac:
        case QChar::Script_Thaana:
        case QChar::Script_Nko:
        case QChar::Script_Mongolian:
        case QChar::Script_Devanagari:
        case QChar::Script_Bengali:
        case QChar::Script_Thai:
            return false;
        default:
            break;
        }
    }
    return true;
}

QFont caption_font(const QString& text)
{
    return segoe(7, true, letter_spacing_suits(text) ? 1.8 : 0.0);
}

// Plain integer division rounds towards zero, so negative values are negated, rounded up and
// negated back: -5 gives -((5 + 1) / 2) = -3, and -4 gives -(5 / 2) = -2.
int floor_half(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

QImage SplashScreen::_build_canvas(const QString& icon_path)
{
    const int W = SPLASH_W;
    const int H = SPLASH_H;
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing them keeps the corners outside the rounded
    // card transparent, which the window mask relies on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF whole(0, 0, W, H);

    QPainterPath card;
    card.addRoundedRect(whole, RADIUS, RADIUS);
    // This clip stays in force for the rest of the painting, so the full-size fills and the dots
    // at the edges are cut to the rounded corners.
    painter.setClipPath(card);

    painter.setPen(Qt::NoPen);
    QLinearGradient background(0, 0, 0, H);
    background.setColorAt(0.0, G_TOP);
    background.setColorAt(0.45, G_MID);
    background.setColorAt(1.0, G_BOT);
    painter.fillRect(whole, background);

    QLinearGradient wash(0, 0, W * 0.7, H * 0.6);
    wash.setColorAt(0.0, QColor(0, 180, 220, 30));
    wash.setColorAt(1.0, QColor(0, 180, 220, 0));
    painter.fillRect(whole, wash);

    painter.setBrush(QColor(255, 255, 255, DOT_ALPHA));
    // Two extra rows and columns carry the pattern past the edges: 300 / 18 + 2 = 18 rows and 480
    // / 18 + 2 = 28 columns. Odd rows shift by 9 pixels to stagger the dots.
    for (int row = 0; row < H / DOT_SPACING + 2; ++row) {
        for (int col = 0; col < W / DOT_SPACING + 2; ++col) {
            const double cx = DOT_SPACING * col + (row % 2 ? DOT_SPACING / 2.0 : 0.0);
            const double cy = DOT_SPACING * row;
            painter.drawEllipse(QRectF(cx - DOT_RADIUS, cy - DOT_RADIUS, 2 * DOT_RADIUS, 2 * DOT_RADIUS));
        }
    }

    QLinearGradient vignette(0, 0, 0, H);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 60));
    vignette.setColorAt(0.3, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 80));
    painter.fillRect(whole, vignette);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(C_BORDER, 1.0));
    // The half-pixel inset centres the one-pixel pen inside the outermost pixels, so the clip does
    // not cut the border in half.
    painter.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), RADIUS - 0.5, RADIUS - 0.5);

    const int icon_size = 72;
    const QImage icon(icon_path);
    // An icon that cannot be loaded is left out; the positions below are fixed and do not move.
    if (!icon.isNull())
        painter.drawImage(QPoint((W - icon_size) / 2, 22),
                          icon.scaled(icon_size, icon_size, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The vertical layout is chained from here: the name starts at 22 + 72 + 12 = 106, the rule
    // lies at 170 and the version and maker columns start at 184.
    const int name_y = 22 + icon_size + 12;
    painter.setFont(segoe(16, true, 0.4));
    painter.setPen(C_TEXT);
    painter.drawText(QRect(0, name_y, W, 28), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Tavrino"));
    painter.setPen(C_SUB);
    painter.drawText(QRect(0, name_y + 26, W, 28), Qt::AlignHCenter | Qt::AlignVCenter, QString());

    const int rule_y = name_y + 64;
    QLinearGradient rule(44, 0, 436, 0);
    rule.setColorAt(0.0, QColor(255, 255, 255, 0));
    rule.setColorAt(0.3, C_RULE);
    rule.setColorAt(0.7, C_RULE);
    rule.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(QPen(QBrush(rule), 1.0));
    painter.drawLine(QPointF(44, rule_y), QPointF(436, rule_y));

    const int meta_y = rule_y + 14;
    const QFont value = segoe(9);
    const auto column = [&](int x, const QString& title, const QString& text) {
        painter.setFont(caption_font(title));
        painter.setPen(C_DIM);
        painter.drawText(QRect(x, meta_y, 240, 15), Qt::AlignHCenter | Qt::AlignTop, title);
        painter.setFont(value);
        painter.setPen(C_TEXT);
        painter.save();
        // TextDontClip lets a long text run past its rectangle, and this clip then cuts it at the
        // column's 240 pixels. Intersecting keeps the card's clip, and the restore below lifts the
        // column's clip again, without which the second column would not appear.
        painter.setClipRect(QRect(x, meta_y + 16, 240, 17), Qt::IntersectClip);
        painter.drawText(QRect(x, meta_y + 16, 240, 17), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
        painter.restore();
    };
    const SplashTexts texts;
    column(0, texts.version_caption, texts.version);
    painter.setPen(QPen(C_RULE, 1.0));
    painter.drawLine(QPointF(240, meta_y), QPointF(240, meta_y + 33));
    column(240, texts.development_caption, texts.maker);

    painter.setFont(segoe(8));
    painter.setPen(C_DIM);
    painter.drawText(QRect(32, 272, 416, 16), Qt::AlignLeft | Qt::AlignVCenter, texts.loading);
    painter.end();
    return image;
}

// The colours and the layout are not hashed; CANVAS_REVISION stands for them. The icon's path
// counts too, so the same icon in another folder gives another key.
QByteArray SplashScreen::canvas_key(const QString& icon_path)
{
    const SplashTexts texts;
    const QFileInfo icon(icon_path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& part : {QString::number(CANVAS_REVISION), texts.version_caption, texts.version,
                                texts.development_caption, texts.maker, texts.loading, icon.absoluteFilePath(),
                                QString::number(icon.size()),
                                QString::number(icon.lastModified().toMSecsSinceEpoch())}) {
        hash.addData(part.toUtf8());
        // A zero byte ends each part, so that "ab", "c" and "a", "bc" hash differently. The
        // explicit length is needed to pass the zero byte itself.
        hash.addData(QByteArrayView("\0", 1));
    }
    return hash.result().left(8);
}

// The picture is needed before the base class exists, so the lambda may use only static members.
// QPixmap requires the application object to be constructed first.
SplashScreen::SplashScreen(const QString& cache_directory)
    : QSplashScreen(QPixmap::fromImage([&cache_directory] {
          const QString icon = resource_path(QStringLiteral("icon.png"));
          return cached_canvas(cache_directory, canvas_key(icon), QSize(SPLASH_W, SPLASH_H),
                               [&icon] { return _build_canvas(icon); });
      }()))
{
    // Changing window flags hides a visible widget, so this is done before the splash is shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMask(pixmap().mask());
}

void SplashScreen::center_on_window(const QWidget& window)
{
    center_on(window.geometry());
}

void SplashScreen::center_on(const QRect& geometry)
{
    // A window narrower than the splash gives a negative offset: at 301 pixels wide,
    // floor_half(-179) is -90, so the splash starts 90 pixels to the left of the window.
    move(geometry.x() + floor_half(geometry.width() - SPLASH_W), geometry.y() + floor_half(geometry.height() - SPLASH_H));
}

void SplashScreen::set_status(const QString& message)
{
    showMessage(message, Qt::AlignLeft | Qt::AlignBottom, C_DIM);
    // Lets the message appear while startup code keeps the event loop from running. Other queued
    // events are handled here as well, so the caller must be ready for their handlers to run.
    QCoreApplication::processEvents();
}

} // namespace tavrino
