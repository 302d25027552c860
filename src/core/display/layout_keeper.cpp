#include "core/display/layout_keeper.h"

namespace tavrino {

LayoutKeeper::LayoutKeeper(const IconLayoutManager& engine, MetadataSource metadata, QObject* parent)
    : QObject(parent), engine_(engine), metadata_(std::move(metadata))
{
}

LayoutKeeper::~LayoutKeeper()
{
    wait_for_read();
}

void LayoutKeeper::wait_for_read()
{
    if (thread_)
        thread_->wait();
}

void LayoutKeeper::hold()
{
    held_ = true;
    if (thread_)
        dropping_ = true;
    again_ = false;
}

void LayoutKeeper::release()
{
    held_ = false;
}

void LayoutKeeper::refresh()
{
    if (held_)
        return;
    if (thread_) {
        again_ = true;
        return;
    }
    start_read();
}

void LayoutKeeper::start_read()
{
    // Screens are asked on this thread; only the shell is read on the other.
    DisplayRecord metadata = metadata_();
    const IconLayoutManager* engine = &engine_;
    thread_.reset(QThread::create([this, engine, metadata = std::move(metadata)]() {
        IconMap icons = engine->get_current_icon_positions();
        // Delivered on the keeper's thread; dropped if the keeper is gone.
        QMetaObject::invokeMethod(
            this, [this, icons = std::move(icons), metadata]() { on_read(icons, metadata); }, Qt::QueuedConnection);
    }));
    thread_->start(QThread::LowPriority);
}

void LayoutKeeper::on_read(const IconMap& icons, const DisplayRecord& metadata)
{
    wait_for_read();  // its last statement has run; let it end before it goes
    thread_.reset();
    const bool drop = dropping_ || held_;
    dropping_ = false;
    if (again_) {
        again_ = false;
        start_read();
        return;
    }
    // An empty read means the shell could not be read: the last layout stays.
    if (drop || icons.empty())
        return;
    known_ = KnownLayout{icons, metadata};
    emit refreshed();
}

} // namespace tavrino
