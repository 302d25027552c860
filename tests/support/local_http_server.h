#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of the update check: each path
// answers with a fixed status and body, or accepts and never answers.
// Serves from the thread that owns it, while that thread's event loop runs.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace tavrino::test {

class LocalHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        bool silent = false;  // accept the request and never answer
    };

    LocalHttpServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }

    void answer(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    int requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        ++requests_;
        const QList<QByteArray> first_line = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = first_line.size() > 1 ? QString::fromLatin1(first_line[1]) : QString();
        request.clear();
        const auto found = answers_.constFind(path);
        const Answer answer = found != answers_.constEnd() ? *found : Answer{404, "Not Found", "missing", false};
        if (answer.silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n"
                      + "Content-Type: text/plain; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> pending_;
    int requests_ = 0;
};

} // namespace tavrino::test
