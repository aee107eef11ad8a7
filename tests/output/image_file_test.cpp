#include "platform/output/images/image_file.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace nb::output {
namespace {

class ImageFile : public testing::Test {
protected:
    /// Saves an image of odd width whose upper half is red and whose lower half is transparent.
    QString save(const QString& name) {
        QImage image(33, 64, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image = image.copy(0, 32, 33, 64);
        saveImage(image, folder_.filePath(name));
        return folder_.filePath(name);
    }

    QTemporaryDir folder_;
};

TEST_F(ImageFile, TheExtensionDecidesTheFormat) {
    const std::tuple<const char*, const char*, int> cases[]{
        {"a.png", "png", 0}, {"a.JPG", "jpeg", 255}, {"a.b.gif", "gif", 255}};
    for (const auto& [name, format, lowerGreen] : cases) {
        QImageReader reader(save(name));
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), format);
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), QSize(33, 64)) << name;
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
    for (int offset = 0; offset < file.size(); offset += word(offset + 4))
        types.push_back(word(offset));
    EXPECT_EQ(types, (std::vector{1, 81, 14}));

    const int record = word(4);
    const QByteArray bitmap = file.mid(record + word(record + 48), word(record + 52) + word(record + 60));
    const QImage image = QImage::fromData(QByteArray("BM\0\0\0\0\0\0\0\0\x36\0\0\0", 14) + bitmap);
    EXPECT_EQ(image.pixelColor(32, 0), Qt::red);
    EXPECT_EQ(image.pixelColor(0, 63), Qt::white);
}

TEST_F(ImageFile, AnUnknownKindOrFolderIsAnError) {
    EXPECT_THROW(save("a.txt"), Error);
    EXPECT_FALSE(QFile::exists(folder_.filePath("a.txt")));
    EXPECT_THROW(save("missing/a.png"), Error);
}

} // namespace
} // namespace nb::output
