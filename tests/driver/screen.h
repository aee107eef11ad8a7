#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QTemporaryFile>

namespace nb::driver {

/// Runs offscreen unless told otherwise, on a screen of an ordinary size at any scale. The
/// description of the screen lives in `description`, which must outlast the application.
void chooseScreen(QTemporaryFile& description);

/// Whether a message of Qt's is only the offscreen platform remarking that it cannot raise or size.
bool isChatter(const QString& message);

} // namespace nb::driver
