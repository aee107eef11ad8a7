#pragma once

#include "charts/chart_request.h"

#include <QStringList>

namespace nb::charts {

/// The label of each record of the table. There are none, so that the shapes show their plain values,
/// when the request has no expression or one that cannot be evaluated.
QStringList shapeLabelsOf(Context& context, Table& table, const ChartRequest& request);

} // namespace nb::charts
