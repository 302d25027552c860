#pragma once
// Text files are written in text mode: on Windows every line break reaches
// the disk as CR LF. Expected file contents are spelled with "\n" and passed
// through `on_disk` to compare with what a file holds.
#include <QByteArray>
#include <QString>

namespace tavrino::test {

inline QByteArray on_disk(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

inline QString on_disk(const QString& text)
{
    return QString::fromUtf8(on_disk(text.toUtf8()));
}

// The line break as it reaches the disk.
inline constexpr const char* LINE_BREAK =
#ifdef Q_OS_WIN
    "\r\n";
#else
    "\n";
#endif

} // namespace tavrino::test
