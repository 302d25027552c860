/*
 * Keeps a rendered picture on disk as raw pixels, so that a later call can load it instead of
 * drawing it again. The file named after the key is tried first, and the caller's render function
 * runs when it is absent or its length, header or dimensions do not fit. A fresh picture is then
 * stored if possible. Trouble while storing is not reported, and the caller still gets the
 * picture.
 */
#include "ui/about/splash_canvas_cache.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

#include "core/os/file_locations.h"

namespace tavrino {
namespace {

constexpr char MAGIC[16] = {'T', 'A', 'V', 'R', 'I', 'N', 'O', ' ', 'C', 'A', 'N', 'V', 'A', 'S', ' ', '1'};
// MAGIC fills its 16 bytes without a terminating NUL; two 32-bit dimensions follow, which makes
// 24.
constexpr qsizetype HEADER_BYTES = sizeof(MAGIC) + 8;
constexpr char PREFIX[] = "splash-";
constexpr char SUFFIX[] = ".raw";

QImage read_canvas(const QString& path, QSize size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qsizetype pixel_bytes = qsizetype(size.width()) * size.height() * 4;
    // Turns away a truncated or foreign file before its contents are read. A 600 by 400 picture
    // needs 24 + 960000 = 960024 bytes.
    if (file.size() != HEADER_BYTES + pixel_bytes)
        return {};
    const QByteArray header = file.read(HEADER_BYTES);
    if (header.size() != HEADER_BYTES || std::memcmp(header.constData(), MAGIC, sizeof(MAGIC)) != 0)
        return {};
    const auto* dimensions = reinterpret_cast<const uchar*>(header.constData()) + sizeof(MAGIC);
    if (qFromLittleEndian<quint32>(dimensions) != quint32(size.width())
        || qFromLittleEndian<quint32>(dimensions + 4) != quint32(size.height()))
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const qint64 row = qint64(size.width()) * 4;
        if (file.read(reinterpret_cast<char*>(image.scanLine(y)), row) != row)
            return {};
    }
    return image;
}

void write_canvas(const QString& directory, const QString& path, const QImage& rendered)
{
    if (!make_private_directory(directory))
        return;
    const QImage image = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray header(MAGIC, sizeof(MAGIC));
    uchar dimensions[8];
    qToLittleEndian<quint32>(quint32(image.width()), dimensions);
    qToLittleEndian<quint32>(quint32(image.height()), dimensions + 4);
    header.append(reinterpret_cast<const char*>(dimensions), sizeof(dimensions));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(header);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    // commit puts the finished temporary file in place and fails if an earlier write failed, so
    // the writes above need no checks of their own. Older pictures are removed only after it
    // succeeds.
    if (!file.commit())
        return;
    // One picture is enough: those of earlier versions or languages go.
    const QDir folder(directory);
    const QString kept = QFileInfo(path).fileName();
    const QStringList stale = folder.entryList({QLatin1String(PREFIX) + u'*' + QLatin1String(SUFFIX)}, QDir::Files);
    for (const QString& name : stale) {
        if (name != kept)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

QString canvas_cache_file(const QString& directory, const QByteArray& key)
{
    // Hex digits make any key bytes fit for a file name: the bytes 0A FF give splash-0aff.raw.
    return QDir(directory).filePath(QLatin1String(PREFIX) + QString::fromLatin1(key.toHex()) + QLatin1String(SUFFIX));
}

QImage cached_canvas(const QString& directory, const QByteArray& key, QSize size,
                     const std::function<QImage()>& render)
{
    if (directory.isEmpty())
        return render();
    const QString path = canvas_cache_file(directory, key);
    QImage image = read_canvas(path, size);
    if (!image.isNull())
        return image;
    image = render();
    // read_canvas would reject a picture of another size, so one is returned without being stored.
    if (image.size() == size)
        write_canvas(directory, path, image);
    return image;
}

} // namespace tavrino
