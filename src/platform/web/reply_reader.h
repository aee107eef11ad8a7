#pragma once

#include <QByteArray>
#include <QString>

namespace nb {

/// Reads an HTTP/1.1 reply as its bytes come in: the status, the headers and the body, whether the
/// body is framed by its length, sent in chunks or ended by the closing of the connection.
class ReplyReader {
public:
    void take(const QByteArray& bytes);
    /// The server has closed the connection: a body without a stated end ends here.
    void closed();

    bool isComplete() const { return stage_ == Stage::Done; }
    bool isMalformed() const { return stage_ == Stage::Malformed; }

    /// 0 until the status line has come.
    int status() const { return status_; }
    QString reason() const { return reason_; }
    /// The value of a header, whatever the case of its name; empty when there is none.
    QByteArray header(const QByteArray& name) const;
    const QByteArray& body() const { return body_; }

private:
    enum class Stage { Head, Sized, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose, Done, Malformed };

    void readHead();
    bool readStatusLine(const QByteArray& line);
    void startBody();
    void readBody();
    bool readChunkSize();
    bool readLine(QByteArray& line);

    Stage stage_ = Stage::Head;
    QByteArray pending_;
    QByteArray headers_;
    QByteArray body_;
    qint64 remaining_ = 0;
    int status_ = 0;
    QString reason_;
};

} // namespace nb
