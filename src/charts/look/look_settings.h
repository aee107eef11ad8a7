#pragma once

#include "platform/chart/look.h"
#include "platform/tables/setting.h"

namespace nb {
class Store;
}

/// What one chart window hands on to the next.
namespace nb::charts {

namespace settings {
inline const Setting<int> left{"nplotleft"};
inline const Setting<int> top{"nplottop"};
inline const Setting<int> width{"nplotwidth"};
inline const Setting<int> height{"nplotht"};
inline const Setting<int> depthPosition{"nplotdepth", 12, 0, 44};
inline const Setting<int> transparency{"nplottran1", 0, 0, 99};
inline const Setting<int> barShapePosition{"nplotshape", 1, 1, 3};
inline const Setting<int> rotation{"naxisrotat", 0, -360, 360};
/// The most rows whose labels are drawn along the axis.
inline const Setting<int> labelLimit{"nplotxlim", 30};
} // namespace settings

/// Makes all these settings known, with those of the look.
void declareChartSettings(Store& store);

/// The look that the last chart window left.
chart::Look storedLook(Store& store);

/// Keeps the look of a chart with that many series for the next one.
void storeLook(Store& store, chart::Look look, int seriesCount);

} // namespace nb::charts
