/*
 * Compares the icons that the theme's icon() gives with plain QIcon objects made from the same
 * resource, pixel for pixel. The drawings are listed from the resource folder at run time, so a
 * new SVG joins the test without an edit here. Both icons go through the same calls, first for
 * pixmaps and then through paintedAt, which makes Qt's result the reference in place of stored
 * pictures.
 */
#include "platform/ui/theme/theme.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace nb::theme {
namespace {

// Covers the path through QIcon::paint, which pixmap() alone would not show: one normal icon in an
// oblong room and one disabled icon in a square room. The rectangles are in logical units, so at
// scale 2 the image has 120 x 60 pixels while the painter still sees 60 x 30.
QImage paintedAt(const QIcon& icon, int scale) {
    QImage image(QSize(60, 30) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(2, 3, 22, 18));
    icon.paint(&painter, QRect(30, 2, 26, 26), Qt::AlignCenter, QIcon::Disabled);
    return image;
}

// Every shipped drawing, at the sizes and scales that keys and menus draw it and in each mode, against
// Qt's own icon of the same file; a name that is no drawing gives no icon, as Qt's own does.
TEST(Icons, DrawAsQtsOwnIconsOfTheSameFiles) {
    const QStringList drawings = QDir(":/icons").entryList({"*.svg"});
    // With no drawings the loop below would compare nothing and still pass.
    ASSERT_FALSE(drawings.isEmpty());
    for (const QString& name : drawings) {
        const QString resource = ":/icons/" + name;
        const QIcon ours = icon(resource);
        const QIcon qts(resource);
        for (const int side : {12, 16, 20, 32}) {
            for (const double scale : {1.0, 1.5, 2.0}) {
                for (const QIcon::Mode mode :
                     {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    SCOPED_TRACE(QString("%1 at %2 x %3, mode %4")
                                     .arg(name)
                                     .arg(side)
                                     .arg(scale)
                                     .arg(mode)
                                     .toStdString());
                    const QPixmap drawn = ours.pixmap(QSize(side, side), scale, mode);
                    const QPixmap expected = qts.pixmap(QSize(side, side), scale, mode);
                    EXPECT_EQ(drawn.devicePixelRatio(), expected.devicePixelRatio());
                    EXPECT_EQ(drawn.toImage(), expected.toImage());
                }
            }
        }
        // The room is deliberately not square, so the fitting of the drawing into it is compared
        // too.
        EXPECT_EQ(ours.actualSize(QSize(24, 20)), qts.actualSize(QSize(24, 20))) << name.toStdString();
        for (const int scale : {1, 2})
            EXPECT_EQ(paintedAt(ours, scale), paintedAt(qts, scale)) << name.toStdString();
    }
    EXPECT_TRUE(icon(":/icons/missing.svg").isNull());
    EXPECT_FALSE(icon(":/icons/" + drawings.front()).isNull());
}

} // namespace
} // namespace nb::theme
