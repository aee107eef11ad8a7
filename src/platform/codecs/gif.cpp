/*
 * Encodes an image as a GIF in memory. It first counts the colours to choose a palette, then maps
 * each pixel to a palette entry while spreading the rounding error, and at last feeds the rows to
 * the GIF library, which hands its bytes back through a callback. The palette never exceeds 256
 * entries, and both the one-byte pixel indices and the fixed colour table rely on that.
 */
#include "platform/codecs/codec_functions.h"

#include <QHash>
#include <QSet>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace nb::codecs {
namespace {

constexpr int bitsPerPixel = 8;
constexpr int paletteSize = 1 << bitsPerPixel;

/// Colours that agree in these bits share a palette entry, so that one blend cannot use them all up.
constexpr QRgb tellingBits = 0xf8f8f8;

// Ranks the colours by use, and among equals by the larger colour value, so that the result does
// not hang on the hash's order.
QList<QRgb> paletteOf(const QImage& image) {
    QHash<QRgb, int> uses;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++uses[image.pixel(x, y)];
    }
    std::vector<std::pair<int, QRgb>> ranking;
    for (const auto [color, count] : uses.asKeyValueRange())
        ranking.emplace_back(count, color);
    std::ranges::sort(ranking, std::greater());

    QList<QRgb> palette;
    QSet<QRgb> covered;
    for (const auto& [count, color] : ranking) {
        // Of colours that agree in the telling bits, only the most used gets in: 0x101010 and
        // 0x171717 both mask to 0x101010, while 0x181818 stands apart. The palette can therefore
        // stay below 256 entries even when the image has more colours.
        if (palette.size() < paletteSize && !covered.contains(color & tellingBits)) {
            covered.insert(color & tellingBits);
            palette.append(color);
        }
    }
    return palette;
}

int distance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

/// The image in the palette's colours. Where a colour is missing, the error of each pixel is spread
/// over its neighbours, so that a blend keeps its course instead of breaking into bands.
QImage ditheredTo(const QImage& image, const QList<QRgb>& palette) {
    const int width = image.width();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Remembers the answer for each colour already sought, as a search goes through the whole
    // palette.
    QHash<QRgb, uchar> nearest;
    const auto indexOf = [&](QRgb color) {
        const auto found = nearest.constFind(color);
        if (found != nearest.constEnd())
            return *found;
        const auto best =
            std::ranges::min_element(palette, {}, [&](QRgb entry) { return distance(entry, color); });
        return *nearest.insert(color, static_cast<uchar>(best - palette.begin()));
    };

    // Errors carried to this row and the next, three channels a pixel, with a pixel's room at each end.
    std::vector<float> here((width + 2) * 3);
    // The spare pixels at the ends take the error that falls outside the image. They are written
    // but never read, which spares the loop any test for the edges.
    std::vector<float> below((width + 2) * 3);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb source = image.pixel(x, y);
            float* error = &here[(x + 1) * 3];
            const auto channel = [&](int value, int n) {
                // The carried error can push a channel out of range, so it is clamped before it
                // becomes a colour. What the clamp cuts off is not carried on.
                return std::clamp(qRound(value + error[n]), 0, 255);
            };
            const QRgb wanted =
                qRgb(channel(qRed(source), 0), channel(qGreen(source), 1), channel(qBlue(source), 2));
            line[x] = indexOf(wanted);
            const QRgb got = palette[line[x]];
            const float missed[3] = {float(qRed(wanted) - qRed(got)), float(qGreen(wanted) - qGreen(got)),
                                     float(qBlue(wanted) - qBlue(got))};
            for (int n = 0; n < 3; ++n) {
                // The four shares add up to 16/16. A miss of 16 sends 7 to the right, 3 to the
                // lower left, 5 straight down and 1 to the lower right.
                error[3 + n] += missed[n] * 7 / 16;
                below[(x + 0) * 3 + n] += missed[n] * 3 / 16;
                below[(x + 1) * 3 + n] += missed[n] * 5 / 16;
                below[(x + 2) * 3 + n] += missed[n] * 1 / 16;
            }
        }
        // The errors gathered for the next row become the current ones, and the used buffer must
        // be cleared because the loop only adds to it.
        std::swap(here, below);
        std::ranges::fill(below, 0.0f);
    }
    return indexed;
}

// The library's write callback. The user data is the byte array given to EGifOpen, which must
// outlive the file; returning the full count reports success.
int appendBytes(GifFileType* file, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// Takes the image by value because the library wants writable rows, and so gets its own copy of
// the pixels. After a failed step the remaining ones are skipped.
bool putImage(GifFileType* file, QImage indexed) {
    // The table keeps its full size, as a GIF colour table holds a power of two; unused entries
    // stay black.
    std::array<GifColorType, paletteSize> colors{};
    std::ranges::transform(indexed.colorTable(), colors.begin(), [](QRgb color) {
        return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    });
    const ColorMapObject map{paletteSize, bitsPerPixel, false, colors.data()};

    const int width = indexed.width();
    bool written = EGifPutScreenDesc(file, width, indexed.height(), bitsPerPixel, 0, &map) == GIF_OK &&
                   EGifPutImageDesc(file, 0, 0, width, indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < indexed.height(); ++y)
        written = EGifPutLine(file, indexed.scanLine(y), width) == GIF_OK;
    return written;
}

} // namespace

QByteArray encodeGif(const QImage& image) {
    const QImage indexed = ditheredTo(image, paletteOf(image));
    QByteArray content;
    GifFileType* file = EGifOpen(&content, appendBytes, nullptr);
    const bool written = file && putImage(file, indexed);
    // Closing comes first in the condition so that it happens even after a failed write. It also
    // writes the end of the file, so the content is complete only afterwards. A file that never
    // opened makes the close fail too and gives the same empty result.
    if (EGifCloseFile(file, nullptr) != GIF_OK || !written)
        return {};
    return content;
}

} // namespace nb::codecs
