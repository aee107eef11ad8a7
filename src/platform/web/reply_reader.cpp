#include "platform/web/reply_reader.h"

#include <QList>

namespace nb {
namespace {

/// More than this before the body is no reply of a web service.
constexpr qsizetype longestHead = 64 * 1024;
constexpr int hexadecimal = 16;

bool hasNoBody(int status) {
    return status == 204 || status == 304;
}

} // namespace

void ReplyReader::take(const QByteArray& bytes) {
    if (stage_ == Stage::Done || stage_ == Stage::Malformed)
        return;
    pending_ += bytes;
    if (stage_ == Stage::Head)
        readHead();
    if (stage_ != Stage::Head)
        readBody();
}

void ReplyReader::closed() {
    if (stage_ == Stage::UntilClose)
        stage_ = Stage::Done;
    else if (stage_ != Stage::Done)
        stage_ = Stage::Malformed;
}

QByteArray ReplyReader::header(const QByteArray& name) const {
    for (const QByteArray& line : headers_.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

void ReplyReader::readHead() {
    const qsizetype end = pending_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (pending_.size() > longestHead)
            stage_ = Stage::Malformed;
        return;
    }
    const QByteArray head = pending_.left(end);
    pending_.remove(0, end + 4);
    const qsizetype firstLineEnd = head.indexOf("\r\n");
    if (!readStatusLine(firstLineEnd < 0 ? head : head.left(firstLineEnd))) {
        stage_ = Stage::Malformed;
        return;
    }
    // An interim answer such as "100 Continue" comes before the real one.
    if (status_ >= 100 && status_ < 200) {
        readHead();
        return;
    }
    headers_ = firstLineEnd < 0 ? QByteArray() : head.mid(firstLineEnd + 2);
    headers_.replace("\r\n", "\n");
    startBody();
}

bool ReplyReader::readStatusLine(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() < 2 || !words[0].startsWith("HTTP/1."))
        return false;
    bool isNumber = false;
    status_ = words[1].toInt(&isNumber);
    reason_ = QString::fromLatin1(line.mid(words[0].size() + words[1].size() + 2)).trimmed();
    return isNumber && status_ >= 100 && status_ <= 999;
}

void ReplyReader::startBody() {
    if (hasNoBody(status_)) {
        stage_ = Stage::Done;
        return;
    }
    if (header("Transfer-Encoding").toLower().contains("chunked")) {
        stage_ = Stage::ChunkSize;
        return;
    }
    const QByteArray length = header("Content-Length");
    if (length.isEmpty()) {
        stage_ = Stage::UntilClose;
        return;
    }
    bool isNumber = false;
    remaining_ = length.toLongLong(&isNumber);
    stage_ = !isNumber || remaining_ < 0 ? Stage::Malformed : Stage::Sized;
}

void ReplyReader::readBody() {
    for (bool goesOn = true; goesOn;) {
        goesOn = false;
        switch (stage_) {
        case Stage::Sized:
        case Stage::ChunkData: {
            const qsizetype taken = std::min<qint64>(remaining_, pending_.size());
            body_ += pending_.left(taken);
            pending_.remove(0, taken);
            remaining_ -= taken;
            if (remaining_ == 0) {
                stage_ = stage_ == Stage::Sized ? Stage::Done : Stage::ChunkEnd;
                goesOn = true;
            }
            break;
        }
        case Stage::UntilClose:
            body_ += pending_;
            pending_.clear();
            break;
        case Stage::ChunkSize: goesOn = readChunkSize(); break;
        case Stage::ChunkEnd:
        case Stage::Trailer: {
            QByteArray line;
            if (!readLine(line))
                break;
            if (stage_ == Stage::ChunkEnd)
                stage_ = line.isEmpty() ? Stage::ChunkSize : Stage::Malformed;
            else if (line.isEmpty())
                stage_ = Stage::Done;
            goesOn = true;
            break;
        }
        default: break;
        }
    }
}

bool ReplyReader::readChunkSize() {
    QByteArray line;
    if (!readLine(line))
        return false;
    bool isNumber = false;
    remaining_ = line.split(';').first().trimmed().toLongLong(&isNumber, hexadecimal);
    if (!isNumber || remaining_ < 0)
        stage_ = Stage::Malformed;
    else
        stage_ = remaining_ == 0 ? Stage::Trailer : Stage::ChunkData;
    return !isMalformed();
}

bool ReplyReader::readLine(QByteArray& line) {
    const qsizetype end = pending_.indexOf("\r\n");
    if (end < 0) {
        if (pending_.size() > longestHead)
            stage_ = Stage::Malformed;
        return false;
    }
    line = pending_.left(end);
    pending_.remove(0, end + 2);
    return true;
}

} // namespace nb
