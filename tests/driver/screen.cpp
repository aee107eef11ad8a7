#include "driver/screen.h"

#include <algorithm>

namespace nb::driver {

void chooseScreen(QTemporaryFile& description, QSize size) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const int scale = std::max(qEnvironmentVariableIntValue("QT_SCALE_FACTOR"), 1);
    const QString screen =
        R"({"screens": [{"name": "screen", "width": %1, "height": %2, "logicalDpi": 96}]})";
    description.open();
    description.write(screen.arg(size.width() * scale).arg(size.height() * scale).toUtf8());
    description.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.fileName().toUtf8());
}

bool isChatter(const QString& message) {
    return message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths");
}

} // namespace nb::driver
