#pragma once

#include "platform/tables/field.h"

namespace nb::pilotlog {

/// The fields that a flight-log record and a row of the manual entry share, in the log's order.
struct SegmentFields : Schema {
    using Schema::Schema;
    TextField pairing{*this, "pattnum", FieldWidth{4}};
    DateField date{*this, "sdate"};
    IntField dayNumber{*this, "njuldate"};
    IntField tripDay{*this, "ntripday"};
    IntField daySegment{*this, "ndayseg"};
    IntField pairingSegment{*this, "ndutyleg"};
    FlagField deadhead{*this, "ldh"};
    TextField flight{*this, "fltnum", FieldWidth{7}};
    TextField from{*this, "fromcity", FieldWidth{3}};
    TextField to{*this, "tocity", FieldWidth{3}};
    TextField departs{*this, "actdep", FieldWidth{4}};
    TextField arrives{*this, "actarr", FieldWidth{4}};
    TextField block{*this, "actblock", FieldWidth{5}};
    TextField tail{*this, "acftnum", FieldWidth{4}};
    TextField equipment{*this, "equipment", FieldWidth{5}};
    TextField pairingBlock{*this, "ccumblock", FieldWidth{5}};
    TextField dayBlock{*this, "cdayblock", FieldWidth{5}};
    IntField blockMinutes{*this, "nhfmin"};
    IntField turnMinutes{*this, "nturn"};
    FlagField lastSegment{*this, "llastseg"};
    TextField credit{*this, "tripcredit", FieldWidth{5}};
    FlagField layover{*this, "llayover"};
    TextField layoverCity{*this, "claycity", FieldWidth{3}};
    IntField layoverMinutes{*this, "nlaymin"};
    TextField otherPilot{*this, "cothpilot", FieldWidth{35}};
    FlagField takeoff{*this, "takeoff"};
    FlagField landing{*this, "landing"};
    FlagField instrumentApproach{*this, "inst_app"};
    FlagField nightApproach{*this, "night_app"};
};

/// One record per flight segment that the pilot worked or rode, with what the pairing text told of
/// its duty day. Stamps are minutes since 1 January 2013.
struct FlightLogSchema : SegmentFields {
    using SegmentFields::SegmentFields;
    TextField printedDay{*this, "cpday", FieldWidth{3}};
    IntField onDuty{*this, "nonduty"};
    IntField departureStamp{*this, "nbmdepmin"};
    IntField arrivalStamp{*this, "nbmarrmin"};
    IntField dutyBegins{*this, "ndutybeg"};
    IntField dutyEnds{*this, "ndutyend"};
    IntField dutyShare{*this, "nsegduty"};
};

inline const FlightLogSchema flightLogTable{"PilotFlightLog"};

/// The segments that the manual entry stages before they go to the log.
struct StagedSegmentSchema : SegmentFields {
    using SegmentFields::SegmentFields;
    TextField ground{*this, "cturn", FieldWidth{5}};
};

inline const StagedSegmentSchema stagedSegmentTable{"ManAddFlights"};

/// The pairing text last pasted, kept after it was processed.
struct PastedPairingSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "pairing"};
};

inline const PastedPairingSchema pastedPairingTable{"ActualPairings", 1};

} // namespace nb::pilotlog
