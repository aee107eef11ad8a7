#pragma once

#include <QString>

class QDateTime;

namespace nb::calc {

class TapeStore;

/// Writes the tape into a folder as a text file and as a web page, both in Windows-1252 and named
/// after the moment. Gives their path without the extension, or throws.
QString saveTapeFiles(const TapeStore& tape, const QString& folder, const QDateTime& now);

} // namespace nb::calc
