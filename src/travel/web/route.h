#pragma once

#include <QString>

namespace nb {
class Routines;
struct Desktop;
} // namespace nb

namespace nb::travel {

/// The web map's driving directions between two places, named or given as "latitude,longitude".
QString routeAddress(const QString& host, const QString& from, const QString& to);

/// `ShowRouteInMILES(from, to)`, which opens those directions in the browser.
void addRouteRoutine(Routines& routines, Desktop& desktop);

} // namespace nb::travel
