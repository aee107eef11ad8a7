#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb {
class Store;
}

namespace nb::travel {

/// One airport a record, in the shipped order, so that a list row is a record number.
struct AirportSchema : Schema {
    using Schema::Schema;
    TextField icao{*this, "captid", FieldWidth{4}};
    TextField code{*this, "cid", FieldWidth{3}};
    TextField name{*this, "captname"};
    TextField city{*this, "captcity"};
    TextField country{*this, "captcount"};
    NumberField latitude{*this, "nlattitude"};
    NumberField longitude{*this, "nlongitude"};
    /// Carried with the rows; nothing here reads it.
    FlagField match{*this, "lmatch"};
};
/// The first airport of a pair, and the second, each with a current record of its own.
extern const AirportSchema worldAirports;
extern const AirportSchema secondWorldAirports;

/// The saved locations, in the order of the distance window's lists.
struct WaypointSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cwaypoint", FieldWidth{45}};
    NumberField latitude{*this, "nlattitude"};
    NumberField longitude{*this, "nlongitude"};
    TextField code{*this, "cid", FieldWidth{3}};
};
extern const WaypointSchema waypoints;
/// The saved locations in the order of their last sort, left for scripts and reports to read.
inline constexpr const char* sortedWaypoints = "wpt2";

/// One saved pair a record, keyed by the two ends' identifiers.
struct PairSchema : Schema {
    using Schema::Schema;
    TextField key{*this, "wpt_pair", FieldWidth{7}};
    TextField begin{*this, "begin_wpt", FieldWidth{45}};
    TextField end{*this, "end_wpt", FieldWidth{45}};
    NumberField airDistance{*this, "ngcdist"};
    NumberField driveDistance{*this, "ndrivdist"};
    /// Both distances are kilometres.
    FlagField inKilometres{*this, "lkm"};
    FlagField red{*this, "lred"};
    FlagField green{*this, "lgreen"};
    FlagField blue{*this, "lblue"};
    FlagField purple{*this, "lpurple"};
    TextField distanceText{*this, "cdistance"};
};
extern const PairSchema distancePairs;

/// The last reply of either web client.
struct ReplySchema : Schema {
    using Schema::Schema;
    MemoField json{*this, "cjson"};
};
extern const ReplySchema lastReply;

/// Distances are worked out in miles and shown in kilometres at this rate.
constexpr double kilometresPerMile = 1.61;
/// And kilometres are shown in miles at this one.
constexpr double milesPerKilometre = 0.62;
/// The driving distance taken when the road service gives none.
constexpr double roadPerAirMile = 1.21;

/// Keeps the text of the last reply of a web client.
void keepLastReply(Store& store, const QString& text);

/// Aircraft types with their average speeds in miles an hour, in list order.
struct AircraftSpeedSchema : Schema {
    using Schema::Schema;
    TextField aircraft{*this, "aircraft"};
    NumberField speed{*this, "speed"};
};
extern const AircraftSpeedSchema aircraftSpeeds;

/// 1 miles, 2 kilometres.
inline const Setting<int> distanceUnit{"ndistunit", 1, 1, 2};
inline const Setting<bool> distanceCommas{"ldistcomm", true};
inline const Setting<int> firstAirportRow{"distapt1", 1};
inline const Setting<int> secondAirportRow{"distapt2", 1};
inline const Setting<QString> homeLocation{"chomewpt", QString()};
inline const Setting<int> firstPointRow{"nwpt1", 1};
inline const Setting<int> secondPointRow{"nwpt2", 1};
/// Memory labels of location distances use the identifiers rather than the names.
inline const Setting<bool> labelsByIdentifier{"lthreelet", true};
/// Carried in the settings record for other versions; nothing here reads them.
inline const Setting<bool> autoSavesPairs{"ldautosave", false};
inline const Setting<bool> keepsFirstPoint{"lprespt1", false};
/// 1 "S", 2 "N".
inline const Setting<int> latitudeSide{"latdef", 2, 1, 2};
/// 1 "W", 2 "E".
inline const Setting<int> longitudeSide{"longdef", 1, 1, 2};

/// The drive-time window's average speed and hours a day; the flag says in which unit the speed was chosen.
inline const Setting<double> driveSpeed{"nspeed", 65};
inline const Setting<bool> driveSpeedInKilometres{"lspeedkm", false};
inline const Setting<double> hoursPerDay{"nhrsperday", 8};

/// The saved-pairs window's height in pixels; 0 or less opens it at its own height.
inline const Setting<int> pairsHeight{"wppheight", 0};

/// Whether a pair of that key is saved, by the whole key.
bool isPairSaved(Store& store, const QString& key);

void declareDistanceTables(Store& store);

} // namespace nb::travel
