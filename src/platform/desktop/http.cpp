/*
 * Fetches a web address and makes the caller wait in a nested event loop. fetch starts the request
 * through send, then sleeps until the reply finishes, grows too large or runs out of time, and
 * turns the outcome into a reply, an empty result or an Error. The web client is loaded at the
 * first request and kept for later ones.
 */
#include "platform/desktop/http.h"

#include "platform/core/error.h"
#include "platform/desktop/modules.h"
#include "platform/web/web.h"

#include <QEventLoop>
#include <QTimer>

namespace nb {
namespace {

// Qt's own texts quote the address, and with it the user's key.
QString describeFailure(WebReply::Failure failure) {
    // Each phrase continues a sentence that begins with the host and ends with a full stop, both
    // added by fetch.
    switch (failure) {
    case WebReply::Failure::HostNotFound: return "cannot be reached. Check the network connection";
    case WebReply::Failure::ConnectionRefused: return "refused the connection";
    case WebReply::Failure::NoValidCertificate: return "has no valid certificate";
    case WebReply::Failure::Cancelled: return "had not answered when the request was stopped";
    default: return "gave no complete reply";
    }
}

} // namespace

Http::Http(Clock& clock) : clock_(clock) {}

Http::~Http() = default;

HttpReply Http::get(const HttpRequest& request) {
    // fetch returns nothing only when a time-out is no error, so with true there is a reply to
    // take.
    return *fetch(request, true);
}

std::optional<HttpReply> Http::getInTime(const HttpRequest& request) {
    return fetch(request, false);
}

std::optional<HttpReply> Http::fetch(const HttpRequest& request, bool timeoutIsError) {
    QEventLoop loop;
    QString failure;
    bool timedOut = false;
    std::unique_ptr<WebReply> reply;
    // The reason is kept so that it takes precedence over the failure that the aborted reply
    // itself reports.
    const auto giveUp = [&](const QString& reason) {
        failure = reason;
        reply->abort();
    };
    const auto timeOut = [&] {
        timedOut = true;
        giveUp("did not answer in time");
    };
    // Checked as data comes in, so an oversized reply is broken off early. The callbacks use
    // reply, which is set only when send returns, so they must not run before that.
    const auto arrived = [&] {
        if (reply->bytesAvailable() > request.maxBytes)
            giveUp("sent a reply that is too large");
    };
    reply = send(request, arrived, [&loop] { loop.quit(); });

    // Follows the program's clock, so advancing a stopped clock past the time-out also ends the
    // wait.
    Timer deadline(clock_, timeOut);
    deadline.startOnce(request.timeout);
    // A server takes real time even while the clock is stopped.
    if (clock_.isStopped())
        QTimer::singleShot(request.timeout, &loop, timeOut);
    loop.exec();
    // The loop can also end because the application quits, with the reply still under way.
    if (!reply->isFinished())
        reply->abort();

    const int status = reply->status();
    // A status of 400 or more is an answer even if the reply counts as failed: a 404 reaches the
    // caller as an HttpReply with its body.
    const bool answered = reply->failure() == WebReply::Failure::None || status >= 400;
    // Must come before the throw below, because a time-out has also set failure.
    if (timedOut && !timeoutIsError)
        return std::nullopt;
    if (failure.isEmpty() && !answered)
        failure = describeFailure(reply->failure());
    // Names the host alone, since the rest of the address may hold a key.
    if (!failure.isEmpty())
        throw Error(QString("%1 %2.").arg(QUrl(request.address).host(), failure));
    return HttpReply{status, reply->readAll(), reply->reason()};
}

void Http::abortAll() {
    // Before the first request there is no client and nothing to abort.
    if (web_)
        web_->abortAll();
}

std::unique_ptr<WebReply> Http::send(const HttpRequest& request, std::function<void()> arrived,
                                     std::function<void()> finished) {
    const QUrl url(request.address);
    if (url.host().isEmpty())
        throw Error("A web service needs an https address. Check its host in services.ini.");
    // Loaded at the first request: most users never ask a web service.
    if (!web_)
        web_ = loadModule<WebClient>();
    // Plain http passes only for a loopback host. The client decides what that is, so it must be
    // loaded before this check.
    if (url.scheme() != "https" && !(url.scheme() == "http" && web_->isLoopback(url.host())))
        throw Error("A web service needs an https address. Check its host in services.ini.");
    return web_->get(url, request.userAgent, std::move(arrived), std::move(finished));
}

} // namespace nb
