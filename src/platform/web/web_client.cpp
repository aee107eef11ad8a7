#include "platform/web/web.h"

#include "platform/web/reply_reader.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslSocket>

#include <memory>
#include <set>

namespace nb {
namespace {

/// A server that sends the client round in circles is given up on.
constexpr int mostRedirects = 5;

WebReply::Failure failureOf(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError: return WebReply::Failure::HostNotFound;
    case QAbstractSocket::ConnectionRefusedError: return WebReply::Failure::ConnectionRefused;
    case QAbstractSocket::SslHandshakeFailedError: return WebReply::Failure::NoValidCertificate;
    default: return WebReply::Failure::Other;
    }
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSameOrigin(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.port(one.scheme() == "https" ? 443 : 80) == other.port(other.scheme() == "https" ? 443 : 80);
}

/// The request as it goes out: the line that names what is asked for, the host, which HTTP/1.1
/// cannot do without, and the agent only when the caller names one. Nothing else is told.
QByteArray requestFor(const QUrl& url, const QString& userAgent) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += "?" + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = "[" + host + "]";
    if (url.port() != -1)
        host += ":" + QByteArray::number(url.port());
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!userAgent.isEmpty())
        request += "User-Agent: " + userAgent.toUtf8() + "\r\n";
    return request + "\r\n";
}

class SocketReply;
/// The replies still on their way, which the client can end; each leaves it when it is gone.
using LiveReplies = std::shared_ptr<std::set<SocketReply*>>;

/// One GET over a connection of its own, which it closes when the reply is read.
class SocketReply : public WebReply {
public:
    SocketReply(const QUrl& url, const QString& userAgent, std::function<void()> arrived,
                std::function<void()> finished, LiveReplies live)
        : origin_(url),
          userAgent_(userAgent),
          arrived_(std::move(arrived)),
          finished_(std::move(finished)),
          live_(std::move(live)) {
        live_->insert(this);
        start(url);
    }

    ~SocketReply() override {
        live_->erase(this);
        dropSocket();
    }

    bool isFinished() const override { return isFinished_; }
    qint64 bytesAvailable() const override { return reader_.body().size(); }
    void abort() override { finish(Failure::Cancelled); }
    int status() const override { return reader_.status(); }
    QString reason() const override { return reader_.reason(); }
    Failure failure() const override { return failure_; }
    QByteArray readAll() override {
        return isFinished_ && failure_ == Failure::None ? reader_.body() : QByteArray();
    }

private:
    void start(const QUrl& url) {
        dropSocket();
        reader_ = {};
        socket_ = new QSslSocket;
        QSslSocket& socket = *socket_;
        const QByteArray request = requestFor(url, userAgent_);
        const auto send = [this, request] { socket_->write(request); };
        QObject::connect(&socket, &QSslSocket::readyRead, [this] { read(); });
        QObject::connect(&socket, &QSslSocket::disconnected, [this] { closed(); });
        QObject::connect(&socket, &QSslSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                finish(failureOf(error));
        });
        if (url.scheme() == "https") {
            QObject::connect(&socket, &QSslSocket::encrypted, send);
            socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
        } else {
            QObject::connect(&socket, &QSslSocket::connected, send);
            socket.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
        }
        current_ = url;
    }

    void read() {
        if (isFinished_ || !socket_)
            return;
        reader_.take(socket_->readAll());
        if (reader_.isMalformed())
            return finish(Failure::Other);
        if (arrived_)
            arrived_();
        if (!isFinished_ && reader_.isComplete())
            answered();
    }

    void closed() {
        if (isFinished_ || !socket_)
            return;
        reader_.take(socket_->readAll());
        reader_.closed();
        if (reader_.isComplete())
            answered();
        else
            finish(Failure::Other);
    }

    void answered() {
        const QUrl next = current_.resolved(QUrl::fromEncoded(reader_.header("Location")));
        if (isRedirect(reader_.status()) && !reader_.header("Location").isEmpty() &&
            isSameOrigin(next, origin_) && redirects_ < mostRedirects) {
            ++redirects_;
            start(next);
            return;
        }
        finish(Failure::None);
    }

    void finish(Failure failure) {
        if (isFinished_)
            return;
        isFinished_ = true;
        failure_ = failure;
        dropSocket();
        if (finished_)
            finished_();
    }

    void dropSocket() {
        if (!socket_)
            return;
        QObject::disconnect(socket_, nullptr, nullptr, nullptr);
        socket_->abort();
        // The socket may be the sender of the signal being handled.
        socket_->deleteLater();
        socket_ = nullptr;
    }

    QUrl origin_;
    QUrl current_;
    QString userAgent_;
    std::function<void()> arrived_;
    std::function<void()> finished_;
    LiveReplies live_;
    QPointer<QSslSocket> socket_;
    ReplyReader reader_;
    Failure failure_ = Failure::None;
    bool isFinished_ = false;
    int redirects_ = 0;
};

class SocketClient : public WebClient {
public:
    std::unique_ptr<WebReply> get(const QUrl& url, const QString& userAgent, std::function<void()> arrived,
                                  std::function<void()> finished) override {
        return std::make_unique<SocketReply>(url, userAgent, std::move(arrived), std::move(finished), live_);
    }

    void abortAll() override {
        // Ending one may end the wait that owns another, so each is taken from a copy.
        const std::set<SocketReply*> replies = *live_;
        for (SocketReply* reply : replies) {
            if (live_->contains(reply))
                reply->abort();
        }
    }

    bool isLoopback(const QString& host) const override {
        return host == "localhost" || QHostAddress(host).isLoopback();
    }

private:
    LiveReplies live_ = std::make_shared<std::set<SocketReply*>>();
};

} // namespace

extern "C" Q_DECL_EXPORT WebClient* createWebClient() {
    return new SocketClient;
}

} // namespace nb
