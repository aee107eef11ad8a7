#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace nb {

/// The one failure that the program throws: a sentence for the user, and optionally what it is about.
class Error : public std::exception {
public:
    explicit Error(QString message, QString detail = {});

    const QString& message() const { return message_; }
    const QString& detail() const { return detail_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString detail_;
    QByteArray utf8_;
};

} // namespace nb
