#pragma once

#include "platform/core/module_file.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace nb {

/// A request on its way, or its reply.
class WebReply {
public:
    enum class Failure { None, HostNotFound, ConnectionRefused, NoValidCertificate, Cancelled, Other };

    /// Calls neither callback once it is gone.
    virtual ~WebReply() = default;

    virtual bool isFinished() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    /// Ends the request, and with it the wait.
    virtual void abort() = 0;
    /// The HTTP status, or 0 before an answer.
    virtual int status() const = 0;
    /// The words that the server gave with its status.
    virtual QString reason() const = 0;
    /// Why no reply came; an answer with an error status is no failure.
    virtual Failure failure() const = 0;
    virtual QByteArray readAll() = 0;
};

/// The client of web services, verifying their certificates. It lives in a module of its own, loaded at
/// the first request, so that the program starts without the network libraries.
class WebClient {
public:
    static constexpr ModuleFile module{"numbrava-web", "createWebClient", "fetches from web services"};

    virtual ~WebClient() = default;

    /// Starts a GET that follows redirects within its origin. It tells the server the host and, when
    /// one is given, the agent, and nothing else. `arrived` is called as parts of the reply come in,
    /// and `finished` once at its end.
    virtual std::unique_ptr<WebReply> get(const QUrl& url, const QString& userAgent,
                                          std::function<void()> arrived, std::function<void()> finished) = 0;

    /// Ends every request.
    virtual void abortAll() = 0;

    /// True for a name or an address of this machine.
    virtual bool isLoopback(const QString& host) const = 0;
};

} // namespace nb
