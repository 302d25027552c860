#pragma once
// Keeps the desktop's last known layout in memory, so that the layout of
// the displays being left can still be saved after the shell has already
// moved the icons for the new ones. Reads run on a thread of their own; the
// keeper waits for a running read before it is destroyed.
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/engine/icon_layout_manager.h"
#include "core/engine/icon_map.h"
#include "core/display/display_record.h"

namespace tavrino {

struct KnownLayout {
    IconMap icons;
    DisplayRecord metadata;  // the displays the icons were read on
};

class LayoutKeeper : public QObject {
    Q_OBJECT

public:
    using MetadataSource = std::function<DisplayRecord()>;

    LayoutKeeper(const IconLayoutManager& engine, MetadataSource metadata, QObject* parent = nullptr);
    ~LayoutKeeper() override;

    const std::optional<KnownLayout>& known() const { return known_; }
    bool reading() const { return thread_ != nullptr; }

    // Holds the known layout as it is: reads that finish meanwhile are
    // dropped and none starts, until release().
    void hold();
    void release();
    bool held() const { return held_; }

public slots:
    // Reads the desktop again; a read asked for while one runs follows it.
    void refresh();

signals:
    // A read has replaced the known layout.
    void refreshed();

private:
    void start_read();
    void on_read(const IconMap& icons, const DisplayRecord& metadata);
    void wait_for_read();

    const IconLayoutManager& engine_;
    MetadataSource metadata_;
    std::optional<KnownLayout> known_;
    std::unique_ptr<QThread> thread_;
    bool again_ = false;
    bool held_ = false;
    bool dropping_ = false;  // the running read started before hold()
};

} // namespace tavrino
