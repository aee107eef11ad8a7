/*
 * Asks the distance-matrix service for the road distance between two places and reads the miles
 * from the reply's display text. The raw reply is kept before its status is checked, so an error
 * reply can be read afterwards too. Timeouts, failed requests and unreadable replies end alike, as
 * no distance.
 */
#include "travel/web/road_distance.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "travel/data/distance_tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace nb::travel {
namespace {

constexpr double feetPerMile = 5280;

} // namespace

QString queryValue(const QString& text) {
    // Blanks and commas are spared by the encoding, and the blanks then become "+". A "+" in the
    // text is already "%2B" by that time, so the two cannot be confused. "Austin, TX" gives
    // "Austin,+TX".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ", ")).replace(' ', '+');
}

std::optional<double> parseRoadMiles(const QByteArray& reply) {
    // A missing step on this path gives an undefined value, whose empty text does not match below.
    const QJsonValue distance = QJsonDocument::fromJson(reply)["rows"][0]["elements"][0]["distance"]["text"];
    static const QRegularExpression figure(R"(^\s*([0-9][0-9,]*(?:\.[0-9]+)?)\s*(mi|ft)\s*$)");
    const QRegularExpressionMatch match = figure.match(distance.toString());
    if (!match.hasMatch())
        return std::nullopt;
    // The thousands commas must go before the conversion: "1,234 mi" gives 1234, and "528 ft"
    // gives 528 / 5280 = 0.1. Text in another unit, such as "5 km", gives none.
    const double number = match.captured(1).remove(',').toDouble();
    return match.captured(2) == "ft" ? number / feetPerMile : number;
}

std::optional<double> fetchRoadMiles(Desktop& desktop, Store& store, const QString& origin,
                                     const QString& destination, Milliseconds timeout) {
    const Services& services = desktop.services;
    const QString key = services.key(Service::RoadDistance);
    const QString host = services.address(Service::RoadDistance);
    if (key.isEmpty() || host.isEmpty())
        return std::nullopt;
    // Imperial units are asked for because parseRoadMiles() accepts only "mi" and "ft".
    const QString address = host + "/maps/api/distancematrix/json?origins=" + queryValue(origin) +
                            "&destinations=" + queryValue(destination) +
                            "&units=imperial&key=" + queryValue(key);
    try {
        const std::optional<HttpReply> reply = desktop.http.getInTime(
            {.address = address, .timeout = timeout.count() > 0 ? timeout : travelTimeout});
        if (!reply)
            return std::nullopt;
        keepLastReply(store, services.masked(Service::RoadDistance, QString::fromUtf8(reply->body)));
        if (!reply->ok())
            return std::nullopt;
        return parseRoadMiles(reply->body);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace nb::travel
