/*
 * Describes the stored fields of a chart's look as two lists, one for parameter sets and one for
 * colour profiles, and converts values between a control and the chart. Small helpers build the
 * entries, each tying a table field and a control to a setting of the look. The lists are built
 * once and then shared by reference. fromLook and toLook are driven by the entry's unit and must
 * remain each other's counterpart: a change to one direction needs the same change in the other.
 */
#include "charts/look/look_columns.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace nb::charts {
namespace {

constexpr double leastFontSize = 4;
constexpr double greatestFontSize = 60;
constexpr double greatestTurn = 359;
constexpr double greatestAlpha = 255;
constexpr double greatestLimit = 200;
constexpr int tenths = 10;

LookColumn color(const QString& column, const QString& control, const QString& lookField) {
    return {column, control, lookField, ColumnKind::Color};
}

// The designated initializers skip the unit, the bounds and the step, which keep their defaults.
// They must follow the order in which LookColumn declares its members.
LookColumn flag(const QString& column, const QString& control, const QString& lookField,
                const QString& caption = {}) {
    return {.column = column,
            .control = control,
            .setting = lookField,
            .kind = ColumnKind::Flag,
            .caption = caption};
}

// The bounds and the step are only recorded in the entry; toLook does not clamp a value to them.
LookColumn number(const QString& column, const QString& control, const QString& lookField, double lowest,
                  double highest, Unit unit = Unit::Same, double step = 1) {
    return {column, control, lookField, ColumnKind::Number, unit, lowest, highest, step};
}

// The unit has no default here, because lists differ: most count their entries from 1 for a
// setting counted from 0, while the brush passes its value on unchanged.
LookColumn choice(const QString& column, const QString& control, const QString& lookField, Unit unit,
                  const QStringList& choices = {}) {
    return {.column = column,
            .control = control,
            .setting = lookField,
            .kind = ColumnKind::Choice,
            .unit = unit,
            .choices = choices};
}

LookColumn fontName(const QString& column, const QString& control, const QString& lookField) {
    return {column, control, lookField, ColumnKind::FontName};
}

LookColumn fontSize(const QString& column, const QString& control, const QString& lookField) {
    return number(column, control, lookField, leastFontSize, greatestFontSize);
}

// Turns are allowed in both directions, from -359 to 359.
LookColumn rotation(const QString& column, const QString& control, const QString& lookField) {
    return number(column, control, lookField, -greatestTurn, greatestTurn);
}

/// One element in the grid of the titles dialog: its controls and the fields they are kept in, each
/// in the order caption, font, size, fore colour, back colour, bold, fore alpha, back alpha, turn.
/// The side and shape legends have no caption.
struct Element {
    QString look; ///< The element's prefix among the look's settings.
    QStringList fields;
    QStringList controls;
};

// Appends the entries of one element and forms each setting's name from the prefix and a fixed
// ending: with the prefix "Title", field 3 of the list edits "TitleForeColor". Both string lists
// are read by position up to index 8, so they need nine strings each, with an empty one holding
// the place of a missing caption.
void addElement(std::vector<LookColumn>& columns, const Element& element) {
    const QStringList& f = element.fields;
    const QStringList& c = element.controls;
    const QString& look = element.look;
    const auto alpha = [](const QString& column, const QString& control, const QString& setting) {
        return number(column, control, setting, 0, greatestAlpha);
    };
    // Without a caption the element gives eight entries instead of nine, and the indices of the
    // others stay the same.
    if (!f[0].isEmpty())
        columns.push_back({f[0], c[0], look + "Text", ColumnKind::Text});
    columns.insert(columns.end(), {
                                      fontName(f[1], c[1], look + "FontName"),
                                      fontSize(f[2], c[2], look + "FontSize"),
                                      color(f[3], c[3], look + "ForeColor"),
                                      color(f[4], c[4], look + "BackColor"),
                                      flag(f[5], c[5], look + "Bold"),
                                      alpha(f[6], c[6], look + "ForeAlpha"),
                                      alpha(f[7], c[7], look + "BackAlpha"),
                                      rotation(f[8], c[8], look + "Rotation"),
                                  });
}

// The order is the meaning: a control's place less 1 becomes the setting, so the fourth entry
// stands for 3. Inserting an entry in the middle would change what stored numbers mean.
const QStringList legendPositions{
    "No Legend",
    "Vertical Top Left",
    "Vertical Bottom Left",
    "Vertical Top Right (default)",
    "Vertical Bottom Right",
    "Horizontal Top Left",
    "Horizontal Top Center",
    "Horizontal Top Right",
    "Horizontal Bottom Left",
    "Horizontal Bottom Center",
    "Horizontal Bottom Right",
};

// Four elements with a caption give 36 entries, two without give 16, and the eight single ones
// after them make 60.
std::vector<LookColumn> allParameterSetColumns() {
    std::vector<LookColumn> columns;
    // These strings are the names of table fields and controls, in the order that Element
    // describes. A misplaced string still compiles, but ties a control to the wrong setting.
    const Element elements[]{
        {"Title",
         {"cTitle", "cTFont", "cTFontsz", "cTforecol", "cTbackcol", "ctFontbld", "ctfortran", "ctbaktran",
          "ctrotate"},
         {"ChartTitle", "Titlefont", "titlefontsize", "titleforecolor", "titleBackColor", "TitlefontBold",
          "TitleForeTrans", "TitleBackTrans", "TitleRotation"}},
        {"Subtitle",
         {"cSubTitle", "csTFont", "csTFontsz", "csTforecol", "cstbackcol", "cstFontbld", "cstfortran",
          "cstbaktran", "cstrotate"},
         {"ChartSubTitle", "Subtitlefont", "subtitlefontsize", "SubtitleForeColor", "SubtitleBackColor",
          "SubtitleFontBold", "SubTitleForeTrans", "SubTitleBackTrans", "SubTitleRotation"}},
        {"XCaption",
         {"cHTitle", "chTFont", "chTFontsz", "chTforecol", "chTbackcol", "chtFontbld", "chtfortran",
          "chtbaktran", "chtrotate"},
         {"HorizTitle", "horiztitlefont", "horiztitlefontsize", "horiztitleForeColor", "horiztitleBackColor",
          "horiztitlefontBold", "HorizTitleForeTrans", "HorizTitleBackTrans", "HorizTitleRotation"}},
        {"YCaption",
         {"cVTitle", "cvTFont", "cvTFontsz", "cvTforecol", "cvTbackcol", "cvTFontbld", "cvTfortran",
          "cvTbaktran", "cvTrotate"},
         {"VertTitle", "verttitlefont", "verttitlefontsize", "VertTitleForeColor", "VertTitleBackColor",
          "verttitlefontBold", "VertTitleForeTrans", "VertTitleBackTrans", "VertTitleRotation"}},
        {"Legend",
         {"", "cslFont", "cSLFontsz", "cSLforecol", "cSLbackcol", "cSLFontbld", "cSLfortran", "cSLbaktran",
          "cSLrotate"},
         {"", "sidelegendfont", "sidelegendfontsize", "SideLegendForeColor", "SideLegendBackColor",
          "sidelegendfontBold", "SideLegnedTitleForeTrans", "SideLegnedTitleBackTrans",
          "SideLegendRotation"}},
        {"ShapeLabels",
         {"", "cxlFont", "cxlFontsz", "cxlforecol", "cxlbackcol", "cxlFontbld", "cxlfortran", "cxlbaktran",
          "cxlrotate"},
         {"", "ShapeLegendfont", "ShapeLegendFontSize", "ShapeLegendForeColor", "ShapeLegendBackColor",
          "ShapeLegendFontBold", "ShapeLegnedTitleForeTrans", "ShapeLegnedTitleBackTrans",
          "ShapeLegendRotation"}},
    };
    for (const Element& element : elements)
        addElement(columns, element);
    // These entries belong to no grid element. The last has no setting, since its limit is not
    // part of the chart's look.
    columns.insert(
        columns.end(),
        {
            choice("cslpos", "SideLegendPosition", "LegendPosition", Unit::Position, legendPositions),
            flag("Csldisplay", "SLDisplay", "LegendShown", "Display Side Legend"),
            flag("Cslhidnull", "SLHideNull", "LegendHidesEmpty", "Hide NULL items"),
            flag("cxlshowval", "ShowValuesOnShapes", "ShowsValues", "Show Values on Shapes"),
            flag("cxlpiepct", "PieShowPct", "ShowsPercentages", "Pie Chart Show %"),
            color("cxlmocolr", "ShapeMouseOverColor", "HoverColor"),
            flag("cxlscmovr", "ShowColorWhenMouseOver", "HighlightsHovered", "Show Color when Mouse Over"),
            number("xValLimit", "XAxisValuesDisplayLimit", {}, 0, greatestLimit),
        });
    return columns;
}

// The background blend is written out in full because the choice helper would give it the kind
// Choice instead of Options.
std::vector<LookColumn> allProfileColumns() {
    constexpr double percentStep = 5;
    constexpr double legendPercentStep = 2;
    // The order matters when a profile is applied: PrimGrdCol and V1LineCol both set SeriesColor1,
    // so the later V1LineCol decides the colour.
    return {
        color("cBackCol1", "Shape1", "BackgroundColor1"),
        color("cBackCol2", "Shape2", "BackgroundColor2"),
        flag("lblend", "BlendTo", {}, "Blend to"),
        {.column = "nblendopt",
         .control = "BlendOptions",
         .setting = "BackgroundBlend",
         .kind = ColumnKind::Options,
         .unit = Unit::Position,
         .choices = {"Left to Right", "Top to Bottom", "Top Left to Lower Right", "Top Right to Lower Left"}},
        number("blendtrans", "Spinner1", "BackgroundAlpha", 0, 100, Unit::Percent, percentStep),
        choice("ShapColOpt", "Combo1", "ColorScheme", Unit::Position),
        color("PrimGrdCol", "Shape3", "SeriesColor1"),
        choice("BrushType", "Combo2", "Brush", Unit::Same, {"Solid Color", "Gradient", "Monochrome"}),
        number("GradPos", "Spinner2", "GradientPosition", 0, tenths, Unit::Tenths),
        choice("GradDir", "Combo4", "GradientDirection", Unit::Position,
               {"Style 1", "Style 2", "Style 3", "Style 4"}),
        choice("GradType", "Combo3", "GradientFalloff", Unit::Position, {"Sigma Bell", "Triangular"}),
        color("SlTextCol", "Shape7", "ShapeLabelsForeColor"),
        color("SlBackCol", "Shape10", "ShapeLabelsBackColor"),
        number("SlBackTrns", "Spinner3", "ShapeLabelsBackAlpha", 0, 100, Unit::Percent, legendPercentStep),
        color("TitleCol", "Shape4", "TitleForeColor"),
        color("XtitleCol", "Shape5", "XCaptionForeColor"),
        color("YTitleCol", "Shape6", "YCaptionForeColor"),
        color("XYAxisCols", "Shape8", "AxisColor"),
        color("ZeroAxCol", "Shape9", "ZeroLineColor"),
        color("xLegendFc", "XAxisLegendForeColorSelect", "AxisLabelsForeColor"),
        fontSize("SXlgFntsiz", "xAxisValuesFontSize", "AxisLabelsFontSize"),
        rotation("xlegndrot", "xAxisLegend2Rotation", "AxisLabelsRotation"),
        flag("xlegndfb", "xAxisFontBold", "AxisLabelsBold", "Font Bold"),
        fontName("xLegndfnt", "xAxisLegend2FontName", "AxisLabelsFontName"),
        color("ScaleLegFc", "yAxisLegendForeColorSelect", "ScaleLabelsForeColor"),
        fontSize("Scalelegfz", "YAxisValuesFontSize", "ScaleLabelsFontSize"),
        fontName("Scalegfon", "ScaleLegendFontName", "ScaleLabelsFontName"),
        flag("Scalegfb", "ScaleLegendFontBold", "ScaleLabelsBold", "Font Bold"),
        rotation("Scalegdrot", "ScaleLegendRotation", "ScaleLabelsRotation"),
        color("V1LineCol", "Shape18", "SeriesColor1"),
        color("V2LineCol", "Shape19", "SeriesColor2"),
        color("V3LineCol", "Shape20", "SeriesColor3"),
        color("V4LineCol", "Shape21", "SeriesColor4"),
    };
}

} // namespace

