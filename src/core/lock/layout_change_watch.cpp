#include "core/lock/layout_change_watch.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <QDBusConnection>
#endif

namespace tavrino {

LayoutChangeWatch::LayoutChangeWatch(const LayoutChangeSources& sources, int coalesce_ms, QObject* parent)
    : QObject(parent)
{
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(coalesce_ms);
    connect(&coalesce_, &QTimer::timeout, this, &LayoutChangeWatch::changed);
    for (const QString& path : sources.paths) {
        if (QFileInfo::exists(path) && files_.addPath(path))
            watching_ = true;
    }
    connect(&files_, &QFileSystemWatcher::directoryChanged, this, [this] { noticed(); });
    connect(&files_, &QFileSystemWatcher::fileChanged, this, &LayoutChangeWatch::on_file_changed);
#ifndef Q_OS_WIN
    if (sources.gvfs_metadata) {
        // Any sender: the daemon is started on demand and its unique name changes.
        watching_ |= QDBusConnection::sessionBus().connect(
            QString(), QStringLiteral("/org/gtk/vfs/metadata"), QStringLiteral("org.gtk.vfs.Metadata"),
            QStringLiteral("AttributeChanged"), this, SLOT(on_metadata_changed(QString, QString)));
    }
#endif
}

void LayoutChangeWatch::on_metadata_changed(const QString&, const QString&)
{
    noticed();
}

void LayoutChangeWatch::on_file_changed(const QString& path)
{
    // A file replaced by a rename is no longer watched: watch the new one.
    if (!files_.files().contains(path) && QFileInfo::exists(path))
        files_.addPath(path);
    noticed();
}

void LayoutChangeWatch::noticed()
{
    if (!coalesce_.isActive())
        coalesce_.start();
}

} // namespace tavrino
