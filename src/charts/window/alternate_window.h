#pragma once

#include "charts/chart_request.h"
#include "charts/data/chart_copy.h"
#include "charts/window/chart_view.h"
#include "platform/ui/controls.h"

#include <vector>

namespace nb::charts {

/// A quick chart of some fields of a table, whose only choice is the type.
class AlternateWindow : public Window {
public:
    AlternateWindow(Context& context, Table& table, const AlternateChartRequest& request);

private:
    void listTypes(int firstPosition);
    void changeType();
    void draw();

    ChartCopy copy_;
    std::vector<SeriesRequest> series_;
    std::vector<int> typeNumbers_;

    DropDown types_{*this, "Combo1"};
    ChartView view_{*this};
};

} // namespace nb::charts