// Reads the setting and converts it to what the control shows. An alpha of 64 becomes 75 percent,
// a position of 0 becomes 1, and a share of 0.3 becomes 3.
Value LookColumn::fromLook(const chart::Look& look) const {
    const Value value = lookField(setting).read(look);
    switch (unit) {
    case Unit::Same: return value;
    case Unit::Percent: return transparencyOfAlpha(clampedInt(value.number()));
    case Unit::Position: return value.number() + 1;
    // Rounding gives a whole number of tenths even when the binary fraction lies slightly beside
    // it.
    case Unit::Tenths: return std::round(value.number() * tenths);
    }
    return value;
}

// Reverses fromLook: position 1 is written as 0, and 3 tenths as 0.3. Percentages are coarser than
// alphas, so a round trip can shift the value: an alpha of 66 shows as 75 percent and is written
// back as 64.
void LookColumn::toLook(chart::Look& look, const Value& value) const {
    const LookField& field = lookField(setting);
    switch (unit) {
    case Unit::Same:
        // Only font names lose the blanks around them; captions and other unconverted values are
        // written as they come.
        return field.write(look, kind == ColumnKind::FontName ? Value(value.text().trimmed()) : value);
    case Unit::Percent: return field.write(look, alphaOfTransparency(value.number()));
    case Unit::Position: return field.write(look, value.number() - 1);
    case Unit::Tenths: return field.write(look, value.number() / tenths);
    }
}

