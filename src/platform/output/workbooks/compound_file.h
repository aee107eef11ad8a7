#pragma once

#include <QByteArray>
#include <QString>

namespace nb::output {

/// A compound file, the container of ".xls" workbooks, that holds one named stream.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace nb::output
