/*
 * Builds the address of a driving route in the web map and offers it to scripts as a routine that
 * opens it. Both places become segments of the path, so each is trimmed and encoded before they
 * are joined.
 */
#include "travel/web/route.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/routines.h"
#include "travel/web/road_distance.h"

namespace nb::travel {
namespace {

QString placeInPath(QString place) {
    place = place.trimmed();
    // Coordinates go as they are, without their blanks.
    if (place.contains(','))
        place.remove(' ');
    return queryValue(place).replace("/", "%2F");
}

} // namespace

QString routeAddress(const QString& host, const QString& from, const QString& to) {
    return host + "/maps/dir/" + placeInPath(from) + "/" + placeInPath(to) +
           "/?hl=en&gl=us&ptm&entry=ttu&dirflg=d";
}

void addRouteRoutine(Routines& routines, Desktop& desktop) {
    // The routine holds a reference to the desktop, which must outlive it. The host is looked up
    // at each call, so a host set after registration is still found.
    routines.category("Travel").add(
        "ShowRouteInMILES(from, to)",
        [&desktop](const QString& from, const QString& to) {
            const QString host = desktop.services.address(Service::Maps);
            if (host.isEmpty())
                throw Error("The web map has no host. " + desktop.services.howToSet(Service::Maps, "host"));
            desktop.opener.openAddress(routeAddress(host, from, to));
        },
        "Opens the driving route between two places in the web map.");
}

} // namespace nb::travel
