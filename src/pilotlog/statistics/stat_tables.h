#pragma once

#include "platform/tables/field.h"

namespace nb::pilotlog {

/// A frequency list of the statistics: a key and how many shown segments have it.
struct CountSchema : Schema {
    CountSchema(QString tableName, const QString& keyName)
        : Schema(std::move(tableName)), key(*this, keyName) {}
    TextField key;
    IntField frequency{*this, "nfreq"};
};

/// The same with the minutes that the segments add up to.
struct TimedCountSchema : CountSchema {
    using CountSchema::CountSchema;
    IntField minutes{*this, "ntime"};
};

/// The layover cities, with their time also as hours and minutes.
struct LayoverCountSchema : TimedCountSchema {
    using TimedCountSchema::TimedCountSchema;
    TextField timeText{*this, "ctime"};
};

inline const CountSchema tailCounts{"Tailnumbers", "ctailnum"};
inline const TimedCountSchema landingCounts{"LandCities", "ccity"};
inline const CountSchema cityPairCounts{"CityPairs", "ccitypair"};
inline const CountSchema typeCounts{"AcftType", "equipment"};
inline const LayoverCountSchema layoverCounts{"Layovers", "ccity"};

} // namespace nb::pilotlog
