/*
 * Builds the two windows of a backup comparison. The picker lists backups with date, resolution
 * and tag, keeps the bare file name in each item's data and hands it back through `chosen` on
 * acceptance. The result dialog takes a finished text report, turns it line by line into HTML and
 * shows it read-only. Colours follow from the wording of a line, so they depend on the report's
 * markers and on the translated count lines of BackupComparator.
 */
#include "ui/manager/comparison_dialogs.h"

#include "ui/common/contrast.h"
#include "ui/common/display_text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/backup/backup_names.h"

namespace tavrino {
namespace {

// The picker's texts, in the translation context "_PickBackupDialog".
struct PickerTexts {
    // The dialog's own tr() would look its texts up under its class name, so they go through this
    // one.
    Q_DECLARE_TR_FUNCTIONS(_PickBackupDialog)
};

// Whether a report line is the count line of `source` ("Icon(s) Added: %n"),
// in the source text or in the catalogue's form for the count it shows.
bool is_count_line(const QString& line, const char* source)
{
    // "Icon(s) Added: %n" is cut to "Icon(s) Added:", which the line "Icon(s) Added: 3" contains,
    // so an untranslated report matches without a catalogue lookup.
    const QString text = QString::fromUtf8(source);
    if (line.contains(text.section(QStringLiteral(" %n"), 0, 0)))
        return true;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QRegularExpressionMatchIterator numbers = number.globalMatch(line);
    // A translation may place the number anywhere and vary with the plural, so each number in the
    // line is tried as the count and the whole line is rebuilt and compared.
    while (numbers.hasNext()) {
        const int count = numbers.next().captured().toInt();
        if (line == QCoreApplication::translate("BackupComparator", source, nullptr, count))
            return true;
    }
    return false;
}

// The style of one report line: the first rule that matches. Each colour is
// kept when it reads on the report's background, else tinted until it does.
QString line_style(const QString& line, const QColor& background)
{
    const auto colour = [&](const char* name) { return readable_tint(QColor(QLatin1String(name)), background).name(); };
    if (line.startsWith(QLatin1String("===")))
        return QStringLiteral("color:%1; font-weight:bold; font-size:12pt;").arg(colour("#007a6a"));
    if (line.startsWith(QLatin1String("---")))
        return QStringLiteral("color:%1; font-weight:bold; margin-top:10px;").arg(colour("#856a00"));
    // The macro only marks the literal for translation and leaves the text unchanged. Its context
    // has to equal the one is_count_line passes to translate(), or the lookup finds nothing.
    if (is_count_line(line, QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Added: %n")) || line.contains(QLatin1String("  + ")))
        return QStringLiteral("color:%1;").arg(colour("#007a6a"));
    if (is_count_line(line, QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Removed: %n")) || line.contains(QLatin1String("  - ")))
        return QStringLiteral("color:%1;").arg(colour("#cc2200"));
    if (is_count_line(line, QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Moved: %n")) || line.contains(QStringLiteral("  ↔")))
        return QStringLiteral("color:%1;").arg(colour("#856a00"));
    if (is_count_line(line, QT_TRANSLATE_N_NOOP("BackupComparator", "Icon(s) Unchanged: %n")))
        return QStringLiteral("color:%1;").arg(colour("#808080"));
    if (line.contains(QStringLiteral("✓")))
        return QStringLiteral("color:%1; font-weight:bold;").arg(colour("#2e7d32"));
    // With no style the line keeps the view's default text colour.
    return {};
}

} // namespace

PickBackupDialog::PickBackupDialog(const QStringList& file_names, QWidget* parent, const QHash<QString, QString>& tags)
    : QDialog(parent)
    , list_(new QListWidget(this))
{
    setWindowTitle(PickerTexts::tr("Pick Backup to Compare Against"));
    setMinimumSize(500, 300);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(PickerTexts::tr("Select the second backup file:"), this);
    layout->addWidget(label);

    for (const QString& name : file_names) {
        const ParsedBackupName parsed = parse_backup_filename(name);
        // One arg() call fills all three places, so a "%1" inside a file name stays text instead
        // of being taken as a placeholder.
        QString text = QStringLiteral("%1  [%2]  %3").arg(left_to_right(parsed.readable_date), parsed.resolution, name);
        const QString tag = tags.value(name);
        if (!tag.isEmpty()) {
            // A long tag is cut in the list and whole in the tooltip.
            constexpr int shown_characters = 60;
            // Line breaks become spaces so that the entry stays on one line. A tag of 60
            // characters is shown whole; one of 61 gives its first 60 and an ellipsis.
            const QString line = QString(tag).replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += QStringLiteral("  — ") + (line.size() > shown_characters ? line.left(shown_characters) + QChar(0x2026) : line);
        }
        auto* item = new QListWidgetItem(text);
        item->setToolTip(tag);
        item->setData(Qt::UserRole, name);
        list_->addItem(item);
    }
    layout->addWidget(list_);

    auto* buttons = new QHBoxLayout;
    auto* compare = new QPushButton(PickerTexts::tr("Compare"), this);
    auto* cancel = new QPushButton(PickerTexts::tr("Cancel"), this);
    buttons->addStretch(1);
    buttons->addWidget(compare);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The button and a double click share one slot, so both need a selected item; Cancel leaves
    // `chosen` unset.
    connect(compare, &QPushButton::clicked, this, &PickBackupDialog::accept_selected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &PickBackupDialog::accept_selected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a selection the dialog simply stays open. Otherwise `chosen` is written before accept(),
// so it is already filled when the accepted signal fires or exec() returns.
void PickBackupDialog::accept_selected()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    chosen = selected.first()->data(Qt::UserRole).toString();
    accept();
}

// Splitting keeps empty parts, so blank lines of the report survive as paragraphs, and a final
// line feed adds one more. The styles are fitted to `background`, which must be the colour the
// text is really shown on.
QString _colorize_report(const QString& report, const QColor& background, Qt::LayoutDirection direction)
{
    // Every line in the window's direction: a heading in Arabic and a line
    // holding a Latin icon name align to the same side.
    const QString dir = direction == Qt::RightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString();
    QString html;
    const QStringList lines = report.split(u'\n');
    // In the template for a filled line %3 comes first in the text but is the last argument, the
    // direction. All three go in with one call, so a "%1" in an icon name is not replaced.
    for (const QString& line : lines) {
        // pre-wrap keeps the two spaces that start an icon line. Qt drops an
        // empty paragraph unless it is marked as one, as its own HTML export does.
        if (line.isEmpty())
            html += QStringLiteral("<p%1 style=\"-qt-paragraph-type:empty; margin:0px;\"><br /></p>").arg(dir);
        else
            html += QStringLiteral("<p%3 style=\"margin:0px; white-space:pre-wrap; %1\">%2</p>")
                        .arg(line_style(line, background), line.toHtmlEscaped(), dir);
    }
    return html;
}

ComparisonDialog::ComparisonDialog(const QString& name_a, const QString& label_b, const QString& report,
                                   QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("BackupManagerWindow", "Comparison Results"));
    setObjectName(QStringLiteral("ComparisonDialog"));
    resize(650, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(15, 15, 15, 15);

    auto* header = new QLabel(this);
    header->setTextFormat(Qt::RichText);
    // The header lies on the window colour and the report on the view's base colour, so each is
    // tinted against its own. Both are worked out once, here in the constructor.
    const QColor window = palette().color(QPalette::Window);
    const auto colour = [&](const char* name) { return readable_tint(QColor(QLatin1String(name)), window).name(); };
    // The label reads its text as HTML, so names are escaped: a "<" or "&" in one would otherwise
    // be taken as markup.
    header->setText(QStringLiteral("<b style=\"color:%4;\">%1</b><br>"
                                   "<span style=\"color:%5;\">📄 %2</span><br>"
                                   "<span style=\"color:%6;\">📄 %3</span>")
                        .arg(QCoreApplication::translate("BackupManagerWindow", "Comparing Backups:").toHtmlEscaped(),
                             name_a.toHtmlEscaped(), label_b.toHtmlEscaped(), colour("#007a6a"), colour("#0066cc"),
                             colour("#0055aa")));
    header->setObjectName(QStringLiteral("ComparisonHeader"));
    layout->addWidget(header);

    auto* view = new QTextEdit(this);
    view->setObjectName(QStringLiteral("ComparisonReport"));
    view->setReadOnly(true);
    view->setHtml(_colorize_report(report, view->palette().color(QPalette::Base), layoutDirection()));
    layout->addWidget(view, 1);

    auto* close = new QPushButton(QCoreApplication::translate("BackupManagerWindow", "✓ Close"), this);
    close->setMinimumHeight(35);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
}

} // namespace tavrino
