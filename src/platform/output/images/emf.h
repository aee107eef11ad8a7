#pragma once

#include <QByteArray>
#include <QImage>

namespace nb::output {

/// The content of an enhanced metafile that shows an opaque image.
/// It holds one bitmap, because the format's own shapes have neither transparency nor smooth edges.
QByteArray encodeEmf(const QImage& image);

} // namespace nb::output
