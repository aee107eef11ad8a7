#include "platform/web/web.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace nb {
namespace {

WebReply::Failure failureOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NoError: return WebReply::Failure::None;
    case QNetworkReply::HostNotFoundError: return WebReply::Failure::HostNotFound;
    case QNetworkReply::ConnectionRefusedError: return WebReply::Failure::ConnectionRefused;
    case QNetworkReply::SslHandshakeFailedError: return WebReply::Failure::NoValidCertificate;
    case QNetworkReply::OperationCanceledError: return WebReply::Failure::Cancelled;
    default: return WebReply::Failure::Other;
    }
}

class NetworkReply : public WebReply {
public:
    NetworkReply(QNetworkReply* reply, std::function<void()> arrived, std::function<void()> finished)
        : reply_(reply) {
        QObject::connect(reply, &QNetworkReply::readyRead, std::move(arrived));
        QObject::connect(reply, &QNetworkReply::finished, std::move(finished));
    }

    ~NetworkReply() override { QObject::disconnect(reply_.get(), nullptr, nullptr, nullptr); }

    bool isFinished() const override { return reply_->isFinished(); }
    qint64 bytesAvailable() const override { return reply_->bytesAvailable(); }
    void abort() override { reply_->abort(); }
    int status() const override {
        return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    QString reason() const override {
        return reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    Failure failure() const override { return failureOf(reply_->error()); }
    QByteArray readAll() override { return reply_->readAll(); }

private:
    std::unique_ptr<QNetworkReply> reply_;
};

class NetworkClient : public WebClient {
public:
    std::unique_ptr<WebReply> get(const QUrl& url, const QString& userAgent, std::function<void()> arrived,
                                  std::function<void()> finished) override {
        QNetworkRequest outgoing(url);
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);
        if (!userAgent.isEmpty())
            outgoing.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        return std::make_unique<NetworkReply>(network_.get(outgoing), std::move(arrived),
                                              std::move(finished));
    }

    void abortAll() override {
        for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>())
            reply->abort();
    }

    bool isLoopback(const QString& host) const override {
        return host == "localhost" || QHostAddress(host).isLoopback();
    }

private:
    QNetworkAccessManager network_;
};

} // namespace

extern "C" Q_DECL_EXPORT WebClient* createWebClient() {
    return new NetworkClient;
}

} // namespace nb
