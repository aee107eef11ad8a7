#pragma once

#include <QByteArray>
#include <QImage>

namespace nb::output {

/// The content of a GIF file that shows an opaque image in its 256 most used colours.
QByteArray encodeGif(const QImage& image);

} // namespace nb::output
