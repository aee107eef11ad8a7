#pragma once

#include <QMessageLogContext>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

namespace nb::driver {

/// Runs offscreen unless told otherwise, on a screen of an ordinary size at any scale, or of
/// `size` at that scale. The description of the screen lives in `description`, which must outlast
/// the application.
void chooseScreen(QTemporaryFile& description, QSize size = {1366, 768});

/// Whether a message of Qt's is only the offscreen platform remarking that it cannot raise or size.
bool isChatter(const QString& message);

} // namespace nb::driver
