/*
 * Tries the sources in a fixed order: the language option, then the saved setting, then the
 * picker, which opens at most once per call. A picker choice is written back only when the user
 * asked for that.
 */
#include "app/language_choice.h"

#include "core/settings/settings_keys.h"

namespace tavrino {

QString settle_language(const CommandLineOptions& options, QSettings& settings, const QString& autodetected,
                        const LanguagePicker& picker)
{
    // Turns "en" into the empty code that stands for English here; neither the settings nor the
    // picker is touched.
    if (options.lang)
        return *options.lang == QLatin1String("en") ? QString() : *options.lang;

    const QString key = QString::fromLatin1(SettingsKeys::LANGUAGE);
    std::optional<QString> saved;
    if (settings.contains(key))
        saved = settings.value(key).toString();

    std::optional<PickedLanguage> picked;
    QString fallback;
    if (options.choose_lang) {
        picked = picker(saved.value_or(QString()));
        fallback = saved && !saved->isEmpty() ? *saved : autodetected;
    } else if (saved) {
        return *saved;  // an empty value is a remembered choice of English
    } else {
        picked = picker(autodetected);
        fallback = autodetected;
    }
    if (!picked)
        return fallback;
    // Unticked, the choice holds for this run and an older saved value stays.
    if (picked->remember)
        settings.setValue(key, picked->locale);
    return picked->locale;
}

} // namespace tavrino
