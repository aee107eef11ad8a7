#pragma once

#include <QString>

#include <optional>

namespace nb {
class Store;
class TableView;
} // namespace nb

namespace nb::pilotlog {

/// The figures of the statistics over the segments that the log shows. Minimums and averages
/// are empty where there is nothing to measure.
struct FlightStats {
    int segments = 0;
    int flightMinutes = 0;
    int deadheadMinutes = 0;
    int takeoffs = 0;
    int landings = 0;
    int dutyMinutes = 0;
    int trips = 0;
    int days = 0;
    int creditMinutes = 0;
    int mostSegmentsInADay = 0;
    std::optional<int> shortestSegment, longestSegment;
    int turns = 0;
    int turnMinutes = 0;
    std::optional<int> shortestTurn, longestTurn;
    std::optional<int> shortestLayover, longestLayover;
    int layoverMinutes = 0;
};

/// Computes the figures and fills the five frequency lists afresh.
FlightStats computeStats(Store& store, const TableView& shown);

/// Minutes, rounded half away from zero, as hours right-aligned in three characters and two-digit
/// minutes: "  0.45", " 13.20", "1234.30".
QString statTime(double minutes);
/// The same, "  0.00" when there is nothing.
QString statTime(const std::optional<double>& minutes);

/// A quotient for an average, nothing when the divisor is 0.
std::optional<double> average(double total, int count);

} // namespace nb::pilotlog
