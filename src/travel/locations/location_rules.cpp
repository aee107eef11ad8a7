/*
 * Holds the rules for how a location's name, coordinates and identifier are written. They work on
 * their arguments alone; newIdentifier learns which identifiers are taken by asking the caller's
 * inUse function.
 */
#include "travel/locations/location_rules.h"

#include "lib/text/identifiers.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"

namespace nb::travel {
namespace {

constexpr int coordinateRoom = 10;
constexpr int coordinateDecimals = 6;
constexpr int longestRegion = 50;
constexpr int lastNumbered = 99;

} // namespace

QString capitalisedName(const QString& typed) {
    const qsizetype comma = typed.indexOf(',');
    if (comma < 0)
        return properCase(typed);
    // "new york, ny" splits after the comma into "new york," and " ny", giving "New York, NY". At
    // most 50 characters after the comma are kept.
    return properCase(typed.left(comma + 1)) + typed.mid(comma + 1, longestRegion).toUpper();
}

QString coordinatesText(lib::Place place) {
    return fixedText(place.latitude, coordinateDecimals, coordinateRoom).trimmed() + "," +
           fixedText(place.longitude, coordinateDecimals, coordinateRoom).trimmed();
}

QString placeText(const QString& name, lib::Place place) {
    // The comparison ignores case and outer spaces, so " home " also yields coordinates.
    return name.trimmed().toUpper() == "HOME" ? coordinatesText(place) : name.trimmed();
}

QString newIdentifier(const QString& name, const std::function<bool(const QString&)>& inUse) {
    for (const QString& proposal : lib::threeLetterIds(name.trimmed())) {
        // A short name is proposed as it was written ("Zed"), but identifiers are upper case.
        if (!inUse(proposal.toUpper()))
            return proposal.toUpper();
    }
    if (!inUse("XXX"))
        return "XXX";
    // Tries X01 to X99. If those are taken too, the result is "XXX" although it is in use, so
    // callers cannot count on a unique identifier.
    for (int number = 1; number <= lastNumbered; ++number) {
        const QString numbered = QString("X%1").arg(number, 2, 10, QChar('0'));
        if (!inUse(numbered))
            return numbered;
    }
    return "XXX";
}

} // namespace nb::travel
