#pragma once
// The application log: one logger, named "tavrino", writing every record to
// each attached destination (history.log with rotation, standard error, and
// the main window's log panel once it attaches one).
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

class QFile;

namespace tavrino {

enum class LogLevel { Debug, Info, Warning, Error, Critical };

struct LogRecord {
    QDateTime time;
    LogLevel level;
    QString message;
};

class LogDestination {
public:
    virtual ~LogDestination() = default;
    // Called from any thread; each destination serialises its own writes.
    virtual void write(const LogRecord& record) = 0;
};

class Logger {
public:
    void log(LogLevel level, const QString& message);
    void debug(const QString& message) { log(LogLevel::Debug, message); }
    void info(const QString& message) { log(LogLevel::Info, message); }
    void warning(const QString& message) { log(LogLevel::Warning, message); }
    void error(const QString& message) { log(LogLevel::Error, message); }

    void add_destination(std::shared_ptr<LogDestination> destination);
    void remove_destination(const std::shared_ptr<LogDestination>& destination);
    std::vector<std::shared_ptr<LogDestination>> destinations() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<LogDestination>> destinations_;
};

// "[YYYY-MM-DD HH:MM:SS] message", as the file and the console show it.
QString format_log_line(const LogRecord& record);

// history.log: appended in UTF-8; before a line would bring the file to
// ROTATION_LIMIT bytes or more, the file becomes history.log.1 and a new one starts.
class FileLogDestination : public LogDestination {
public:
    static constexpr qint64 ROTATION_LIMIT = 50000;

    explicit FileLogDestination(QString path);
    ~FileLogDestination() override;
    void write(const LogRecord& record) override;
    // Closes the file; later records are dropped.
    void close();
    // Records written since this destination was attached, rotations included.
    qint64 records_written();
    QString path() const { return path_; }

private:
    void open();
    void rotate();

    std::mutex mutex_;
    QString path_;
    std::unique_ptr<QFile> file_;
    qint64 records_written_ = 0;
};

class ConsoleLogDestination : public LogDestination {
public:
    void write(const LogRecord& record) override;

private:
    std::mutex mutex_;
};

// Carries panel lines from any thread to the panel's thread.
class LogSignalBridge : public QObject {
    Q_OBJECT
signals:
    void line_ready(const QString& line);
};

// "[HH:MM:SS] message" appended to a text panel (any object with an
// append(QString) slot, such as QTextEdit). Records may come from any thread;
// the panel changes only on its own thread, through a queued signal.
class QtTextEditHandler : public LogDestination {
public:
    explicit QtTextEditHandler(QObject* text_edit);
    ~QtTextEditHandler() override;
    void write(const LogRecord& record) override;
private:
    std::mutex mutex_;
    QPointer<LogSignalBridge> bridge_;
};
QString format_panel_line(const LogRecord& record);

Logger& get_logger();

// Attaches the file destination (and, when asked, the console) unless the
// logger already has a destination: a second call attaches nothing.
void init_logging(const QString& log_path, bool console = false);

// Attaches a panel destination for `text_edit` (call on its thread).
std::shared_ptr<QtTextEditHandler> attach_gui_handler(QObject* text_edit);

// Empties history.log, deletes history.log.1 and attaches a new file
// destination; the other destinations stay attached throughout.
void clear_log_file(const QString& log_path);

} // namespace tavrino
