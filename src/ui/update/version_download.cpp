// The module the update check loads: the download through Qt Network.
#include "ui/update/version_download.h"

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

// QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup happens here, in
// the same context as the dialog's texts.
QString text(const char* source)
{
    return QCoreApplication::translate("UpdateDialog", source);
}

// The order of the tests decides which reason is reported. The two aborts made by `download` come
// first, because they too leave the reply with OperationCanceledError, which further down is taken
// for a time-out.
VersionDownloadOutcome read_reply(QNetworkReply& reply, bool too_large, bool cancelled, int timeout_ms)
{
    if (too_large)
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The version file is larger than %1 KiB."))
                           .arg(MAX_VERSION_FILE_BYTES / 1024)};
    if (cancelled)
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The check was cancelled."))};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status gives an invalid QVariant and passes; 204 passes as well, 404
    // does not.
    const bool error_status = status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
    if (error_status) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The server answered with status %1 %2."))
                           .arg(status.toInt())
                           .arg(reason)};
    }
    if (reply.error() == QNetworkReply::OperationCanceledError) {  // the transfer time-out aborts the reply
        // Rounds up to whole seconds: 10000 ms gives 10, and 1500 ms gives 2499 / 1000 = 2.
        const int seconds = (timeout_ms + 999) / 1000;
        return {false, QCoreApplication::translate("UpdateDialog", "No answer from the server within %n second(s).",
                                                   nullptr, seconds)};
    }
    if (reply.error() != QNetworkReply::NoError)
        return {false, reply.errorString()};
    const QByteArray body = reply.readAll();
    // Measures the body itself, whatever the progress signals said. The call with `too_large` set
    // returns at its first test, so it goes no deeper.
    if (body.size() > MAX_VERSION_FILE_BYTES)
        return read_reply(reply, true, false, timeout_ms);
    // Stateless: a sequence cut off at the end is an error, not a wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(body);
    if (decoder.hasError())
        return {false, text(QT_TRANSLATE_NOOP("UpdateDialog", "The version file is not UTF-8 text."))};
    // A file holding "1.4.2" and a line break has to yield "1.4.2", because `compare_versions`
    // refuses blanks.
    return {true, decoded.trimmed()};
}

// Turns the asynchronous request into a blocking call by running a local event loop. The handlers
// run on this same thread, so the flags they set need no lock.
VersionDownloadOutcome download(const QUrl& url, int timeout_ms, const std::function<bool()>& is_cancelled)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeout_ms);  // redirects are followed unless they leave HTTPS
    QNetworkReply* reply = network.get(request);

    bool too_large = false;
    bool cancelled = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        // `total` is -1 when the length is unknown, so the bytes received count too. 65536 bytes
        // still pass, 65537 do not.
        if (received > MAX_VERSION_FILE_BYTES || total > MAX_VERSION_FILE_BYTES) {
            too_large = true;
            reply->abort();
        }
    });
    QTimer cancel_poll;
    QObject::connect(&cancel_poll, &QTimer::timeout, reply, [&] {
        if (is_cancelled()) {
            cancelled = true;
            reply->abort();
        }
    });
    cancel_poll.start(CANCEL_POLL_MS);
    if (is_cancelled()) {
        cancelled = true;
        reply->abort();
    }
    // An abort above may already have finished the reply. Its `quit` would then have come before
    // `exec` and been lost, leaving the loop with nothing to end it.
    if (!reply->isFinished())
        loop.exec();
    const VersionDownloadOutcome outcome = read_reply(*reply, too_large, cancelled, timeout_ms);
    delete reply;
    return outcome;
}

} // namespace
} // namespace tavrino

// C linkage keeps the name as VERSION_DOWNLOAD_FUNCTION spells it. The parameters have to match
// DownloadVersionFunction, because the caller casts the address it looked up and no compiler
// compares the two.
extern "C" Q_DECL_EXPORT void tavrino_download_version(const QUrl& url, int transfer_timeout_ms,
                                                       const std::function<bool()>& cancelled,
                                                       tavrino::VersionDownloadOutcome& outcome)
{
    // Nothing may cross the module's edge as an exception.
    try {
        outcome = tavrino::download(url, transfer_timeout_ms, cancelled);
    } catch (const std::exception& failure) {
        outcome = {false, QString::fromUtf8(failure.what())};
    } catch (...) {
        outcome = {false, QStringLiteral("unknown error")};
    }
}
