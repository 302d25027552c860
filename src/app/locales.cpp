/*
 * Connects three views of a locale: its code, its display name and the catalogue file that
 * provides it. The list of codes comes from the files on disk, not from the name table, so a
 * catalogue for an unlisted language is still offered, under its bare code. Autodetection picks
 * from such a list and never returns a code outside it, except the empty one.
 */
#include "app/locales.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "core/settings/config.h"

namespace tavrino {
namespace {

struct KnownLocale {
    const char* code;
    const char* name;  // UTF-8
};

// Each language in its own script beside the English name; never translated.
constexpr KnownLocale KNOWN_LOCALES[] = {
    {"", "English"},
    {"ar_SA", "Arabic (العربية)"},
    {"zh_CN", "Chinese Simplified (中文 简体)"},
    {"zh_TW", "Chinese Traditional (中文 繁體)"},
    {"cs_CZ", "Czech (Čeština)"},
    {"da_DK", "Danish (Dansk)"},
    {"nl_NL", "Dutch (Nederlands)"},
    {"fi_FI", "Finnish (Suomi)"},
    {"fr_FR", "French (Français)"},
    {"de_DE", "German (Deutsch)"},
    {"el_GR", "Greek (Ελληνικά)"},
    {"hi_IN", "Hindi (हिन्दी)"},
    {"it_IT", "Italian (Italiano)"},
    {"ja_JP", "Japanese (日本語)"},
    {"ko_KR", "Korean (한국어)"},
    {"nb_NO", "Norwegian (Norsk bokmål)"},
    {"pl_PL", "Polish (Polski)"},
    {"pt_BR", "Portuguese BR (Português BR)"},
    {"pt_PT", "Portuguese PT (Português PT)"},
    {"ro_RO", "Romanian (Română)"},
    {"ru_RU", "Russian (Русский)"},
    {"sl_SI", "Slovenian (Slovenščina)"},
    {"es_ES", "Spanish (Español)"},
    {"sv_SE", "Swedish (Svenska)"},
    {"tr_TR", "Turkish (Türkçe)"},
    {"uk_UA", "Ukrainian (Українська)"},
};

} // namespace

QString locale_display_name(const QString& code)
{
    // The comparison is exact, letter case included: "it_it" finds no row and comes back as
    // "it_it".
    for (const KnownLocale& known : KNOWN_LOCALES) {
        if (code == QLatin1String(known.code))
            return QString::fromUtf8(known.name);
    }
    return code;
}

QStringList available_locales(const QString& i18n_directory)
{
    // English goes in before the directory is looked at, so the list is never empty.
    QStringList codes{QString()};
    const QDir directory(i18n_directory);
    if (!directory.exists())
        return codes;
    QStringList names;
    for (const QFileInfo& entry : directory.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString file_name = entry.fileName();
        // A file called just ".qm" is skipped, since its code would be empty and repeat English;
        // "it_IT.qm" gives "it_IT".
        if (file_name.endsWith(QLatin1String(".qm")) && file_name.size() > 3)  // the suffix QTranslator loads
            names.append(file_name.chopped(3));
    }
    // Plain character order, whatever order the directory listing used.
    std::sort(names.begin(), names.end());
    names.removeDuplicates();
    codes.append(names);
    return codes;
}

QStringList available_locales()
{
    return available_locales(resource_path(QStringLiteral("i18n")));
}

QString autodetect_locale(const QStringList& available, const QString& system_name)
{
    // "it_IT" gives "it"; a name without an underscore is kept whole.
    const QString language = system_name.section(QLatin1Char('_'), 0, 0);
    // The full name is tried both ways before the bare language. "pt_BR" can therefore match
    // "pt_BR" or "pt", but not "pt_PT", and ends as English when only that is available.
    for (const QString& candidate : {system_name, language}) {
        if (available.contains(candidate))
            return candidate;
        for (const QString& code : available) {
            if (!code.isEmpty() && code.compare(candidate, Qt::CaseInsensitive) == 0)
                return code;
        }
    }
    return {};
}

QString autodetect_locale(const QStringList& available)
{
    return autodetect_locale(available, QLocale::system().name());
}

} // namespace tavrino
