#pragma once

#include <QString>

namespace nb {
struct Context;
}

/// The web pages that the program opens in the desktop's browser.
namespace nb::app::web {

/// The fixed pages, numbered as `NavigateToWebpage` takes them.
enum class Page { AirportInfo = 1, ProductSite = 2 };

/// The page's address, such as "https://example.org/"; empty while its host is left blank.
QString pageAddress(const Context& context, Page page);
bool hasPage(const Context& context, Page page);
/// Hands the page to the browser. A blank host is an Error that says where to fill it in.
void openPage(Context& context, Page page);

/// `NavigateToWebpage`, `URLEncode`, `ShowRouteInMILES` and `OpenDrivingRouteInBrowser`.
void addWebRoutines(Context& context);

} // namespace nb::app::web
