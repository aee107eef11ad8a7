/*
 * Carries a chart's look from one window to the next through the store. A single list pairs each
 * store key with a look field; declaring, reading and writing all walk that list, so a new pair is
 * handled by all three. The rotation of the axis labels has its own integer setting and is copied
 * separately.
 */
#include "charts/look/look_settings.h"

#include "charts/look/look_fields.h"
#include "platform/tables/store.h"

#include <array>
#include <vector>

namespace nb::charts {
namespace {

/// A setting that keeps a field of the look, and starts as the renderer's default.
struct LookSetting {
    // The default is read from a freshly made look through `field`, so `field` must stay declared
    // before `setting`: members are initialised in the order of their declaration.
    LookSetting(const char* key, const char* fieldName)
        : field(lookField(fieldName)), setting(key, field.read({}).number()) {}

    const LookField& field;
    Setting<double> setting;
};

const std::vector<LookSetting>& lookSettings() {
    static const std::vector<LookSetting> all{
        {"nplotc", "BackgroundColor1"},
        {"nplotc2", "BackgroundColor2"},
        {"nplottrans", "BackgroundAlpha"},
        {"nplotgrad", "BackgroundBlend"},
        {"nplotstyle", "ColorScheme"},
        {"nplotbrush", "Brush"},
        {"nplotgradp", "GradientPosition"},
        {"nplotgradd", "GradientDirection"},
        {"nplotgradt", "GradientFalloff"},
        {"nplottfc", "TitleForeColor"},
        {"nplotxaxis", "XCaptionForeColor"},
        {"nplotyaxis", "YCaptionForeColor"},
        {"xforecolor", "AxisLabelsForeColor"},
        {"nplotaxisc", "AxisColor"},
        {"nplotzaxis", "ZeroLineColor"},
        {"nplotshpc", "ShapeLabelsForeColor"},
        {"nplotshpbc", "ShapeLabelsBackColor"},
        {"nplotshpba", "ShapeLabelsBackAlpha"},
        // Both keep the first series' colour; on reading, the later one holds.
        {"nplotgc", "SeriesColor1"},
        {"nplotlc1", "SeriesColor1"},
        {"nplotlc2", "SeriesColor2"},
        {"nplotlc3", "SeriesColor3"},
        {"nplotlc4", "SeriesColor4"},
    };
    return all;
}

/// What is stored for the second to the fourth series when a chart does not have them.
constexpr std::array absentSeriesColors{QColor(255, 0, 0), QColor(0, 255, 0), QColor(100, 255, 100)};

// An index counted from 0, unlike the names of the series colours.
constexpr int fifthSeries = 4;
constexpr QColor fifthSeriesColor{250, 0, 250};

} // namespace

void declareChartSettings(Store& store) {
    using namespace settings;
    store.declare(left, top, width, height, depthPosition, transparency, barShapePosition, rotation,
                  labelLimit);
    for (const LookSetting& kept : lookSettings())
        store.declare(kept.setting);
}

chart::Look storedLook(Store& store) {
    // Parts of the look that no setting keeps stay at the renderer's defaults.
    chart::Look look;
    for (const auto& [field, setting] : lookSettings())
        field.write(look, store.get(setting));
    look.seriesColors[fifthSeries] = fifthSeriesColor;
    look.axisLabels.rotation = store.get(settings::rotation);
    return look;
}

void storeLook(Store& store, chart::Look look, int seriesCount) {
    // `series` counts from 0, so the first absent series has the index `seriesCount`. With two
    // series, the third gets the second absent colour and the fourth gets the third; with four or
    // more, nothing is replaced. Only this function's own copy of the look changes.
    for (int series = seriesCount; series <= std::ssize(absentSeriesColors); ++series)
        look.seriesColors[series] = absentSeriesColors[series - 1];
    for (const auto& [field, setting] : lookSettings())
        store.set(setting, field.read(look).number());
    store.set(settings::rotation, look.axisLabels.rotation);
}

} // namespace nb::charts
