#pragma once

#include <QString>

namespace nb {
class Store;
struct Context;
} // namespace nb

namespace nb::pilotlog {

/// What the reading of one pasted pairing text needs besides the text.
struct PairingSource {
    QString text;
    /// The year in which the pairings start, as the header gives only month and day.
    int year = 0;
    /// The pilot's seat, "CA" or "FO", which tells which crew line names the other pilot.
    QString position;
};

/// What an import did.
struct ImportReport {
    int pairingsAdded = 0;
    int pairingsAlreadyLogged = 0;
    /// Headers without a start date that can be read.
    int pairingsUnreadable = 0;
    int segmentsAdded = 0;

    /// A sentence for the user.
    QString summary() const;
};

/// Appends a record for every segment of every pairing of the text that is not yet in the flight
/// log, takes the hotels' telephone numbers into the airports, and corrects the duty of deadheads.
/// It is one whole: on any failure the log is left as it was.
ImportReport importPairings(Store& store, const PairingSource& source);

/// Takes the hotels' and transports' telephone numbers from the first `lineCount` lines of the text
/// kept in `ActualPairings` into the airports, as an import does after reading the segments.
void takePastedHotels(Store& store, int lineCount);

/// Imports the text kept in `ActualPairings`, for the pilot's seat, in the year that the
/// copy-pairing window offers (this year while it is closed).
ImportReport importPastedPairings(Context& context);

} // namespace nb::pilotlog
