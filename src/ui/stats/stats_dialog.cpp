/*
 * Collects the backup figures and the usage counters once, in the constructor, and turns them into
 * a fixed tree of labels, rows and a bar chart. The constructor passes the result of compute_all
 * and three stored counters to build, which lays out cards, then chart and resolutions, then
 * ranking and activity, then the Close button. Month keys pass through chart_data and month_labels
 * on their way to the chart, so both must keep the order and number of entries. Nothing is
 * refreshed later: new figures need a new dialog.
 */
#include "ui/stats/stats_dialog.h"

#include <QCoreApplication>
#include <QSet>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/settings_keys.h"
#include "core/stats/stats.h"
#include "ui/stats/bar_chart.h"
#include "ui/stats/stats_widgets.h"

namespace tavrino {
namespace {

// The value label takes all the width the name leaves over, because it has the stretch factor 1
// and its size policy ignores its own text width. The row is returned without a parent, so the
// caller must put it into a layout that ends up in a widget.
QWidget* activity_row(const QString& label, const QString& value)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("activity_row"));
    row->setFixedHeight(28);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);

    auto* name = new QLabel(label);
    name->setObjectName(QStringLiteral("activity_label"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-size: 13px; color: palette(placeholderText);"));
    use_placeholder_colour(name);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(name);
    layout->addStretch();

    // The most used tag comes from a backup file: plain text, cut at the edge when long.
    auto* shown = new QLabel(value);
    shown->setObjectName(QStringLiteral("activity_value"));
    shown->setTextFormat(Qt::PlainText);
    shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    shown->setStyleSheet(QStringLiteral("font-size: 13px; color: palette(text);"));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(shown, 1);
    return row;
}

// Pairs labels and counts by index. This relies on month_labels returning exactly one label per
// key, in the same order; dropping or merging a key there would put counts under the wrong month
// or read past the list.
QList<QPair<QString, int>> chart_data(const QList<QPair<QString, int>>& backups_per_month)
{
    QStringList months;
    for (const auto& entry : backups_per_month)
        months << entry.first;
    const QStringList labels = month_labels(months, QLocale());  // the interface's language
    QList<QPair<QString, int>> data;
    for (qsizetype i = 0; i < backups_per_month.size(); ++i)
        data.append({labels[i], backups_per_month[i].second});
    return data;
}

} // namespace

// Returning the input itself is how a rejected key is signalled: month_labels compares the result
// with the key to tell the two cases apart. "2024-13" has the right shape but no such month, so it
// comes back unchanged.
QString month_abbreviation(const QString& year_month, const QLocale& locale)
{
    // The length is tested first, which makes the fixed positions read here and in the loop below
    // valid for an empty or short text too.
    if (year_month.size() != 7 || year_month[4] != QLatin1Char('-'))
        return year_month;
    // Positions 0 to 3 are the year, 5 and 6 the month; 4 is the hyphen checked above. Comparing
    // with '0' to '9' accepts ASCII digits and rejects signs, spaces and the digits of other
    // scripts.
    for (int i : {0, 1, 2, 3, 5, 6}) {
        if (year_month[i] < QLatin1Char('0') || year_month[i] > QLatin1Char('9'))
            return year_month;
    }
    const int month = year_month.mid(5, 2).toInt();
    if (month < 1 || month > 12)
        return year_month;
    return locale.standaloneMonthName(month, QLocale::ShortFormat);
}

// Works in two passes, because whether a label needs its year depends on all the keys. "2023-12"
// and "2024-01" give "Dec" over "2023" and "Jan" over "2024" in English, while "2024-01" and
// "2024-02" give just "Jan" and "Feb". The line break also matters to place_bars, which reserves a
// taller label band as soon as one label contains it.
QStringList month_labels(const QStringList& year_months, const QLocale& locale)
{
    // A set, so twelve months of the same year count as one. Keys that are not months add no year
    // and cannot force the two-line form on the others.
    QSet<QString> years;
    for (const QString& key : year_months)
        if (month_abbreviation(key, locale) != key)
            years.insert(key.left(4));
    QStringList labels;
    for (const QString& key : year_months) {
        const QString month = month_abbreviation(key, locale);
        labels << (years.size() > 1 && month != key ? month + u'\n' + key.left(4) : month);
    }
    return labels;
}

// compute_all finishes before the dialog can appear, so the time it needs for the backup folder
// delays the opening. Its result is a temporary that lives until build returns; build must
// therefore copy what it shows and keep no reference to it.
StatsDialog::StatsDialog(QSettings& settings, const QString& backup_dir, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("StatsDialog", "Statistics Dashboard"));
    setMinimumSize(700, 560);
    resize(740, 600);
    build(compute_all(backup_dir), read_int_setting(settings, SettingsKeys::STATS_TOTAL_RESTORES),
          read_int_setting(settings, SettingsKeys::STATS_TOTAL_SAVES),
          read_int_setting(settings, SettingsKeys::STATS_TOTAL_SCRAMBLES));
}

