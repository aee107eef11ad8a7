#pragma once

#include "platform/codecs/codecs.h"

/// What the module offers, each in its own file.
namespace nb::codecs {

QByteArray encodeGif(const QImage& image);
QString writeChartedXlsx(const QString& path, const ChartedSheet& sheet);

} // namespace nb::codecs
