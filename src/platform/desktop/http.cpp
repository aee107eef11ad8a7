#include "platform/desktop/http.h"

#include "platform/core/error.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace nb {
namespace {

bool isLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

// Qt's own texts quote the address, and with it the user's key.
QString describeFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError: return "cannot be reached. Check the network connection";
    case QNetworkReply::ConnectionRefusedError: return "refused the connection";
    case QNetworkReply::SslHandshakeFailedError: return "has no valid certificate";
    case QNetworkReply::OperationCanceledError: return "had not answered when the request was stopped";
    default: return "gave no complete reply";
    }
}

} // namespace

Http::Http(Clock& clock) : clock_(clock) {}

Http::~Http() = default;

HttpReply Http::get(const HttpRequest& request) {
    return *fetch(request, true);
}

std::optional<HttpReply> Http::getInTime(const HttpRequest& request) {
    return fetch(request, false);
}

std::optional<HttpReply> Http::fetch(const HttpRequest& request, bool timeoutIsError) {
    const std::unique_ptr<QNetworkReply> reply(send(request));
    QString failure;
    bool timedOut = false;
    const auto giveUp = [&](const QString& reason) {
        failure = reason;
        reply->abort();
    };
    const auto timeOut = [&] {
        timedOut = true;
        giveUp("did not answer in time");
    };

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        if (reply->bytesAvailable() > request.maxBytes)
            giveUp("sent a reply that is too large");
    });
    Timer deadline(clock_, timeOut);
    deadline.startOnce(request.timeout);
    // A server takes real time even while the clock is stopped.
    if (clock_.isStopped())
        QTimer::singleShot(request.timeout, &loop, timeOut);
    loop.exec();
    if (!reply->isFinished())
        reply->abort();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = reply->error() == QNetworkReply::NoError || status >= 400;
    if (timedOut && !timeoutIsError)
        return std::nullopt;
    if (failure.isEmpty() && !answered)
        failure = describeFailure(reply->error());
    if (!failure.isEmpty())
        throw Error(QString("%1 %2.").arg(reply->request().url().host(), failure));
    return HttpReply{status, reply->readAll(),
                     reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()};
}

void Http::abortAll() {
    if (!network_)
        return;
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
        reply->abort();
}

QNetworkReply* Http::send(const HttpRequest& request) {
    const QUrl url(request.address);
    if (url.host().isEmpty() || (url.scheme() != "https" && !(url.scheme() == "http" && isLoopback(url))))
        throw Error("A web service needs an https address. Check its host in services.ini.");
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::SameOriginRedirectPolicy);
    if (!request.userAgent.isEmpty())
        outgoing.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
    return network_->get(outgoing);
}

} // namespace nb
