/*
 * Converts a latitude and a longitude between degree, minute and second boxes and signed decimal
 * boxes, in whichever direction the user asks. The boxes themselves hold the state: each
 * conversion reads one set and writes the other, and the arithmetic is left to the geography
 * library. Both axes are handled independently, so an axis left blank does not hold up or
 * overwrite the other. A point handed in from outside goes into the decimal boxes first and then
 * takes the same path as the key.
 */
#include "travel/distance/degree_converter.h"

#include "lib/math/geography.h"

namespace nb::travel {
namespace {

constexpr int twoDigits = 2;
constexpr int threeDigits = 3;
constexpr int decimalDigits = 9;
constexpr auto decimalMask = "9999.999";

// Joins the boxes into the one text that the library parses: 33, 56, 33 and "N" give "33.56.33N".
// An empty box still leaves its dot, so the parts keep their places.
QString dmsText(const TextBox& degrees, const TextBox& minutes, const TextBox& seconds,
                const DropDown& side) {
    return degrees.text() + "." + minutes.text() + "." + seconds.text() + side.text();
}

// Zero counts as an empty box, in line with the decimal boxes showing zero as blank.
bool isSet(const NumberBox& box) {
    return box.number() != 0;
}

} // namespace

DegreeConverter::DegreeConverter(Window& window)
    : latitudeDegrees(window, "Latdeg"),
      latitudeMinutes(window, "Latmin"),
      latitudeSeconds(window, "LatSec"),
      latitudeSide_(window, "LatDir", {"S", "N"}),
      longitudeDegrees(window, "LongDeg"),
      longitudeMinutes(window, "LongMin"),
      longitudeSeconds(window, "LongSec"),
      longitudeSide_(window, "LongDir", {"W", "E"}),
      latitude(window, "Latdec", decimalMask),
      longitude(window, "Longdec", decimalMask),
      toDecimalKey(window, "Command16", "\u2192", "Click to convert deg.mm.ss value to decimal deg"),
      toDegreesKey(window, "Command19", "\u2190", "Click to convert decimal degrees to deg.mm.ss value"),
      firstPointKey(window, "Command17", "Point 1 <<"),
      secondPointKey(window, "Command18", "Point 2 <<") {
    // The longitude's degrees are set up apart from these because they need three digits.
    for (TextBox* box :
         {&latitudeDegrees, &latitudeMinutes, &latitudeSeconds, &longitudeMinutes, &longitudeSeconds}) {
        box->setMaxLength(twoDigits);
        box->setPattern("[0-9]*");
        box->setWidthInDigits(twoDigits + 1);
    }
    longitudeDegrees.setMaxLength(threeDigits);
    longitudeDegrees.setPattern("[0-9]*");
    longitudeDegrees.setWidthInDigits(threeDigits + 1);
    latitude.setRange(-90, 90);
    longitude.setRange(-180, 180);
    for (NumberBox* box : {&latitude, &longitude}) {
        box->setBlankWhenZero();
        box->setNumber(0);
        box->setWidthInDigits(decimalDigits);
        // Three decimals are shown; the typed value is converted.
        box->keepTypedDecimals();
    }
    toDecimalKey.setCompact();
    toDegreesKey.setCompact();
    latitude.setToolTip("Right-click to clear");
    longitude.setToolTip("Right-click to clear");
    latitude.onRightClick([this] {
        for (TextBox* box : {&latitudeDegrees, &latitudeMinutes, &latitudeSeconds})
            box->setText({});
        latitude.setNumber(0);
    });
    longitude.onRightClick([this] {
        for (TextBox* box : {&longitudeDegrees, &longitudeMinutes, &longitudeSeconds})
            box->setText({});
        longitude.setNumber(0);
    });
    toDecimalKey.onClick([this] { toDecimal(); });
    toDegreesKey.onClick([this] { toDegrees(); });
}

// Values other than the expected rows fall back to a default: any latitude row but 1 gives "N",
// and any longitude row but 2 gives "W". Stored zeros therefore give N and W.
void DegreeConverter::setSides(int latitudeRow, int longitudeRow) {
    latitudeSide_.setIndex(latitudeRow == 1 ? 1 : 2);
    longitudeSide_.setIndex(longitudeRow == 2 ? 2 : 1);
}

void DegreeConverter::toDecimal() {
    // Only the degrees decide whether an axis is converted; when they are blank, its decimal box
    // keeps its value.
    if (!latitudeDegrees.text().trimmed().isEmpty())
        latitude.setNumber(
            lib::dmsToDegrees(dmsText(latitudeDegrees, latitudeMinutes, latitudeSeconds, latitudeSide_)));
    if (!longitudeDegrees.text().trimmed().isEmpty())
        longitude.setNumber(
            lib::dmsToDegrees(dmsText(longitudeDegrees, longitudeMinutes, longitudeSeconds, longitudeSide_)));
    firstPointKey.setEnabled(latitude.number() != 0);
    secondPointKey.setEnabled(longitude.number() != 0);
}

// The parameters hide the text boxes of the same names, so here these names mean numbers. The
// decimal boxes must be filled before toDegrees, which takes its input from them.
void DegreeConverter::takePoint(double latitudeDegrees, double longitudeDegrees) {
    latitude.setNumber(latitudeDegrees);
    longitude.setNumber(longitudeDegrees);
    toDegrees();
}

void DegreeConverter::toDegrees() {
    const struct {
        NumberBox& decimal;
        lib::Coordinate coordinate;
        DropDown& side;
        TextBox &degrees, &minutes, &seconds;
    } angles[] = {
        {latitude, lib::Coordinate::Latitude, latitudeSide_, latitudeDegrees, latitudeMinutes,
         latitudeSeconds},
        {longitude, lib::Coordinate::Longitude, longitudeSide_, longitudeDegrees, longitudeMinutes,
         longitudeSeconds},
    };
    for (const auto& angle : angles) {
        if (!isSet(angle.decimal))
            continue;
        const lib::AngleParts parts = lib::degreesToDms(angle.decimal.number(), angle.coordinate);
        // Both lists put the negative hemisphere first, so one rule serves S/N and W/E alike.
        angle.side.setIndex(parts.southOrWest ? 1 : 2);
        angle.degrees.setText(parts.degrees);
        angle.minutes.setText(parts.minutes);
        angle.seconds.setText(parts.seconds);
    }
}

} // namespace nb::travel
