/*
 * Saves images and drawings to files and reads them back, to check the format, colours and
 * structure that result. The bitmap formats are read through Qt, while metafiles are taken apart
 * record by record from their bytes. Every test writes into its own temporary folder.
 */
#include "platform/output/images/image_file.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"

#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace nb::output {
namespace {

class ImageFile : public testing::Test {
protected:
    /// Saves an image of odd width whose upper half is red and whose lower half is transparent.
    QString save(const QString& name) {
        // With three bytes per pixel a row of 33 takes 99 bytes and needs padding to 100, so wrong
        // padding would slant the image.
        QImage image(33, 64, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // The copied area starts at row 32 and runs 32 rows past the image. Qt fills what lies
        // outside with transparent pixels.
        image = image.copy(0, 32, 33, 64);
        saveImage(image, folder_.filePath(name));
        return folder_.filePath(name);
    }

    QTemporaryDir folder_;
};

TEST_F(ImageFile, TheExtensionDecidesTheFormat) {
    // The last number is the green expected in the lower half: 0 where transparency is kept, 255
    // where it turns white.
    const std::tuple<const char*, const char*, int> cases[]{
        {"a.png", "png", 0}, {"a.JPG", "jpeg", 255}, {"a.b.gif", "gif", 255}};
    for (const auto& [name, format, lowerGreen] : cases) {
        QImageReader reader(save(name));
        // The reader would otherwise go by the extension, and a wrongly written file could pass.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), format);
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), QSize(33, 64)) << name;
        // The tolerance of 3 allows for the losses of JPEG.
        EXPECT_NEAR(image.pixelColor(5, 5).red(), 255, 3) << name;
        EXPECT_NEAR(image.pixelColor(5, 5).green(), 0, 3) << name;
        EXPECT_NEAR(image.pixelColor(5, 60).green(), lowerGreen, 3) << name;
    }
}

TEST_F(ImageFile, AMetafileIsAChainOfRecordsAroundTheBitmap) {
    const QByteArray file = readFile(save("a.emf"));
    const auto word = [&](int offset) { return qFromLittleEndian<qint32>(file.constData() + offset); };
    EXPECT_EQ(file.mid(40, 4), " EMF");
    EXPECT_EQ(word(48), file.size());

    std::vector<int> types;
    // Each record starts with its type and then its size in bytes, so adding the size leads to the
    // next record.
    for (int offset = 0; offset < file.size(); offset += word(offset + 4))
        types.push_back(word(offset));
    EXPECT_EQ(types, (std::vector{1, 81, 14}));

    // The first record's size is the offset of the second, the one with the bitmap.
    const int record = word(4);
    // The record gives the offset and size of the bitmap's header and the size of its pixels.
    // Taking one slice relies on the pixels following the header directly.
    const QByteArray bitmap = file.mid(record + word(record + 48), word(record + 52) + word(record + 60));
    // Puts the 14-byte file header in front that a BMP file needs, with the pixels at 0x36 = 54,
    // or 14 + 40. The explicit length is needed because the literal contains zero bytes.
    const QImage image = QImage::fromData(QByteArray("BM\0\0\0\0\0\0\0\0\x36\0\0\0", 14) + bitmap);
    // The last column and the last row are read, where a wrong row length or a flipped image would
    // show.
    EXPECT_EQ(image.pixelColor(32, 0), Qt::red);
    EXPECT_EQ(image.pixelColor(0, 63), Qt::white);
}

/// The record types of a metafile, in order, and each record's offset.
std::vector<std::pair<int, int>> recordsOf(const QByteArray& file) {
    std::vector<std::pair<int, int>> records;
    // Type and size take eight bytes, so a shorter rest is not read.
    for (int offset = 0; offset + 8 <= file.size();) {
        const int size = qFromLittleEndian<qint32>(file.constData() + offset + 4);
        records.emplace_back(qFromLittleEndian<qint32>(file.constData() + offset), offset);
        // A size of zero or less would keep the loop from moving on. The record is already in the
        // list by then.
        if (size <= 0)
            break;
        offset += size;
    }
    return records;
}