FieldKind LookColumn::fieldKind() const {
    switch (kind) {
    case ColumnKind::Text:
    case ColumnKind::FontName: return FieldKind::Text;
    case ColumnKind::Flag: return FieldKind::Flag;
    // Colours and both kinds of list are stored as numbers, like plain numbers. A new ColumnKind
    // that holds text or a flag needs a case of its own above.
    default: return FieldKind::Number;
    }
}

// Built on the first call and kept for the rest of the run, so references to its entries may be
// held.
const std::vector<LookColumn>& parameterSetColumns() {
    static const std::vector<LookColumn> columns = allParameterSetColumns();
    return columns;
}

const std::vector<LookColumn>& profileColumns() {
    static const std::vector<LookColumn> columns = allProfileColumns();
    return columns;
}

// Ignores case, so "CTITLE" finds "cTitle". The result refers into the given list, which must
// therefore outlive it; the two shared lists do.
const LookColumn& columnNamed(const std::vector<LookColumn>& columns, const QString& column) {
    const auto found = std::ranges::find_if(columns, [&](const LookColumn& each) {
        return each.column.compare(column, Qt::CaseInsensitive) == 0;
    });
    if (found == columns.end())
        throw Error(QString("A stored look has no field '%1'.").arg(column), column);
    return *found;
}

// Clamps the alpha first, so the result cannot exceed 100. The cast cuts off the fraction before
// subtracting: 66 / 2.55 is 25.9, which counts as 25 and gives 75, as 64 does, while 67 gives 74.
int transparencyOfAlpha(int alpha) {
    constexpr double alphaPerPercent = 2.55;
    return 100 - static_cast<int>(std::clamp(alpha, 0, chart::opaque) / alphaPerPercent);
}

} // namespace nb::charts
