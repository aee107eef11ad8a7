#pragma once

#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/pairings/trip_pages.h"
#include "platform/tables/record.h"

#include <QDate>
#include <QStringList>

#include <set>
#include <vector>

namespace nb::pilotlog {

/// The first pass over a pairing text: one log record per segment of each pairing not yet logged,
/// with its blocks, stamps, ground and rest times and its share of the duty day.
class PairingReader {
public:
    PairingReader(Store& store, const PairingSource& source, const QStringList& lines);
    ImportReport read();

private:
    struct Pairing {
        QString number;
        QDate start;
        int beginDay = 0;
        int offset = -1;
        int segments = 0;
        QString block = " 0.00";
        QString dayBlock = " 0.00";
        int daySegments = 0;
        QString printedDay;
        QString base;
        int nextDeparture = 0;
        std::vector<int> day;
    };

    void readHeader(const QString& line);
    void readSegment(int index);
    void startDay(const QString& printedDay);
    void setGround(Record segment, int index);
    void setStamps(Record segment);
    void divideDuty();
    void readOther(const QString& line);
    QDate startDate(const QString& line) const;

    Store& store_;
    const PairingSource& source_;
    const QStringList& lines_;
    Table& log_;
    std::set<std::pair<QString, int>> logged_;
    Pairing pairing_;
    OtherPilots otherPilots_;
    bool processing_ = false;
    int latest_ = 0;
    ImportReport report_;
};

/// The log's order: by day number, and within a day by record.
std::vector<int> logOrder(Table& log);

/// The passes after the reading.
void sortByDepartureIfNeeded(Table& log);
void takeHotels(Store& store, const QStringList& lines);
void correctDeadheadDuty(Table& log);

} // namespace nb::pilotlog
