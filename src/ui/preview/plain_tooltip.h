#pragma once
// Tooltips that show icon names as the characters they are: QToolTip guesses
// rich text, so a name that looks like markup is handed over escaped.
#include <QString>
#include <QTextDocument>

namespace tavrino::preview {

inline QString plain_tooltip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

} // namespace tavrino::preview
