#include "platform/desktop/single_instance.h"

#include "platform/desktop/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace nb {
namespace {

constexpr int knockTimeoutMs = 500;

// A socket's path may be only about 100 bytes long, so it cannot lie in the folder itself.
QString socketNameFor(const QString& folder) {
    const QByteArray path = QDir(folder).canonicalPath().toUtf8();
    return "numbrava-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

SingleInstance::SingleInstance(const QString& workingFolder)
    : lock_(std::make_unique<QLockFile>(workingFolder + "/running.lock")) {
    createFolder(workingFolder);
    // A lock is stale when its process has gone, never because of its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen(socketNameFor(workingFolder));
    } else if (lock_->error() == QLockFile::LockFailedError) {
        first_ = false;
        QLocalSocket knock;
        knock.connectToServer(socketNameFor(workingFolder));
        knock.waitForConnected(knockTimeoutMs);
    }
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::listen(const QString& socketName) {
    QLocalServer::removeServer(socketName);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
        delete server_->nextPendingConnection();
        anotherStarted();
    });
    server_->listen(socketName);
}

} // namespace nb
