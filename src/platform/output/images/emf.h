#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <functional>

class QPainter;

namespace nb::output {

namespace emf {
class Records;
}

/// The content of an enhanced metafile that shows an opaque image, as one bitmap.
QByteArray encodeEmf(const QImage& image);

/// The content of an enhanced metafile of a drawing of that size in pixels, kept as the format's own
/// shapes and texts, so that it scales in the documents it is pasted into. The format has no
/// transparency: a see-through colour is mixed with the white of the page.
QByteArray drawEmf(QSize pixels, const std::function<void(QPainter&)>& paint);

/// Adds an image stretched over a rectangle of the file's logical units.
void addBitmap(emf::Records& records, const QImage& image, QRect target);

} // namespace nb::output
