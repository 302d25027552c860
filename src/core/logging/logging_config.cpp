/*
 * Passes each log record to the attached destinations, which format it and take their own lock.
 * The logger's mutex guards only the list, and callers work on a copy of it. The file destination
 * rotates by size, and the panel destination hands its line to a Qt signal. Start-up attaches the
 * file first; clearing the log replaces the file destination with a fresh one.
 */
#include "core/logging/logging_config.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace tavrino {

void Logger::log(LogLevel level, const QString& message)
{
    const LogRecord record{QDateTime::currentDateTime(), level, message};
    // The loop runs over a copy, so no write happens under the logger's mutex. A destination
    // removed meanwhile may still get this record, and the copied shared pointer keeps it alive
    // until then.
    for (const auto& destination : destinations())
        destination->write(record);
}

void Logger::add_destination(std::shared_ptr<LogDestination> destination)
{
    std::lock_guard lock(mutex_);
    destinations_.push_back(std::move(destination));
}

void Logger::remove_destination(const std::shared_ptr<LogDestination>& destination)
{
    std::lock_guard lock(mutex_);
    // Removes each entry holding this pointer; an unknown destination leaves the list as it was.
    destinations_.erase(std::remove(destinations_.begin(), destinations_.end(), destination), destinations_.end());
}

std::vector<std::shared_ptr<LogDestination>> Logger::destinations() const
{
    std::lock_guard lock(mutex_);
    return destinations_;
}

QString format_log_line(const LogRecord& record)
{
    return QLatin1Char('[') + record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1String("] ")
        + record.message;
}

FileLogDestination::FileLogDestination(QString path) : path_(std::move(path))
{
    std::lock_guard lock(mutex_);
    open();
}

FileLogDestination::~FileLogDestination() = default;

// The caller holds mutex_. A failed open leaves file_ null, which write() takes as the sign to
// drop records.
void FileLogDestination::open()
{
    file_ = std::make_unique<QFile>(path_);
    if (!file_->open(QIODevice::Append | QIODevice::Text))
        file_.reset();
}

// Called with mutex_ held. The file is closed before it is renamed, because Windows does not
// rename a file that is held open this way, and the older copy goes first because QFile::rename
// does not overwrite.
void FileLogDestination::rotate()
{
    file_.reset();
    const QString older = path_ + QStringLiteral(".1");
    QFile::remove(older);
    QFile::rename(path_, older);
    open();
}

void FileLogDestination::close()
{
    std::lock_guard lock(mutex_);
    file_.reset();
}

qint64 FileLogDestination::records_written()
{
    std::lock_guard lock(mutex_);
    return records_written_;
}

void FileLogDestination::write(const LogRecord& record)
{
    const QString line = format_log_line(record) + QLatin1Char('\n');
    std::lock_guard lock(mutex_);
    if (!file_)
        return;
    // The new line counts in characters (code points), the file in bytes.
    qint64 characters = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A character outside the basic plane takes two QChars, a high and a low surrogate;
        // skipping the low one counts it once.
        if (!line.at(i).isLowSurrogate())
            ++characters;
    }
    // With 49990 in the file, a line of 10 reaches the limit of 50000 and rotates first, while a
    // line of 9 is still appended.
    if (file_->size() + characters >= ROTATION_LIMIT)
        rotate();
    // Rotation may have failed to open the new file, so the pointer is tested again.
    if (!file_)
        return;
    const QByteArray bytes = line.toUtf8();
    if (file_->write(bytes) == bytes.size())
        ++records_written_;
    // Hands the line to the system at once, so a later crash of the program does not lose it.
    file_->flush();
}

void ConsoleLogDestination::write(const LogRecord& record)
{
    const QByteArray line = (format_log_line(record) + QLatin1Char('\n')).toUtf8();
    std::lock_guard lock(mutex_);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

QString format_panel_line(const LogRecord& record)
{
    return QLatin1Char('[') + record.time.toString(QStringLiteral("HH:mm:ss")) + QLatin1String("] ") + record.message;
}

// The signal is connected by name, so the panel needs only an append(QString) slot. The default
// connection type queues the line when write() runs on a thread other than the panel's.
QtTextEditHandler::QtTextEditHandler(QObject* text_edit) : bridge_(new LogSignalBridge)
{
    // The connection goes when the panel goes; a line for it is then dropped.
    QObject::connect(bridge_.data(), SIGNAL(line_ready(QString)), text_edit, SLOT(append(QString)));
}

QtTextEditHandler::~QtTextEditHandler()
{
    // The last owner may let go on any thread, so the bridge is deleted by the event loop of the
    // thread it belongs to.
    if (bridge_)
        bridge_->deleteLater();
}

void QtTextEditHandler::write(const LogRecord& record)
{
    const QString line = format_panel_line(record);
    std::lock_guard lock(mutex_);
    if (bridge_)
        emit bridge_->line_ready(line);
}

std::shared_ptr<QtTextEditHandler> attach_gui_handler(QObject* text_edit)
{
    auto handler = std::make_shared<QtTextEditHandler>(text_edit);
    get_logger().add_destination(handler);
    return handler;
}

void clear_log_file(const QString& log_path)
{
    Logger& logger = get_logger();
    for (const auto& destination : logger.destinations()) {
        if (const auto file = std::dynamic_pointer_cast<FileLogDestination>(destination)) {
            // Another thread may still hold this destination from its own copy of the list; once
            // closed, it drops such late records instead of writing to the emptied file.
            file->close();
            logger.remove_destination(destination);
        }
    }
    QFile current(log_path);
    if (current.exists() && current.open(QIODevice::WriteOnly | QIODevice::Truncate))
        current.close();
    QFile::remove(log_path + QStringLiteral(".1"));
    logger.add_destination(std::make_shared<FileLogDestination>(log_path));
}

Logger& get_logger()
{
    static Logger logger;
    return logger;
}

void init_logging(const QString& log_path, bool console)
{
    Logger& logger = get_logger();
    // A panel attached earlier counts as well, so this has to run before attach_gui_handler for
    // the file to be attached.
    if (!logger.destinations().empty())
        return;
    logger.add_destination(std::make_shared<FileLogDestination>(log_path));
    if (console)
        logger.add_destination(std::make_shared<ConsoleLogDestination>());
}

} // namespace tavrino