TEST_F(ImageFile, ADrawingSavedAsAMetafileKeepsItsShapesAndTexts) {
    const QString path = folder_.filePath("chart.emf");
    saveDrawing(
        QSize(300, 200), 2,
        [](QPainter& painter) {
            painter.fillRect(QRect(0, 0, 300, 200), Qt::white);
            QLinearGradient blend(0, 0, 0, 1);
            // The blend's coordinates are fractions of the painted shape, so 0 to 1 covers the
            // full height of the rectangle.
            blend.setCoordinateMode(QGradient::ObjectMode);
            blend.setStops({{0, Qt::red}, {1, Qt::blue}});
            painter.setBrush(blend);
            painter.setPen(Qt::NoPen);
            painter.drawRect(20, 20, 100, 150);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(10, 180, 290, 180);
            painter.drawText(QPointF(150, 100), "12:30 1,234.50");
        },
        path);

    const QByteArray file = readFile(path);
    const std::vector<std::pair<int, int>> records = recordsOf(file);
    const auto count = [&](int type) {
        return std::ranges::count(records, type, &std::pair<int, int>::first);
    };
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 48), file.size());
    // The header also states the number of records, which must match the ones walked through.
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 52), static_cast<int>(records.size()));
    EXPECT_EQ(records.front().first, 1);
    EXPECT_EQ(records.back().first, 14);
    EXPECT_EQ(count(81), 0) << "no bitmap";
    EXPECT_GT(count(86) + count(91), 20) << "the white sheet, and the blend as bands of polygons";
    EXPECT_EQ(count(87), 1) << "the line";
    ASSERT_EQ(count(84), 1) << "the text";
    const QString text = "12:30 1,234.50";
    // The text is stored in UTF-16, so its 14 characters must appear as 28 bytes in one piece.
    EXPECT_TRUE(file.contains(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)));
}

TEST_F(ImageFile, ABlendSavedAsGifIsDitheredInsteadOfBanded) {
    // A blend of a thousand colours beside the few flat ones of a chart: every small patch of the
    // file must still have the blend's colour on average, where bands would miss it by several steps.
    QImage blend(1024, 32, QImage::Format_RGB32);
    blend.fill(qRgb(40, 90, 200));
    // Only the upper 16 rows get the blend. The lower 16 keep the flat colour.
    for (int x = 0; x < blend.width(); ++x)
        for (int y = 0; y < 16; ++y)
            blend.setPixel(x, y, qRgb(x / 4, x / 8 + 64, 255 - x / 4));
    saveImage(blend, folder_.filePath("blend.gif"));
    const QImage saved = QImage(folder_.filePath("blend.gif")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), blend.size());

    // The palette's colours all lie inside the blend, so its two very ends can only be approached.
    constexpr int patch = 16;
    double worst = 0;
    // Leaves out two patches, 32 pixels, at each end.
    for (int left = 2 * patch; left < blend.width() - 2 * patch; left += patch) {
        for (const int shift : {16, 8, 0}) {
            const auto channel = [shift](QRgb pixel) { return static_cast<int>(pixel >> shift & 0xff); };
            // The differences keep their signs, so that dithered pixels above and below the right
            // colour cancel out. A band is off in one direction and adds up.
            double missed = 0;
            for (int x = left; x < left + patch; ++x)
                for (int y = 0; y < patch; ++y)
                    missed += channel(saved.pixel(x, y)) - channel(blend.pixel(x, y));
            worst = std::max(worst, std::abs(missed) / (patch * patch));
        }
    }
    EXPECT_LT(worst, 1.0);
    EXPECT_EQ(saved.pixel(500, 20), blend.pixel(500, 20)) << "a flat colour stays exact";
}

TEST_F(ImageFile, AnUnknownKindOrFolderIsAnError) {
    EXPECT_THROW(save("a.txt"), Error);
    // The refusal must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(folder_.filePath("a.txt")));
    EXPECT_THROW(save("missing/a.png"), Error);
}

} // namespace
} // namespace nb::output
