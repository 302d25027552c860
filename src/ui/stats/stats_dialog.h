#pragma once
// "Statistics Dashboard": the figures of the backup store and the usage
// counters, computed once when the dialog is built. The caller runs it
// modally; "Close" accepts it.
#include <QDialog>
#include <QLocale>
#include <QStringList>
#include <QSettings>

namespace tavrino {

struct BackupStatistics;

class StatsDialog : public QDialog {
    Q_OBJECT

public:
    StatsDialog(QSettings& settings, const QString& backup_dir, QWidget* parent = nullptr);

private:
    void build(const BackupStatistics& statistics, int restores, int saves, int scrambles);
};

// "2024-03" as "Mar"; any other text unchanged. English whatever the language.
QString month_abbreviation(const QString& year_month, const QLocale& locale = QLocale(QLocale::English));

// The chart's labels for "YYYY-MM" keys: the short month name in `locale`,
// and under it the year when the months span more than one year.
QStringList month_labels(const QStringList& year_months, const QLocale& locale);

} // namespace tavrino
