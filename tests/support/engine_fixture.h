#pragma once
// An engine on a simulated desktop in a temporary backup directory, with a
// fixed clock and fixed displays, for tests of save, restore and the store.
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/engine/icon_layout_manager.h"
#include "support/instrumented_shell.h"

namespace tavrino::test {

struct Icon {
    QString name;
    int x;
    int y;
};

platform::DesktopModel desktop_of(const std::vector<Icon>& icons);

// The display record of one screen with that physical resolution.
DisplayRecord metadata_for_resolution(int width, int height);

class EngineFixture {
public:
    explicit EngineFixture(const std::vector<Icon>& icons = {});

    test::InstrumentedShell shell;
    QTemporaryDir directory;
    QDateTime clock_time = QDateTime(QDate(2024, 1, 31), QTime(9, 30, 5));
    DisplayRecord displays = metadata_for_resolution(1920, 1080);

    QString backup_dir() const;
    IconLayoutManager& engine();  // created on first use

    // Collected engine output.
    QStringList messages;
    std::vector<int> progress;
    LogCallback log();
    ProgressCallback progress_callback();

    // Writes a file into the backup directory.
    void write_backup(const QString& name, const QByteArray& content) const;
    QByteArray read_backup(const QString& name) const;

private:
    std::unique_ptr<IconLayoutManager> engine_;
};

} // namespace tavrino::test
