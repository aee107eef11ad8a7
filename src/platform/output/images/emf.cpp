#include "platform/output/images/emf.h"

#include <QtEndian>

#include <initializer_list>

namespace nb::output {
namespace {

enum RecordType { Header = 1, EndOfFile = 14, StretchBitmap = 81 };

constexpr int recordCount = 3;
constexpr int headerSize = 88;
constexpr int stretchSize = 80;
constexpr int bitmapInfoSize = 40;
constexpr int endSize = 20;

constexpr int signature = 0x464d4520; // " EMF"
constexpr int version = 0x10000;
constexpr int copySource = 0x00cc0020;
constexpr int onePlaneOf24Bits = 24 << 16 | 1;

// The screen that the picture is taken to be made for has 96 pixels to the inch.
constexpr QSize screenPixels{1920, 1440};
constexpr QSize screenMillimeters{508, 381};

QByteArray words(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const qint32 value : values) {
        const qint32 stored = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

QByteArray boundsOf(QSize size) {
    return words({0, 0, size.width() - 1, size.height() - 1});
}

/// The rows from the bottom up, in blue, green and red, each padded to whole words.
QByteArray pixelsOf(const QImage& image) {
    const QImage stored = image.convertToFormat(QImage::Format_BGR888);
    QByteArray pixels;
    for (int y = stored.height() - 1; y >= 0; --y) {
        const QByteArray row(reinterpret_cast<const char*>(stored.constScanLine(y)), stored.width() * 3);
        pixels += row.leftJustified(stored.bytesPerLine(), '\0');
    }
    return pixels;
}

QByteArray bitmapRecord(const QImage& image) {
    const QByteArray pixels = pixelsOf(image);
    const int pixelBytes = static_cast<int>(pixels.size());
    const int width = image.width();
    const int height = image.height();

    QByteArray record = words({StretchBitmap, stretchSize + bitmapInfoSize + pixelBytes});
    record += boundsOf(image.size());
    record += words({0, 0, 0, 0, width, height}); // The target's corner, and the source rectangle.
    record += words({stretchSize, bitmapInfoSize, stretchSize + bitmapInfoSize, pixelBytes});
    record += words({0, copySource, width, height}); // True colours, and the target's size.
    record += words({bitmapInfoSize, width, height, onePlaneOf24Bits, 0, pixelBytes, 0, 0, 0, 0});
    return record + pixels;
}

QByteArray headerRecord(QSize size, int fileSize) {
    const QSize frame = size * (100.0 * screenMillimeters.width() / screenPixels.width());
    QByteArray record = words({Header, headerSize});
    record += boundsOf(size) + boundsOf(frame);
    record += words({signature, version, fileSize, recordCount});
    record += words({1, 0, 0, 0}); // The one reserved handle; no description and no palette.
    record += words({screenPixels.width(), screenPixels.height()});
    return record + words({screenMillimeters.width(), screenMillimeters.height()});
}

} // namespace

QByteArray encodeEmf(const QImage& image) {
    constexpr int paletteOffset = 16;
    const QByteArray body = bitmapRecord(image) + words({EndOfFile, endSize, 0, paletteOffset, endSize});
    return headerRecord(image.size(), headerSize + static_cast<int>(body.size())) + body;
}

} // namespace nb::output
