#pragma once
// The language picker shown at start-up. Its texts are English in every
// language: no catalogue is installed yet when it shows.
#include <QDialog>

class QCheckBox;
class QComboBox;

namespace tavrino {

class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    // `available`: the locale codes to offer (the empty code is English);
    // `current_lang`: the code to preselect, else the first entry is.
    LanguageDialog(const QStringList& available, const QString& current_lang, QWidget* parent = nullptr);

    // The code of the selected entry and the "Remember this choice" box.
    QString chosen_locale() const;
    bool remember_choice() const;

private:
    QComboBox* combo_ = nullptr;
    QCheckBox* remember_ = nullptr;
};

} // namespace tavrino
