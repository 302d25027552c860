#pragma once
// The interface languages: display names of the known locale codes, the
// codes that have a catalogue, and the match of the system locale. The
// empty code is English, the built-in language.
#include <QString>
#include <QStringList>

namespace tavrino {

// "Italian (Italiano)" for "it_IT", "English" for the empty code; a code
// outside the known table is shown as it is.
QString locale_display_name(const QString& code);

// The empty code, then the base name of every *.qm file in `i18n_directory`
// in file-name order; only the empty code when the directory is missing.
QStringList available_locales(const QString& i18n_directory);
// The same for the program's own i18n directory.
QStringList available_locales();

// The available code that matches the system locale `system_name` (such as
// "it_IT") or its language ("it"), exactly or ignoring letter case; else English.
QString autodetect_locale(const QStringList& available, const QString& system_name);
// The same for QLocale::system().
QString autodetect_locale(const QStringList& available);

} // namespace tavrino
