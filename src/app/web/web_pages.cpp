/*
 * Turns page numbers, addresses and places into web addresses and hands them to the desktop's
 * opener. The fixed pages go through `pageAddress`, which both `hasPage` and `openPage` ask, so a
 * page counts as present just when it can be opened. Routes start from `mapHost`, which throws
 * where no map service is set. Hosts are read from the services at each call, so nothing is cached
 * here.
 */
#include "app/web/web_pages.h"

#include "lib/text/web_addresses.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::app::web {
namespace {

// Any page but the airport one falls to the product's site, so a page added to the enum needs its
// own case here.
Service serviceOf(Page page) {
    return page == Page::AirportInfo ? Service::AirportInfo : Service::ProductSite;
}

/// The map service's scheme and host, or an Error that says where to fill it in.
QString mapHost(const Context& context) {
    const Services& services = context.desktop.services;
    const QString host = services.address(Service::Maps);
    if (host.isEmpty())
        throw Error("No web map is set. " + services.howToSet(Service::Maps, "host"));
    return host;
}

void navigate(Context& context, const Value& page) {
    if (page.isText())
        return context.desktop.opener.openAddress(page.text().trimmed());
    if (!page.isNumber())
        throw Error("NavigateToWebpage takes an address or the number of a page.");
    // Compared as a double before the cast, since casting first would cut 1.5 down to page 1. A
    // number other than 1 or 2 opens nothing and raises no error.
    const double number = page.number();
    if (number == static_cast<int>(Page::AirportInfo) || number == static_cast<int>(Page::ProductSite))
        openPage(context, static_cast<Page>(static_cast<int>(number)));
}

void openDrivingRoute(Context& context, const QString& from, const QString& to, const Value& directions) {
    // Only a false flag leaves the directions out.
    const bool withDirections = !directions.isFlag() || directions.flag();
    // `mapHost` throws while the arguments are still being worked out, so without a map service
    // neither the browser nor the message below appears.
    context.desktop.opener.openAddress(lib::drivingRoute(mapHost(context), from, to, withDirections));
    context.prompts.messageBox("Route Ready!", "Map opened in your browser!\nFrom: " + from + "\nTo: " + to);
}

} // namespace

QString pageAddress(const Context& context, Page page) {
    const QString host = context.desktop.services.address(serviceOf(page));
    // A blank host must stay blank: with the slash added it would no longer be empty, and
    // `hasPage` and `openPage` would take "/" for an address.
    return host.isEmpty() ? host : host + "/";
}

bool hasPage(const Context& context, Page page) {
    return !pageAddress(context, page).isEmpty();
}

void openPage(Context& context, Page page) {
    const QString address = pageAddress(context, page);
    if (address.isEmpty())
        throw Error("This web page is not set. " +
                    context.desktop.services.howToSet(serviceOf(page), "host"));
    context.desktop.opener.openAddress(address);
}

// The routines keep a reference to the context, which must therefore outlive them.
void addWebRoutines(Context& context) {
    const auto routines = context.routines.category("Web pages");
    routines.add(
        "NavigateToWebpage(page)", [&context](const Value& page) { navigate(context, page); },
        "Opens a web address, or page 1 (airport information) or 2 (the product's site), in the browser.");
    routines.add("URLEncode(text)", lib::urlEncoded, "The text made safe for a web address.");
    routines.add(
        "ShowRouteInMILES(from, to)",
        [&context](const QString& from, const QString& to) {
            context.desktop.opener.openAddress(lib::routeInMiles(mapHost(context), from, to));
        },
        "Opens the driving route between two places, in miles, in the browser.");
    routines.add(
        "OpenDrivingRouteInBrowser(from, to, directions)",
        [&context](const QString& from, const QString& to, const Value& directions) {
            openDrivingRoute(context, from, to, directions);
        },
        "Opens the driving route between two places in the browser, with directions unless told not to.");
}

} // namespace nb::app::web
