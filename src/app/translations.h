#pragma once
// Installing the program's catalogue and Qt's own for a locale code.
#include <QString>
#include <QStringList>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace tavrino {

struct TranslationDirectories {
    QString program;         // i18n/ with <code>.qm
    QStringList qt_catalogues;  // searched in order for qtbase_<code>.qm, then qtbase_<language>.qm

    // i18n/ and qt_translations/ of the resource directory, then Qt's own translations.
    static TranslationDirectories installed();
};

// Qt's catalogue for a code: per directory in order, the first of
// qtbase_<code>.qm and qtbase_<language>.qm that loads; nothing when none
// does or the code is empty.
std::unique_ptr<QTranslator> load_qt_catalogue(const QString& code, const QStringList& directories);

// Installs the program's translator (also when its catalogue is missing,
// leaving the texts English) and, when one is found, Qt's. Both belong to
// `app` and stay installed. Returns the program's translator.
QTranslator* load_language(QCoreApplication& app, const QString& code,
                           const TranslationDirectories& directories = TranslationDirectories::installed());

} // namespace tavrino
