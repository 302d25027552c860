#pragma once
// The backup manager's comparison: the picker of the second backup and the
// dialog that shows the coloured report of BackupComparator.
#include <QColor>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class QListWidget;

namespace tavrino {

// Lists backups as "date  [resolution]  file name"; `chosen` holds the file
// name of the accepted pick. Accepting needs a selected item.
class PickBackupDialog : public QDialog {
    Q_OBJECT

public:
    // `tags` by file name: shown beside each backup, so backups are told apart by what the user called them.
    explicit PickBackupDialog(const QStringList& file_names, QWidget* parent = nullptr,
                              const QHash<QString, QString>& tags = {});

    std::optional<QString> chosen;
    QListWidget* list() const { return list_; }

public slots:
    void accept_selected();

private:
    QListWidget* list_;
};

// The report as rich text, one paragraph per line, coloured by what the line
// says; every line's text is escaped.
QString _colorize_report(const QString& report, const QColor& background = QColor(Qt::white),
                         Qt::LayoutDirection direction = Qt::LeftToRight);

// "Comparison Results": which two backups, the coloured report and "✓ Close".
class ComparisonDialog : public QDialog {
    Q_OBJECT

public:
    ComparisonDialog(const QString& name_a, const QString& label_b, const QString& report, QWidget* parent = nullptr);
};

} // namespace tavrino
