#pragma once
// Which interface language a start uses: --lang, --choose-lang, the
// remembered `language` setting, or on a first start the picker preselected
// on the system's language.
#include <QSettings>
#include <QString>
#include <functional>
#include <optional>

#include "app/command_line.h"

namespace tavrino {

struct PickedLanguage {
    QString locale;
    bool remember = false;
};

// Shows the picker preselected on a code; nothing when it was closed without
// OK. A start that must not wait for anybody passes one that returns nothing.
using LanguagePicker = std::function<std::optional<PickedLanguage>(const QString& preselect)>;

// The locale code for this run (empty for English). Writes it to
// `language` only when the picker's "Remember this choice" was ticked.
QString settle_language(const CommandLineOptions& options, QSettings& settings, const QString& autodetected,
                        const LanguagePicker& picker);

} // namespace tavrino