// Meant to run once per dialog, since a widget accepts just one top-level layout. Widgets and
// inner layouts are created without a parent and are adopted when their layout is attached to the
// dialog's, so a branch that is built but not added would leak.
void StatsDialog::build(const BackupStatistics& statistics, int restores, int saves, int scrambles)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(18, 18, 18, 18);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(10);
    cards->addWidget(_make_stat_card(QCoreApplication::translate("StatsDialog", "Total backups"),
                                     QString::number(statistics.file_count), QStringLiteral("#00A65A")));
    cards->addWidget(_make_stat_card(QCoreApplication::translate("StatsDialog", "Restores"), QString::number(restores),
                                     QStringLiteral("#0078D7")));
    cards->addWidget(_make_stat_card(QCoreApplication::translate("StatsDialog", "Saves"), QString::number(saves),
                                     QStringLiteral("#00C853")));
    cards->addWidget(_make_stat_card(QCoreApplication::translate("StatsDialog", "Disk usage"),
                                     format_bytes(statistics.total_bytes), QStringLiteral("#E8A817")));
    cards->addWidget(_make_stat_card(QCoreApplication::translate("StatsDialog", "Avg icons"),
                                     QString::number(statistics.avg_icons), QStringLiteral("#9C27B0")));
    layout->addLayout(cards);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    auto* months = new QVBoxLayout;
    months->addWidget(_section_title(QCoreApplication::translate("StatsDialog", "Backups per month"),
                                     QStringLiteral("#378ADD")));
    auto* chart = new BarChart;
    chart->setObjectName(QStringLiteral("month_chart"));
    chart->set_data(chart_data(statistics.backups_per_month));
    months->addWidget(chart, 1);
    // The factors 2 and 1 give the chart about two thirds of the width and the resolutions one
    // third.
    middle->addLayout(months, 2);

    auto* resolutions = new QVBoxLayout;
    resolutions->addWidget(_section_title(QCoreApplication::translate("StatsDialog", "Top resolutions"),
                                          QStringLiteral("#5BA0D9")));
    // The shares refer to the sum of the listed resolutions, not to the number of backup files.
    // Counts of 5, 3 and 2 give 50, 30 and 20 %. Entries after the third would still count in the
    // total although they get no row.
    int total = 0;
    for (const auto& entry : statistics.top_resolutions)
        total += entry.second;
    // Avoids a division by zero when the list is empty or holds zero counts; such a row then shows
    // 0 %.
    if (total == 0)
        total = 1;
    const QColor row_colors[] = {QColor(0x37, 0x8A, 0xDD), QColor(0x5B, 0xA0, 0xD9), QColor(0x85, 0xB7, 0xEB)};
    // Bounded by the list and by the three entries of row_colors; raising the limit needs more
    // colours as well.
    for (int i = 0; i < std::min<int>(3, statistics.top_resolutions.size()); ++i) {
        const auto& [resolution, count] = statistics.top_resolutions[i];
        // Multiplied first, so whole shares such as 29 % come out exact.
        resolutions->addWidget(_make_progress_row(resolution, count * 100.0 / total, row_colors[i]));
    }
    resolutions->addStretch();
    middle->addLayout(resolutions, 1);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(14);
    auto* ranking = new QVBoxLayout;
    ranking->addWidget(_section_title(QCoreApplication::translate("StatsDialog", "Most moved icons"),
                                      QStringLiteral("#E8A817")));
    if (!statistics.most_moved_icons.isEmpty()) {
        // The rank is the position in the list, so the list must already be sorted; equal move
        // counts still get different ranks.
        int rank = 1;
        for (const auto& [name, moves] : statistics.most_moved_icons)
            ranking->addWidget(_make_ranked_item(rank++, name,
                                                 QCoreApplication::translate("StatsDialog", "moved %1×").arg(moves)));
    } else {
        auto* none = new QLabel(QCoreApplication::translate("StatsDialog", "Not enough data (need 2+ backups)"));
        none->setObjectName(QStringLiteral("not_enough_data"));
        none->setTextFormat(Qt::PlainText);
        none->setStyleSheet(QStringLiteral("font-size: 12px; color: palette(placeholderText);"));
        use_placeholder_colour(none);
        ranking->addWidget(none);
    }
    ranking->addStretch();
    bottom->addLayout(ranking, 1);

    auto* activity = new QVBoxLayout;
    activity->addWidget(_section_title(QCoreApplication::translate("StatsDialog", "Activity"), QStringLiteral("#00A65A")));
    activity->addWidget(activity_row(QCoreApplication::translate("StatsDialog", "First backup"), statistics.first_date));
    activity->addWidget(activity_row(QCoreApplication::translate("StatsDialog", "Last backup"), statistics.last_date));
    // The same counter as on the "Saves" card above, passed in once so that both places agree.
    activity->addWidget(activity_row(QCoreApplication::translate("StatsDialog", "Saves"), QString::number(saves)));
    activity->addWidget(activity_row(QCoreApplication::translate("StatsDialog", "Scrambles"), QString::number(scrambles)));
    // The test also protects first(), which must not be called on an empty list.
    if (!statistics.top_tags.isEmpty())
        activity->addWidget(
            activity_row(QCoreApplication::translate("StatsDialog", "Most used tag"), statistics.top_tags.first().first));
    activity->addStretch();
    bottom->addLayout(activity, 1);
    layout->addLayout(bottom, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(QCoreApplication::translate("StatsDialog", "Close"));
    close->setObjectName(QStringLiteral("close_button"));
    close->setMinimumHeight(34);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

} // namespace tavrino
