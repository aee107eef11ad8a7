/*
 * Stores an image in a metafile as one record of uncompressed pixels, stretched over a target
 * rectangle. A file of a single image holds it at its own size.
 */
#include "platform/output/images/emf.h"

#include "platform/output/images/emf_records.h"

namespace nb::output {
namespace {

using emf::words;

constexpr int stretchSize = 80;
constexpr int bitmapInfoSize = 40;
constexpr int copySource = 0x00cc0020;
constexpr int onePlaneOf24Bits = 24 << 16 | 1;

/// The rows from the bottom up, in blue, green and red, each padded to whole words.
QByteArray pixelsOf(const QImage& image) {
    const QImage stored = image.convertToFormat(QImage::Format_BGR888);
    QByteArray pixels;
    for (int y = stored.height() - 1; y >= 0; --y) {
        const QByteArray row(reinterpret_cast<const char*>(stored.constScanLine(y)), stored.width() * 3);
        // An image 3 pixels wide has rows of 9 bytes, filled up to 12.
        pixels += row.leftJustified(stored.bytesPerLine(), '\0');
    }
    return pixels;
}

} // namespace

void addBitmap(emf::Records& records, const QImage& image, QRect target) {
    const QByteArray pixels = pixelsOf(image);
    const int pixelBytes = static_cast<int>(pixels.size());
    const int width = image.width();
    const int height = image.height();

    // QRect's right and bottom are the last units inside: a width of 100 from 0 gives 99.
    QByteArray record = words({target.left(), target.top(), target.right(), target.bottom()});
    record += words({target.left(), target.top(), 0, 0, width, height}); // The target's corner, the source.
    // Places count from the record's start. Its type and size take 8 bytes and these 18 words 72,
    // so the bitmap's description begins at 80 and the pixels at 120.
    record += words({stretchSize, bitmapInfoSize, stretchSize + bitmapInfoSize, pixelBytes});
    record += words({0, copySource, target.width(), target.height()}); // True colours, the target's size.
    record += words({bitmapInfoSize, width, height, onePlaneOf24Bits, 0, pixelBytes, 0, 0, 0, 0});
    records.add(emf::StretchBitmap, record + pixels);
}

QByteArray encodeEmf(const QImage& image) {
    emf::Records records;
    addBitmap(records, image, QRect(QPoint(), image.size()));
    return records.file(image.size());
}

} // namespace nb::output
