#pragma once

#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <optional>

namespace nb::test {

/// A web server on this machine that answers as a test tells it to, and remembers what it was asked.
class LocalServer {
public:
    struct Answer {
        QByteArray body;
        int status = 200;
        /// Sent as it stands in place of a reply made from the body and status.
        QByteArray raw = {};
    };

    LocalServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

    void answerWith(const QByteArray& body, int status = 200) {
        answer = [=](const QString&) { return Answer{body, status}; };
    }
    void staySilent() {
        answer = [](const QString&) { return std::nullopt; };
    }

    /// The answer to a path with its query; none keeps the client waiting.
    std::function<std::optional<Answer>(const QString& target)> answer;
    QStringList targets;
    QString lastHeaders;

private:
    void serve(QTcpSocket& socket) {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        lastHeaders = QString::fromLatin1(socket.readAll());
        targets << lastHeaders.section(' ', 1, 1);
        const std::optional<Answer> reply = answer ? answer(targets.last()) : Answer{{}, 404};
        if (!reply)
            return;
        const QString head = "HTTP/1.1 %1 Reply\r\nContent-Length: %2\r\nConnection: close\r\n\r\n";
        socket.write(reply->raw.isEmpty()
                         ? head.arg(reply->status).arg(reply->body.size()).toLatin1() + reply->body
                         : reply->raw);
        socket.disconnectFromHost();
    }

    QTcpServer server_;
};

} // namespace nb::test
