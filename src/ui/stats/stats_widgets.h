#pragma once
// Building blocks of the statistics dashboard: number cards, section
// titles, percentage rows and ranked names. Names and values that come from
// backup files are shown as plain text.
#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace tavrino {

inline const QString DEFAULT_ACCENT = QStringLiteral("#378ADD");

struct RankColors {
    QString text;
    QString background;
};
// Gold, silver and bronze for ranks 1 to 3; the palette's colours after them.
RankColors rank_colors(int rank);

// Gives a label the palette's placeholder-text colour. Its style sheet names
// palette(placeholderText), which Qt 6.4's style sheets do not know yet, so
// the colour is taken from the palette the label falls back to.
void use_placeholder_colour(QLabel* label);

QFrame* _make_stat_card(const QString& title, const QString& value, const QString& accent = DEFAULT_ACCENT);
QLabel* _section_title(const QString& text, const QString& colour = DEFAULT_ACCENT);
QWidget* _make_progress_row(const QString& label, double percentage, const QColor& colour);
QWidget* _make_ranked_item(int rank, const QString& name, const QString& detail);

} // namespace tavrino
