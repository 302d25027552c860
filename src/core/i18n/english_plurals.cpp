/*
 * Loads the embedded English catalogue and installs it application-wide; a failed load deletes the
 * translator instead of leaving it with `owner`.
 */
#include "core/i18n/english_plurals.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tavrino {

bool install_english_plurals(QObject* owner)
{
    auto* translator = new QTranslator(owner);
    if (!translator->load(QStringLiteral(":/i18n/english/en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tavrino
