#pragma once
// UpdateCheckWorker: one download of the remote version file on its own
// thread. It reports exactly once per run, by `finished` with the trimmed
// version text or by `error` with the failure's description; both reach
// receivers on other threads queued. Destroying the worker aborts a running
// request and waits for the thread, so it never outlives what it uses.
#include <QThread>
#include <QUrl>

namespace tavrino {

class UpdateCheckWorker : public QThread {
    Q_OBJECT

public:
    UpdateCheckWorker(QUrl version_url, int transfer_timeout_ms, QObject* parent = nullptr);
    ~UpdateCheckWorker() override;

    // Ends a running request soon; the run then reports `error`. Safe from any thread.
    void cancel();

signals:
    // Hides QThread's parameterless end-of-run notification of the same name,
    // which stays reachable as &QThread::finished.
    void finished(const QString& version);
    void error(const QString& message);

protected:
    void run() override;

private:
    QUrl version_url_;
    int transfer_timeout_ms_;
};

} // namespace tavrino
