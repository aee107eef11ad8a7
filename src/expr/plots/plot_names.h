/*
 * Holds the names by which the two windows are opened, published and found.
 */
#pragma once

#include <QString>

namespace nb::expr::names {

inline const QString listModule = "plotfunctions4";
inline const QString listWindow = "oPlotFrm";
inline const QString plotModule = "customformgdi3";
inline const QString plotWindow = "oPlotFrmx";

} // namespace nb::expr::names
