#pragma once

#include <QString>

/// The addresses of a web map's driving routes, built from place texts.
namespace nb::lib {

/// A text made safe for a query or a path: blanks become "+", and every character but ASCII
/// letters, digits and "-._~," is percent-encoded in UTF-8.
QString urlEncoded(const QString& text);

/// A place as a route's path takes it. Both ends' blanks go; a text with a comma, such as a
/// coordinate pair or "Boston, MA", loses its inner blanks too.
QString routePlace(const QString& place);

/// The route between two places, in miles, with driving directions. `host` is scheme and host.
QString routeInMiles(const QString& host, const QString& from, const QString& to);

/// The route between two places, asked for by query, in driving mode and imperial units.
QString drivingRoute(const QString& host, const QString& from, const QString& to, bool withDirections);

} // namespace nb::lib
