#include "ui/update/update_check_worker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <exception>

#include "ui/update/update_config.h"

namespace tavrino {
namespace {

// How often a running request looks whether it was cancelled.
constexpr int CANCEL_POLL_MS = 20;

QString text(const char* source)
{
    return QCoreApplication::translate("UpdateDialog", source);
}

// The outcome of one finished request: the version text, or why there is none.
struct Outcome {
    bool ok = false;
    QString text;
};

Outcome read_reply(QNetworkReply& reply, bool too_large, bool cancelled, int timeout_ms)
{
    if (too_large)
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The version file is larger than %1 KiB."))
                           .arg(MAX_VERSION_FILE_BYTES / 1024)};
    if (cancelled)
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The check was cancelled."))};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool error_status = status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
    if (error_status) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The server answered with status %1 %2."))
                           .arg(status.toInt())
                           .arg(reason)};
    }
    if (reply.error() == QNetworkReply::OperationCanceledError) {  // the transfer time-out aborts the reply
        const int seconds = (timeout_ms + 999) / 1000;
        return {false, QCoreApplication::translate("UpdateDialog", "No answer from the server within %n second(s).",
                                                   nullptr, seconds)};
    }
    if (reply.error() != QNetworkReply::NoError)
        return {false, reply.errorString()};
    const QByteArray body = reply.readAll();
    if (body.size() > MAX_VERSION_FILE_BYTES)
        return read_reply(reply, true, false, timeout_ms);
    // Stateless: a sequence cut off at the end is an error, not a wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(body);
    if (decoder.hasError())
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The version file is not UTF-8 text."))};
    return {true, decoded.trimmed()};
}

} // namespace

UpdateCheckWorker::UpdateCheckWorker(QUrl version_url, int transfer_timeout_ms, QObject* parent)
    : QThread(parent), version_url_(std::move(version_url)), transfer_timeout_ms_(transfer_timeout_ms)
{
}

UpdateCheckWorker::~UpdateCheckWorker()
{
    cancel();
    wait();
}

void UpdateCheckWorker::cancel()
{
    requestInterruption();
}

void UpdateCheckWorker::run()
{
    Outcome outcome;
    try {
        QNetworkAccessManager network;
        QNetworkRequest request(version_url_);
        request.setTransferTimeout(transfer_timeout_ms_);  // redirects are followed unless they leave HTTPS
        QNetworkReply* reply = network.get(request);

        bool too_large = false;
        bool cancelled = false;
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
            if (received > MAX_VERSION_FILE_BYTES || total > MAX_VERSION_FILE_BYTES) {
                too_large = true;
                reply->abort();
            }
        });
        QTimer cancel_poll;
        connect(&cancel_poll, &QTimer::timeout, reply, [&] {
            if (isInterruptionRequested()) {
                cancelled = true;
                reply->abort();
            }
        });
        cancel_poll.start(CANCEL_POLL_MS);
        if (isInterruptionRequested()) {
            cancelled = true;
            reply->abort();
        }
        if (!reply->isFinished())
            loop.exec();
        outcome = read_reply(*reply, too_large, cancelled, transfer_timeout_ms_);
        delete reply;
    } catch (const std::exception& failure) {
        outcome = {false, QString::fromUtf8(failure.what())};
    }
    if (outcome.ok)
        emit finished(outcome.text);
    else
        emit error(outcome.text);
}

} // namespace tavrino
