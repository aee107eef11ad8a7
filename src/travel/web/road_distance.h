#pragma once

#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nb {
struct Desktop;
class Store;
} // namespace nb

namespace nb::travel {

/// How long a web client of the distance windows waits before it counts the request as failed.
constexpr Milliseconds travelTimeout{15000};

/// A value of a query: percent-encoded, with blanks as "+" and commas as they are.
QString queryValue(const QString& text);

/// The road distance in statute miles that a distance-matrix reply gives for its first route, or none.
/// A distance in feet is turned into miles.
std::optional<double> parseRoadMiles(const QByteArray& reply);

/// Asks the road-distance service for the miles between two places, and keeps the reply in
/// `LLResponse`. Without a host or key nothing is sent; every failure gives none. A timeout of 0 is
/// `travelTimeout`.
std::optional<double> fetchRoadMiles(Desktop& desktop, Store& store, const QString& origin,
                                     const QString& destination, Milliseconds timeout = {});

} // namespace nb::travel
