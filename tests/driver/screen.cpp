/*
 * Describes an offscreen screen to Qt through a configuration file and an environment variable,
 * and later resizes it through Qt's window system interface. Sizes are given in logical pixels and
 * multiplied by the scale.
 */
#include "driver/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace nb::driver {

namespace {

// An unset or unreadable variable gives 0, which is raised to 1.
int scale() {
    return std::max(qEnvironmentVariableIntValue("QT_SCALE_FACTOR"), 1);
}

} // namespace

void chooseScreen(QTemporaryFile& description, QSize size) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // Qualified because the local name hides the function.
    const int scale = driver::scale();
    const QString screen =
        R"({"screens": [{"name": "screen", "width": %1, "height": %2, "logicalDpi": 96}]})";
    description.open();
    description.write(screen.arg(size.width() * scale).arg(size.height() * scale).toUtf8());
    // Closing writes the text out, but the file stays until the object is destroyed.
    description.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.fileName().toUtf8());
}

void resizeScreen(QSize size) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!QGuiApplication::platformName().startsWith("offscreen") || !screen)
        return;
    // At a factor of 2, 1366 x 768 becomes 2732 x 1536.
    const QRect native(QPoint(), size * scale());
    QWindowSystemInterface::handleScreenGeometryChange(screen, native, native);
    // Delivers the queued change now, before the caller goes on.
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool isChatter(const QString& message) {
    return message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths");
}

} // namespace nb::driver
