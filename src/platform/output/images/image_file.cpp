/*
 * Picks an encoder by the path's extension and writes what it returns. A drawing is either
 * replayed into a metafile or painted on a transparent image, which then takes the same way as any
 * other image.
 */
#include "platform/output/images/image_file.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/output/images/emf.h"
#include "platform/output/images/gif.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

namespace nb::output {
namespace {

/// High enough to keep lettering free of fringes.
constexpr int jpegQuality = 95;
constexpr int defaultQuality = -1;

// The conversion provides an image of the right size without alpha; its pixels are then
// overwritten with white, and the original is blended over them.
QImage onWhite(const QImage& image) {
    QImage flat = image.convertToFormat(QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

QByteArray encodeWithQt(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw Error("The image could not be encoded.", format);
    return buffer.data();
}

QByteArray encode(const QImage& image, const QString& path) {
    const QString kind = QFileInfo(path).suffix().toLower();
    if (kind == "png")
        return encodeWithQt(image, "PNG", defaultQuality);
    if (kind == "jpg" || kind == "jpeg")
        return encodeWithQt(onWhite(image), "JPEG", jpegQuality);
    if (kind == "gif")
        return encodeGif(onWhite(image));
    if (kind == "emf")
        return encodeEmf(onWhite(image));
    throw Error("The name of an image file must end in .jpg, .png, .gif or .emf.", path);
}

} // namespace

void saveImage(const QImage& image, const QString& path) {
    // Encoding comes first, so an unknown extension or a failed encoder throws before `writeFile`
    // is called.
    writeFile(path, encode(image, path));
}

void saveDrawing(QSize pixels, double density, const std::function<void(QPainter&)>& paint,
                 const QString& path) {
    if (QFileInfo(path).suffix().toLower() == "emf") {
        writeFile(path, drawEmf(pixels, paint));
        return;
    }
    // With a density of 2, a drawing of 100 by 50 gets 200 by 100 pixels, and the scaled painter
    // lets `paint` keep to its own units.
    QImage image(pixels * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(density, density);
    paint(painter);
    painter.end();
    saveImage(image, path);
}

} // namespace nb::output
