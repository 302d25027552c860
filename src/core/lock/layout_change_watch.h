#pragma once
// Tells the layout lock that the desktop's store may have changed, so that it
// reads the desktop then instead of at short intervals: files and folders of
// the store (through the system's file notifications), and on Linux GVfs's
// metadata daemon, which announces every change of a file's metadata (where
// caja and nemo keep icon positions). Bursts of notices come out as one.
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tavrino {

struct LayoutChangeSources {
    QStringList paths;           // files and folders; a file replaced by a rename is watched again
    bool gvfs_metadata = false;  // GVfs's metadata daemon on the session bus
    bool empty() const { return paths.isEmpty() && !gvfs_metadata; }
};

class LayoutChangeWatch : public QObject {
    Q_OBJECT

public:
    explicit LayoutChangeWatch(const LayoutChangeSources& sources, int coalesce_ms = 200, QObject* parent = nullptr);

    // At least one source is being watched.
    bool watching() const { return watching_; }

signals:
    // Something changed in the store; notices within `coalesce_ms` of the
    // first come out as this one signal at its end.
    void changed();

private slots:
    void on_metadata_changed(const QString& tree, const QString& path);

private:
    void noticed();
    void on_file_changed(const QString& path);

    QFileSystemWatcher files_;
    QTimer coalesce_;
    bool watching_ = false;
};

} // namespace tavrino
