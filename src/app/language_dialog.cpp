/*
 * Builds a fixed-width dialog with a language list, a tick box and an OK button. Each list entry
 * carries its locale code as item data behind the display name, so the accessors read the answer
 * from the widgets and no second copy can go stale. The dialog is the parent of its widgets and
 * deletes them.
 */
#include "app/language_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/locales.h"

namespace tavrino {

LanguageDialog::LanguageDialog(const QStringList& available, const QString& current_lang, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Language"));
    setObjectName(QStringLiteral("LanguageDialog"));
    setFixedWidth(280);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new QLabel(QStringLiteral("Select language:"), this));

    // English first, then the others by display name in plain character order.
    QList<QPair<QString, QString>> entries;  // display name, code
    // The empty code is held back from the sort, which would otherwise place English among the
    // other names.
    for (const QString& code : available) {
        if (!code.isEmpty())
            entries.append({locale_display_name(code), code});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (available.contains(QString()))
        entries.prepend({locale_display_name(QString()), QString()});

    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("language_combo"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& [name, code] : entries)
        combo_->addItem(name, code);
    // findData gives -1 for a code that is not offered; index 0 is then English whenever English
    // is offered.
    const int preselected = combo_->findData(current_lang);
    combo_->setCurrentIndex(preselected >= 0 ? preselected : 0);
    layout->addWidget(combo_);

    remember_ = new QCheckBox(QStringLiteral("Remember this choice"), this);
    remember_->setObjectName(QStringLiteral("remember_check"));
    remember_->setChecked(true);
    layout->addWidget(remember_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok_button"));
    // Lets the Enter key accept the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

QString LanguageDialog::chosen_locale() const
{
    // With no entries the data is invalid and converts to an empty string, the code for English.
    return combo_->currentData().toString();
}

bool LanguageDialog::remember_choice() const
{
    return remember_->isChecked();
}

} // namespace tavrino
