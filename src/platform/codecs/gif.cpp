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
        if (palette.size() < paletteSize && !covered.contains(color & tellingBits)) {
            covered.insert(color & tellingBits);
            palette.append(color);
        }
    }
    return palette;
}

int appendBytes(GifFileType* file, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

bool putImage(GifFileType* file, QImage indexed) {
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
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, paletteOf(image));
    QByteArray content;
    GifFileType* file = EGifOpen(&content, appendBytes, nullptr);
    const bool written = file && putImage(file, indexed);
    if (EGifCloseFile(file, nullptr) != GIF_OK || !written)
        return {};
    return content;
}

} // namespace nb::codecs
