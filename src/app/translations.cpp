#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/i18n/english_plurals.h"
#include "core/settings/config.h"

namespace tavrino {
namespace {

// Qt mirrors every window when the active catalogue translates this to "RTL"
// (Arabic); every other catalogue says "LTR".
[[maybe_unused]] constexpr auto kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

TranslationDirectories TranslationDirectories::installed()
{
    return {resource_path(QStringLiteral("i18n")),
            {resource_path(QStringLiteral("qt_translations")), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
}

std::unique_ptr<QTranslator> load_qt_catalogue(const QString& code, const QStringList& directories)
{
    if (code.isEmpty())
        return nullptr;
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    for (const QString& directory : directories) {
        for (const QString& name : {code, language}) {
            // Only existing files: QTranslator::load would fall back to
            // shorter names on its own, down to "qtbase.qm".
            const QString path = QDir(directory).filePath(QStringLiteral("qtbase_") + name + QStringLiteral(".qm"));
            auto translator = std::make_unique<QTranslator>();
            if (QFileInfo(path).isFile() && translator->load(path))
                return translator;
        }
    }
    return nullptr;
}

QTranslator* load_language(QCoreApplication& app, const QString& code, const TranslationDirectories& directories)
{
    // English counts through its own small catalogue, beneath the program's.
    if (code.isEmpty())
        install_english_plurals(&app);
    // Month names and other locale texts in the interface's language.
    QLocale::setDefault(code.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(code));
    auto* program = new QTranslator(&app);
    // A catalogue that is missing or broken leaves the interface in English.
    if (!code.isEmpty())
        static_cast<void>(program->load(code, directories.program));
    QCoreApplication::installTranslator(program);

    if (std::unique_ptr<QTranslator> qt = load_qt_catalogue(code, directories.qt_catalogues)) {
        qt->setParent(&app);
        QCoreApplication::installTranslator(qt.release());
    }
    return program;
}

} // namespace tavrino
