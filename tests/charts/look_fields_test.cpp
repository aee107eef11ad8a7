/*
 * Changes one look field at a time and checks that the new value reads back and alters the
 * rendered picture. The base look switches on features that other fields need in order to show.
 */
#include "charts/look/look_fields.h"

#include "platform/chart/drawing.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace nb::charts {
namespace {

Value otherThan(const Value& value, const QString& name) {
    if (value.isFlag())
        return !value.flag();
    if (value.isText())
        return "DejaVu Serif";
    // ColorScheme holds a number and not a colour, so despite its name it falls through to the
    // last line and goes up by 1.
    if (name.contains("Color") && name != "ColorScheme")
        return 0x2010c0;
    if (name.endsWith("Alpha") || name == "Opacity")
        return 30;
    return name == "GradientPosition" ? 0.8 : value.number() + 1;
}

TEST(LookFields, EachOneIsReadBackAndChangesThePicture) {
    chart::Data data{{}, {"May", "June"}, {"May", "June"}};
    for (int series = 0; series < chart::seriesColorCount; ++series)
        data.series.push_back({"Sold", {series * 2.0, series * 1.0}});
    const auto picture = [&](const chart::Look& look) {
        const chart::Drawing drawing(data, look, {420, 300});
        QImage image = drawing.toImage();
        QPainter painter(&image);
        drawing.paint(painter, chart::Item{9, 0});
        // The painter is still active on `image` here, so a deep copy is returned.
        return image.copy();
    };

    chart::Look usual{
        .type = chart::Type::Bars, .scheme = chart::ColorScheme::Custom, .brush = chart::Brush::Gradient};
    usual.background.second = Qt::cyan;
    usual.showsValues = true;
    // The colour of an absent text would leave the picture unchanged, so texts are filled in and
    // their backgrounds given some opacity.
    for (const LookField& field : lookFields()) {
        if (field.name.endsWith("Text"))
            field.write(usual, "Title");
        if (field.name.endsWith("BackAlpha"))
            field.write(usual, 200);
    }

    for (const LookField& field : lookFields()) {
        chart::Look look = usual;
        // These two fields need a points chart and a pie to show, so the type is switched before
        // the first picture is taken.
        if (field.name == "PointShape" || field.name == "ShowsPercentages")
            look.type = field.name == "PointShape" ? chart::Type::Points : chart::Type::Pie;
        const QImage before = picture(look);
        const Value value = otherThan(field.read(look), field.name);
        field.write(look, value);
        EXPECT_TRUE(field.read(look) == value) << qPrintable(field.name);
        EXPECT_TRUE(picture(look) != before) << qPrintable(field.name);
    }
}

} // namespace
} // namespace nb::charts
