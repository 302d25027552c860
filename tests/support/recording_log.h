#pragma once
// Collects what reaches the application log while it is attached.
#include <QStringList>
#include <memory>

#include "core/logging/logging_config.h"

namespace tavrino::test {

class RecordingLog : public LogDestination {
public:
    void write(const LogRecord& record) override { lines << record.message; }
    QStringList lines;
};

// Attaches a RecordingLog for the lifetime of this object.
class ScopedRecordingLog {
public:
    ScopedRecordingLog() { get_logger().add_destination(log_); }
    ~ScopedRecordingLog() { get_logger().remove_destination(log_); }
    QStringList& lines() { return log_->lines; }

private:
    std::shared_ptr<RecordingLog> log_ = std::make_shared<RecordingLog>();
};

} // namespace tavrino::test
