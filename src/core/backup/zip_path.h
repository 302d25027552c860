#pragma once
// A file name as libzip's zip_open and zip_source_file take it: UTF-8 on
// Windows, the local 8-bit encoding of file names elsewhere.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavrino {

inline QByteArray zip_path(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

} // namespace tavrino
