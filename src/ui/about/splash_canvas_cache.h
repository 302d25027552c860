#pragma once
// The splash picture kept between starts. Painting it needs the font
// database, the icon decoded and scaled and a few hundred antialiased dots:
// about half the time to the first window. A start with the same picture
// (same texts, same icon) reads the pixels back instead and shows the splash
// before any font is loaded.
//
// The file is raw pixels behind a small header: decoding a PNG of the same
// picture would cost more than reading it. Anything unexpected in it (another
// size, a short file) counts as no file; it is then painted and written anew.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace tavrino {

// The picture for `key` from `directory`, or `render()` kept there for the
// next start (other keys' files are removed then). Without a directory, or
// when it cannot be written, the picture is simply rendered.
QImage cached_canvas(const QString& directory, const QByteArray& key, QSize size,
                     const std::function<QImage()>& render);

// The file `key` is kept in.
QString canvas_cache_file(const QString& directory, const QByteArray& key);

} // namespace tavrino
