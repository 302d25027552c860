#pragma once
// Writes ZIP archives record by record, so tests can build what no archiver
// would: entries whose header lies about their size, damaged checksums,
// names with folders or "..", and an entry that inflates to a gigabyte
// while the archive stays small.
#include <QByteArray>

#include "support/files.h"
#include <QFile>
#include <QString>
#include <QtEndian>
#include <optional>
#include <vector>
#include <zlib.h>

namespace tavrino::test {

// Raw Deflate (no zlib header), as ZIP entries hold it.
inline QByteArray deflate_raw(const QByteArray& data, int flush = Z_FINISH)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size())) + 64), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

struct ZipEntry {
    QByteArray name;
    QByteArray stored;  // the entry's data as it lies in the archive
    quint16 method = 8;  // 0 stored, 8 Deflate
    quint32 crc = 0;
    quint32 uncompressed = 0;  // as the headers declare it
};

inline ZipEntry deflated_entry(const QByteArray& name, const QByteArray& content)
{
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(content.constData()), static_cast<uInt>(content.size())));
    return {name, deflate_raw(content), 8, crc, static_cast<quint32>(content.size())};
}

// An entry of `mebibytes` MiB of zeros, built from one compressed MiB
// repeated (a full flush makes each piece independent of the ones before).
inline ZipEntry zeros_entry(const QByteArray& name, int mebibytes)
{
    const QByteArray mebibyte(1 << 20, '\0');
    const QByteArray piece = deflate_raw(mebibyte, Z_FULL_FLUSH);
    QByteArray stored;
    stored.reserve(piece.size() * mebibytes + 2);
    uLong crc = crc32(0, Z_NULL, 0);
    const uLong piece_crc = crc32(0, reinterpret_cast<const Bytef*>(mebibyte.constData()), 1u << 20);
    for (int i = 0; i < mebibytes; ++i) {
        stored += piece;
        crc = crc32_combine(crc, piece_crc, 1 << 20);
    }
    stored += deflate_raw({});  // the final, empty block
    return {name, stored, 8, static_cast<quint32>(crc), static_cast<quint32>(qint64(mebibytes) << 20)};
}

inline QByteArray zip_archive(const std::vector<ZipEntry>& entries)
{
    const auto u16 = [](QByteArray& out, quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    const auto u32 = [](QByteArray& out, quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    const quint16 dos_time = (9 << 11) | (30 << 5);  // 09:30:00
    const quint16 dos_date = ((2024 - 1980) << 9) | (3 << 5) | 5;  // 2024-03-05
    QByteArray archive, directory;
    for (const ZipEntry& entry : entries) {
        const auto offset = static_cast<quint32>(archive.size());
        u32(archive, 0x04034b50);
        u16(archive, 20);
        u16(archive, 0x0800);  // UTF-8 name
        u16(archive, entry.method);
        u16(archive, dos_time);
        u16(archive, dos_date);
        u32(archive, entry.crc);
        u32(archive, static_cast<quint32>(entry.stored.size()));
        u32(archive, entry.uncompressed);
        u16(archive, static_cast<quint16>(entry.name.size()));
        u16(archive, 0);
        archive += entry.name;
        archive += entry.stored;

        u32(directory, 0x02014b50);
        u16(directory, 20);
        u16(directory, 20);
        u16(directory, 0x0800);
        u16(directory, entry.method);
        u16(directory, dos_time);
        u16(directory, dos_date);
        u32(directory, entry.crc);
        u32(directory, static_cast<quint32>(entry.stored.size()));
        u32(directory, entry.uncompressed);
        u16(directory, static_cast<quint16>(entry.name.size()));
        u16(directory, 0);
        u16(directory, 0);
        u16(directory, 0);
        u16(directory, 0);
        u32(directory, 0);
        u32(directory, offset);
        directory += entry.name;
    }
    const auto directory_offset = static_cast<quint32>(archive.size());
    archive += directory;
    u32(archive, 0x06054b50);
    u16(archive, 0);
    u16(archive, 0);
    u16(archive, static_cast<quint16>(entries.size()));
    u16(archive, static_cast<quint16>(entries.size()));
    u32(archive, static_cast<quint32>(directory.size()));
    u32(archive, directory_offset);
    u16(archive, 0);
    return archive;
}

} // namespace tavrino::test
