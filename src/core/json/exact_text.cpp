/*
 * Converts UTF-8 and UTF-16 to QString, keeping a leading byte-order mark as text.
 */
#include "core/json/exact_text.h"

#include <QStringDecoder>
#include <algorithm>

namespace tavrino {

QString text_from_utf8(std::string_view utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Pure ASCII has no byte-order mark and reads the same as Latin-1, so the decoder is not
    // needed.
    if (ascii)
        return QString::fromLatin1(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString text_from_utf16(std::u16string_view utf16)
{
    // The explicit length keeps embedded zero characters.
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

} // namespace tavrino
