#include "ui/common/display_text.h"

#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace tavrino {

QString shortened(const QString& text, int max_characters)
{
    QString line = text;
    for (QChar& c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    // Count graphemes, so a cut never splits a surrogate pair or a letter from its accent.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    int counted = 0;
    qsizetype position = 0;
    while (counted < max_characters) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            return line;  // short enough
        position = next;
        ++counted;
    }
    if (position >= line.size())
        return line;
    return line.left(position).trimmed() + QChar(0x2026);
}

QString left_to_right(const QString& text)
{
    if (!QGuiApplication::isRightToLeft() || text.isEmpty())
        return text;
    return QChar(0x202A) + text + QChar(0x202C);  // LEFT-TO-RIGHT EMBEDDING ... POP DIRECTIONAL FORMATTING
}

QString without_leading_pictograph(const QString& text)
{
    if (text.isEmpty())
        return text;
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1
                               ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                               : char32_t(text.at(0).unicode());
    if (QChar::category(first) != QChar::Symbol_Other)
        return text;
    qsizetype position = QChar::requiresSurrogates(first) ? 2 : 1;
    // The emoji presentation selector and the space after the pictograph go with it.
    while (position < text.size() && (text.at(position) == QChar(0xFE0F) || text.at(position).isSpace()))
        ++position;
    return position < text.size() ? text.mid(position) : text;
}

QString text_tooltip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Always rich text (escaped), so Qt's guess never applies and long text wraps.
    return QStringLiteral("<p style='white-space:pre-wrap'>")
        + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</p>");
}

} // namespace tavrino
