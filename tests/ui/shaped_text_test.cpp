#include "platform/ui/internal/whole_numbers.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace nb::theme {
namespace {

// Access keys (shown, doubled, last), ligatures and kerning, figures, signs and accents, spaces,
// and texts that are left to Qt (lines, tabs, a space at the end, nothing), in the theme's fonts, in
// rooms that hold them and rooms that cut them.
const QString texts[] = {"Copy",
                         "&Copy",
                         "Clr &All",
                         "a&&b",
                         "x&",
                         "&",
                         "1",
                         "+",
                         "Decimal Format:",
                         "AV To ffi",
                         "√ X² π ± ÷",
                         "Ünïcödé ŁŒ",
                         "0000000000000000",
                         " a  b",
                         "two\nlines",
                         "tab\tstop",
                         "end ",
                         ""};
const int alignments[] = {Qt::AlignCenter | Qt::TextShowMnemonic,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          Qt::AlignRight | Qt::AlignBottom,
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextHideMnemonic,
                          Qt::AlignCenter | Qt::TextDontClip | Qt::TextShowMnemonic,
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap};
const QRect rooms[] = {{3, 2, 90, 26}, {1, 1, 12, 9}, {0, 0, 2000, 2000}};

std::vector<QFont> fonts() {
    return {font(), font(smallPoints), figureFont(), figureFont(displayPoints)};
}

/// A widget that paints one text, with Qt's painter or with the shaped text.
class Sample : public QWidget {
public:
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::darkBlue);
        paint(painter);
    }
};

QImage painted(Sample& sample, int scale) {
    QImage image(sample.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    sample.render(&image);
    return image;
}

TEST(ShapedText, MeasuresAsQtDoes) {
    QWidget widget;
    for (const QFont& font : fonts()) {
        widget.setFont(font);
        for (const QString& text : texts) {
            for (const int flags : alignments) {
                SCOPED_TRACE((font.family() + " " + text + " " + QString::number(flags)).toStdString());
                EXPECT_EQ(textSize(widget, flags, text), widget.fontMetrics().size(flags, text));
                for (const QRect& room : rooms)
                    EXPECT_EQ(textBounds(widget, room, flags, text),
                              widget.fontMetrics().boundingRect(room, flags, text));
            }
        }
    }
}

// Widths, texts fitted to a room and rooms for figures, taken from what was measured before, against
// Qt's own measures of the same, in rooms that hold the text and rooms that cut it.
TEST(ShapedText, FitsAndMeasuresFiguresAsQtDoes) {
    QWidget widget;
    QStringList all(std::begin(texts), std::end(texts));
    all << "-1,234,567.25"
        << "12/31/2024"
        << "1.5E+20"
        << "Mem Cell"
        << "end\u2028next";
    for (const QFont& font : fonts()) {
        widget.setFont(font);
        const QFontMetrics metrics = widget.fontMetrics();
        for (const QString& text : all) {
            SCOPED_TRACE((font.family() + " " + text).toStdString());
            // Twice: the second is measured from the first.
            for (int again = 0; again < 2; ++again) {
                EXPECT_EQ(textWidth(widget, text), metrics.horizontalAdvance(text));
                EXPECT_EQ(widestFiguresWidth(widget, text), widestFiguresWidth(metrics, text));
                for (const int room : {-3, 0, 6, 25, 60, 500})
                    EXPECT_EQ(fittedText(widget, text, room), fittedText(metrics, text, room)) << room;
            }
        }
    }
}

TEST(ShapedText, DrawsAsQtDoesAtBothScales) {
    Sample sample;
    sample.resize(100, 30);
    for (const QFont& font : fonts()) {
        sample.setFont(font);
        for (const QString& text : texts) {
            for (const int flags : alignments) {
                for (const QRect& room : rooms) {
                    for (const int scale : {1, 2}) {
                        SCOPED_TRACE((font.family() + " " + text + " " + QString::number(flags) + " at " +
                                      QString::number(scale))
                                         .toStdString());
                        sample.paint = [&](QPainter& painter) { painter.drawText(room, flags, text); };
                        const QImage byQt = painted(sample, scale);
                        sample.paint = [&](QPainter& painter) { drawText(painter, room, flags, text); };
                        // Twice: the second draws from what the first laid out.
                        EXPECT_EQ(painted(sample, scale), byQt);
                        EXPECT_EQ(painted(sample, scale), byQt);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace nb::theme
