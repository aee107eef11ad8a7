#pragma once

#include <QMessageLogContext>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

namespace nb::driver {

/// The smallest screen that the windows are made for, a laptop's.
inline constexpr QSize ordinaryScreen{1366, 768};

/// Runs offscreen unless told otherwise, on a screen of `size` at any scale. The description of the
/// screen lives in `description`, which must outlast the application.
void chooseScreen(QTemporaryFile& description, QSize size = ordinaryScreen);

/// Gives the offscreen screen another size, as when a user changes it; elsewhere does nothing.
void resizeScreen(QSize size);

/// Whether a message of Qt's is only the offscreen platform remarking that it cannot raise or size.
bool isChatter(const QString& message);

} // namespace nb::driver
