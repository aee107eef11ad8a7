#include "platform/desktop/single_instance.h"

#include "platform/desktop/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

// The knock goes over a plain local socket: Qt's own would load its network library at every start.
namespace nb {
namespace {

// A socket's path may be only about 100 bytes long, so it cannot lie in the folder itself.
QString socketPathFor(const QString& folder) {
    const QByteArray path = QDir(folder).canonicalPath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    return QDir::tempPath() + "/numbrava-" + hash;
}

std::optional<sockaddr_un> addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

int openSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

const sockaddr* asGeneric(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

/// Connecting is the whole message; a full or missing listener only costs the announcement.
void knock(const QString& path) {
    const std::optional<sockaddr_un> address = addressOf(path);
    const int knocker = address ? openSocket() : -1;
    if (knocker < 0)
        return;
    connect(knocker, asGeneric(*address), sizeof *address);
    close(knocker);
}

} // namespace

SingleInstance::SingleInstance(const QString& workingFolder) {
    createFolder(workingFolder);
    socketPath_ = socketPathFor(workingFolder);
    // The system drops the lock when the program ends in any way, so none is ever left behind; and
    // nothing is written, so that claiming the folder never waits for the disk.
    const QByteArray lockPath = QFile::encodeName(workingFolder + "/running.lock");
    lockFile_ = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile_ < 0)
        return;
    if (flock(lockFile_, LOCK_EX | LOCK_NB) == 0) {
        listen();
    } else if (errno == EWOULDBLOCK) {
        first_ = false;
        knock(socketPath_);
    }
}

SingleInstance::~SingleInstance() {
    knocks_.reset();
    if (listener_ >= 0) {
        close(listener_);
        unlink(QFile::encodeName(socketPath_).constData());
    }
    // Left in place: removing it could let a start that opened it meanwhile share the folder.
    if (lockFile_ >= 0)
        close(lockFile_);
}

void SingleInstance::listen() {
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    listener_ = address ? openSocket() : -1;
    if (listener_ < 0)
        return;
    // The lock says that no running program owns a socket left there.
    unlink(address->sun_path);
    // Only this user may knock; nobody can before the socket listens.
    if (bind(listener_, asGeneric(*address), sizeof *address) != 0 ||
        chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener_, SOMAXCONN) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
}

void SingleInstance::answerKnocks() {
    if (listener_ < 0 || knocks_)
        return;
    knocks_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(knocks_.get(), &QSocketNotifier::activated, [this] { answerKnock(); });
}

void SingleInstance::answerKnock() {
    bool knocked = false;
    for (int visitor; (visitor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(visitor);
        knocked = true;
    }
    if (knocked)
        anotherStarted();
}

} // namespace nb
