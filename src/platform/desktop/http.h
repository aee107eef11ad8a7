#pragma once

#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nb {

class WebClient;
class WebReply;

struct HttpRequest {
    /// The whole address, already percent-encoded. Plain http is accepted for this machine only.
    QString address;
    QString userAgent;
    Milliseconds timeout{5000};
    qint64 maxBytes = 4'000'000;
};

struct HttpReply {
    bool ok() const { return status >= 200 && status < 300; }

    int status = 0;
    QByteArray body;
    /// The words that the server gave with its status, such as "Not Found".
    QString reason = {};
};

/// Fetches from web services, verifying their certificates.
class Http {
public:
    explicit Http(Clock& clock);
    ~Http();

    /// Waits for the reply, whatever its status, while the event loop runs: the caller's window may
    /// have been closed by the time it returns. No reply is an Error, which never holds the query.
    HttpReply get(const HttpRequest& request);
    /// The same, but gives nothing when the time-out ran out, for a caller that says so in its own words.
    std::optional<HttpReply> getInTime(const HttpRequest& request);

    /// Ends every wait with an Error.
    void abortAll();

private:
    std::unique_ptr<WebReply> send(const HttpRequest& request, std::function<void()> arrived,
                                   std::function<void()> finished);
    std::optional<HttpReply> fetch(const HttpRequest& request, bool timeoutIsError);

    Clock& clock_;
    std::unique_ptr<WebClient> web_;
};

} // namespace nb
