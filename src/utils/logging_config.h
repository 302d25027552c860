#pragma once
// The application log: one logger, named "tavrino", writing every record to
// each attached destination (history.log with rotation, standard error).
#include <QDateTime>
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
    QString name() const { return QStringLiteral("tavrino"); }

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
    QString path() const { return path_; }

private:
    void open();
    void rotate();

    std::mutex mutex_;
    QString path_;
    std::unique_ptr<QFile> file_;
};

class ConsoleLogDestination : public LogDestination {
public:
    void write(const LogRecord& record) override;

private:
    std::mutex mutex_;
};

Logger& get_logger();

// Attaches the file destination (and, when asked, the console) unless the
// logger already has a destination: a second call attaches nothing.
void init_logging(const QString& log_path, bool console = false);

} // namespace tavrino
