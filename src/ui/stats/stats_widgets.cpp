/*
 * Builds the small widgets a statistics page is made of and hands them out without a parent, so
 * the caller's layout has to adopt them. Text goes through plain_label, except in section titles,
 * which use rich text and escape their text instead. Colours arrive as strings pasted into style
 * sheets or as a QColor, and secondary text gets its grey from use_placeholder_colour after its
 * style sheet is set. The object names are set on the containers and their parts so that these can
 * be found or styled from outside.
 */
#include "ui/stats/stats_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/display/display_record.h"

namespace tavrino {
namespace {

// A QLabel guesses the format by default and would render a name such as "<b>x</b>" as markup;
// plain text shows it literally.
QLabel* plain_label(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Changes a copy of the label's own palette, so its other roles stay as they were. WindowText is
// the role a QLabel draws its text with. The colour is read from the application palette at the
// time of the call and stored as a fixed value.
void use_placeholder_colour(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::PlaceholderText));
    label->setPalette(palette);
}

// The results are style sheet fragments, not always hex codes: "palette(text)" works inside a
// style sheet but cannot be turned into a QColor. Rank 0 and negative ranks also take the default
// branch.
RankColors rank_colors(int rank)
{
    switch (rank) {
    case 1:
        return {QStringLiteral("#E8A817"), QStringLiteral("#FFF3D0")};
    case 2:
        return {QStringLiteral("#7B8894"), QStringLiteral("#E8ECF0")};
    case 3:
        return {QStringLiteral("#B5713F"), QStringLiteral("#F5E6D8")};
    default:
        return {QStringLiteral("palette(text)"), QStringLiteral("palette(button)")};
    }
}

QFrame* _make_stat_card(const QString& title, const QString& value, const QString& accent)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("stat_card"));
    card->setMinimumHeight(90);
    // The order counts: border-left comes after border and replaces its left side with the 3 px
    // accent. The accent is inserted as it is, so it must be a valid style sheet colour.
    card->setStyleSheet(QStringLiteral("QFrame { background: palette(button); border: 1px solid palette(mid); "
                                       "border-left: 3px solid ")
                        + accent + QStringLiteral("; border-radius: 8px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(8, 10, 8, 10);
    layout->setSpacing(2);

    auto* title_label = plain_label(title);
    title_label->setObjectName(QStringLiteral("stat_card_title"));
    title_label->setAlignment(Qt::AlignCenter);
    title_label->setWordWrap(true);
    // QLabel derives from QFrame, so the card's "QFrame" rule reaches both labels inside it.
    // Without the transparent background and "border: none", each would be drawn as a small card
    // of its own.
    title_label->setStyleSheet(
        QStringLiteral("font-size: 11px; color: palette(placeholderText); background: transparent; border: none;"));
    use_placeholder_colour(title_label);
    layout->addWidget(title_label);

    auto* value_label = plain_label(value);
    value_label->setObjectName(QStringLiteral("stat_card_value"));
    value_label->setAlignment(Qt::AlignCenter);
    value_label->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: %1; background: transparent; "
                                              "border: none;")
                                   .arg(accent));
    layout->addWidget(value_label);
    return card;
}

// The text is escaped because the label is rich text: "A & B" has to become "A &amp; B". Both
// values go into one arg call, which fills the markers in a single pass, so a "%1" inside the text
// is not replaced by mistake. The colour is not escaped and must be a plain colour value.
QLabel* _section_title(const QString& text, const QString& colour)
{
    auto* label = new QLabel(QStringLiteral("<span style=\"color: %1;\">●</span>&nbsp; %2").arg(colour, text.toHtmlEscaped()));
    label->setObjectName(QStringLiteral("section_title"));
    label->setTextFormat(Qt::RichText);
    label->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: bold; color: palette(text);"));
    return label;
}

// Expects a percentage from 0 to 100; there is no upper limit here. The bar drops the fraction
// while the label is rounded separately, so two thirds gives 66.67 and a bar of 66 pixels.
QWidget* _make_progress_row(const QString& label, double percentage, const QColor& colour)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("progress_row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* name = plain_label(label);
    name->setObjectName(QStringLiteral("progress_label"));
    name->setFixedWidth(90);
    name->setStyleSheet(QStringLiteral("font-size: 12px;"));
    layout->addWidget(name);

    auto* track = new QFrame;
    track->setObjectName(QStringLiteral("progress_track"));
    track->setFixedHeight(6);
    track->setStyleSheet(QStringLiteral("background: palette(mid); border-radius: 3px;"));
    layout->addWidget(track, 1);

    // The fill is as many pixels wide as the percentage, whatever the track's width.
    auto* fill = new QFrame(track);
    fill->setObjectName(QStringLiteral("progress_fill"));
    // At least 2 pixels, so a share of 0 or 1 % still leaves a visible mark.
    fill->setGeometry(0, 0, std::max(2, static_cast<int>(percentage)), 6);
    fill->setFixedSize(fill->size());
    fill->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(colour.name()));

    auto* share = plain_label(QString::number(round_half_even(percentage)) + QLatin1Char('%'));
    share->setObjectName(QStringLiteral("progress_percentage"));
    share->setFixedWidth(36);
    share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    share->setStyleSheet(QStringLiteral("font-size: 12px; color: palette(placeholderText);"));
    use_placeholder_colour(share);
    layout->addWidget(share);
    return row;
}

QWidget* _make_ranked_item(int rank, const QString& name, const QString& detail)
{
    auto* item = new QWidget;
    item->setObjectName(QStringLiteral("ranked_item"));
    item->setFixedHeight(28);
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);

    const RankColors colors = rank_colors(rank);
    auto* badge = plain_label(QString::number(rank));
    badge->setObjectName(QStringLiteral("rank_badge"));
    // The 11 px radius in the style sheet is half of this size, which makes the badge a circle;
    // change both together.
    badge->setFixedSize(22, 22);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: bold; border-radius: 11px; color: %1; "
                                        "background: %2;")
                             .arg(colors.text, colors.background));
    layout->addWidget(badge);

    // A long name is cut at the panel's edge instead of widening the dialog.
    auto* name_label = plain_label(name);
    name_label->setObjectName(QStringLiteral("ranked_name"));
    // Ignored drops the name's text width from the layout's calculation, and the stretch factor
    // below gives it what the badge and the detail leave.
    name_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name_label->setStyleSheet(QStringLiteral("font-size: 13px; color: palette(text);"));
    layout->addWidget(name_label, 1);

    auto* detail_label = plain_label(detail);
    detail_label->setObjectName(QStringLiteral("ranked_detail"));
    detail_label->setStyleSheet(QStringLiteral("font-size: 12px; color: palette(placeholderText);"));
    use_placeholder_colour(detail_label);
    layout->addWidget(detail_label);
    return item;
}

} // namespace tavrino
