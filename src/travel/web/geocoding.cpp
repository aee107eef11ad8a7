/*
 * Turns a place name into coordinates by asking the geocoding service and reading the first hit of
 * its JSON reply. Both public lookups share one fetch and one parser, and keep the raw reply
 * before parsing it, so that it can be read again later. They differ in how they report failure:
 * one shows a dialog and may give 0 and 0, the other silently gives none.
 */
#include "travel/web/geocoding.h"

#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/version.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "travel/data/distance_tables.h"
#include "travel/web/road_distance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nb::travel {
namespace {

std::optional<double> degreesOf(const QJsonValue& value) {
    bool ok = false;
    // Takes a JSON number as well as a number written as text, so 40.7 and "40.7" read alike. A
    // missing field becomes an empty text, which fails to convert and gives none.
    const double degrees = value.isDouble() ? value.toDouble() : value.toString().toDouble(&ok);
    return value.isDouble() || ok ? std::optional(degrees) : std::nullopt;
}

/// The reply's text, or none when the service could not be reached.
std::optional<QByteArray> fetch(Desktop& desktop, const QString& place, Milliseconds timeout) {
    const QString host = desktop.services.address(Service::Geocoding);
    // This check stands outside the try block, so a missing host reaches the caller as an error,
    // while a failed request only gives none.
    if (host.isEmpty())
        throw Error("The geocoding service has no host. " +
                    desktop.services.howToSet(Service::Geocoding, "host"));
    try {
        const std::optional<HttpReply> reply = desktop.http.getInTime(
            {.address = host + "/search?q=" + queryValue(place) + "&format=json&limit=1",
             .userAgent = "Numbrava/" + version(),
             .timeout = timeout.count() > 0 ? timeout : travelTimeout});
        if (!reply || !reply->ok())
            return std::nullopt;
        return reply->body;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<lib::Place> parseCoordinates(const QByteArray& reply) {
    // A reply that is not JSON, or not an array with an entry, gives an undefined value here. Both
    // fields then read as none.
    const QJsonValue first = QJsonDocument::fromJson(reply)[0];
    const std::optional<double> latitude = degreesOf(first["lat"]);
    const std::optional<double> longitude = degreesOf(first["lon"]);
    if (!latitude || !longitude)
        return std::nullopt;
    return lib::Place{*latitude, *longitude};
}

std::optional<lib::Place> locatePlace(Context& context, const QString& place, Milliseconds timeout) {
    const std::optional<QByteArray> reply = fetch(context.desktop, place, timeout);
    if (!reply) {
        dialogs::showError(context, "No Server Connection... unable to get coordinates", "No Internet");
        return std::nullopt;
    }
    keepLastReply(context.store, QString::fromUtf8(*reply));
    // An empty reply gives 0 and 0 without a message, unlike a reply with text but no coordinates.
    if (reply->trimmed().isEmpty())
        return lib::Place{};
    const std::optional<lib::Place> found = parseCoordinates(*reply);
    if (!found)
        dialogs::showError(context, "No Coordinates Returned, Enter Manually.", "No Data Returned");
    return found.value_or(lib::Place{});
}

std::optional<lib::Place> findPlace(Context& context, const QString& place, Milliseconds timeout) {
    const std::optional<QByteArray> reply = fetch(context.desktop, place, timeout);
    if (!reply)
        return std::nullopt;
    keepLastReply(context.store, QString::fromUtf8(*reply));
    const std::optional<lib::Place> found = parseCoordinates(*reply);
    // Here 0 and 0 counts as not found, so a caller never takes it for a real place.
    if (!found || (found->latitude == 0 && found->longitude == 0))
        return std::nullopt;
    return found;
}

} // namespace nb::travel
