#pragma once
// Which of some icon names a backup of the store holds: an icon that some
// backup knows is not new to the desktop.
#include <QSet>
#include <QString>

#include "core/backup/backup_store.h"

namespace tavrino {

// The names of `wanted` that the `icons` of at least one readable backup in
// `store` hold; backups that cannot be read count as holding none.
QSet<QString> saved_icon_names(const BackupStore& store, const QSet<QString>& wanted);

} // namespace tavrino
