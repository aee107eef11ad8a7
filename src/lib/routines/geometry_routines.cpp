/*
 * Registers script routines for angles, distances and Bézier curves, and fits script values to the
 * math functions behind them. A result of several numbers goes back through a named script array:
 * cvx for an angle, aDensePoints for a sampled curve. DoBezier fills aDensePoints and GetBezier
 * reads it by name, so DoBezier has to run first. The callbacks that use these arrays keep a
 * reference to the interpreter, which has to outlive them.
 */
#include "lib/math/curves.h"
#include "lib/math/geography.h"
#include "lib/math/trigonometry.h"
#include "lib/routines/routine_groups.h"
#include "platform/core/array.h"
#include "platform/script/interpreter.h"

#include <algorithm>

namespace nb::lib {
namespace {

constexpr auto anglePartsName = "cvx";
constexpr auto curvePointsName = "aDensePoints";

double angleOf(const QString& dms, bool inRadians) {
    const double degrees = dmsToDegrees(dms);
    return inRadians ? toRadians(degrees) : degrees;
}

void publishAngle(Interpreter& interpreter, const AngleParts& angle) {
    // The hemisphere travels as a position, not a letter: 1 for south or west, 2 for north or
    // east. The same number serves both axes, so a script has to remember which one it asked for.
    const int hemispherePosition = angle.southOrWest ? 1 : 2;
    const Value parts[] = {angle.degrees, angle.minutes, angle.seconds, hemispherePosition};
    std::ranges::copy(parts, interpreter.dimension(anglePartsName, std::size(parts))->elements().begin());
}

// Turns a function of two places into one of four plain numbers, as a script passes them. The
// lambda copies the function pointer, so it stays valid after this call returns.
auto betweenPlaces(double (*distance)(Place, Place)) {
    return [distance](double latitude1, double longitude1, double latitude2, double longitude2) {
        return distance({latitude1, longitude1}, {latitude2, longitude2});
    };
}

void publishCurve(Interpreter& interpreter, const std::vector<CurvePoint>& points) {
    // One row for each point, with x in column 1 and y in column 2. The loop writes x and y in
    // turn, which fills the array row by row; curveHeight reads the same layout.
    const ArrayRef rows = interpreter.dimension(curvePointsName, static_cast<int>(points.size()), 2);
    auto element = rows->elements().begin();
    for (const CurvePoint& point : points) {
        *element++ = point.x;
        *element++ = point.y;
    }
}

// Walks the segments between neighbouring rows and returns the first height that interpolate
// finds. Where a curve doubles back over the same x, the earliest segment therefore wins. Row 1 is
// read before the loop, so the array needs at least one row; with just one there is no segment and
// the result is empty.
std::optional<double> curveHeight(Array& rows, double x) {
    const auto pointAt = [&rows](int row) {
        return CurvePoint{rows.at(row, 1).number(), rows.at(row, 2).number()};
    };
    CurvePoint from = pointAt(1);
    for (int row = 2; row <= rows.rows(); ++row) {
        const CurvePoint to = pointAt(row);
        if (const std::optional<double> y = interpolate(from, to, x))
            return y;
        from = to;
    }
    return std::nullopt;
}

} // namespace

void addGeometryRoutines(Interpreter& interpreter) {
    const auto geometry = interpreter.routines().category("Geometry");
    geometry.add("DMStodecimal(text, radians)", angleOf, "Decimal degrees, or radians, from \"40.26.46N\".");
    geometry.add(
        "DecDegtodms(degrees, latitude)",
        [&interpreter](double degrees, bool isLatitude) {
            const Coordinate coordinate = isLatitude ? Coordinate::Latitude : Coordinate::Longitude;
            publishAngle(interpreter, degreesToDms(degrees, coordinate));
        },
        "Puts degrees, minutes, seconds and the hemisphere into the array cvx.");
    geometry.add("LLDIST(lat1, lon1, lat2, lon2)", betweenPlaces(greatCircleMiles),
                 "The great-circle distance between two places in statute miles.");
    geometry.add("LLDISTKM(lat1, lon1, lat2, lon2)", betweenPlaces(greatCircleKilometres),
                 "The great-circle distance between two places in kilometers.");
    geometry.add(
        "DoBezier(x1, y1, x2, y2, x3, y3, x4, y4)",
        [&interpreter](double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
            publishCurve(interpreter, sampleBezier({{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}}));
            return QString(curvePointsName);
        },
        "Samples a cubic Bézier curve into the array aDensePoints, and gives that name.");
    geometry.add(
        "GetBezier(x)",
        [&interpreter](double x) { return curveHeight(*interpreter.get(curvePointsName).array(), x); },
        "y at x on the curve of the last DoBezier; null outside it.");
}

} // namespace nb::lib
