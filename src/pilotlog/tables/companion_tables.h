#pragma once

#include "platform/tables/field.h"

namespace nb::pilotlog {

/// The tables that the backup copies, in order. Rows from `firstRestoredRow` on are also taken
/// back from an earlier installation's backup on a first run.
struct BackupListSchema : Schema {
    using Schema::Schema;
    /// A table's file name, "profile.dbf"; ".fpt" rows name the memo beside it, which needs no copy.
    TextField fileName{*this, "tablename"};
};

inline const BackupListSchema backupListTable{"PMTables", ":/pilotlog/pmtables.csv"};
inline constexpr int firstRestoredRow = 24;

/// The years that the calendar shows, the first one first.
struct CalendarYearSchema : Schema {
    using Schema::Schema;
    TextField year{*this, "yrx", FieldWidth{4}};
};

inline const CalendarYearSchema calendarYearTable{"YearsInCal"};

/// The bid months, in calendar order, with the days that each one spans.
struct MonthSchema : Schema {
    using Schema::Schema;
    TextField month{*this, "month"};
    DateField begins{*this, "bidmonbeg"};
    DateField ends{*this, "bidmonend"};
};

inline const MonthSchema monthTable{"Months", ":/pilotlog/months.csv"};

/// Every airport, with the two hotels that crews stay at there and the transport's telephone, once
/// a pairing text has named them.
struct AirportSchema : Schema {
    using Schema::Schema;
    TextField icao{*this, "icao"};
    TextField code{*this, "c_aptid"};
    TextField name{*this, "name"};
    TextField city{*this, "city"};
    TextField country{*this, "country"};
    NumberField latitude{*this, "latitude"};
    NumberField longitude{*this, "longitude"};
    TextField longStayHotel{*this, "c_hotel_l"};
    TextField longStayPhone{*this, "c_phone_l"};
    TextField shortStayHotel{*this, "c_hotel_s"};
    TextField shortStayPhone{*this, "c_phone_s"};
    TextField transportPhone{*this, "climophone"};
};

inline const AirportSchema airportTable{"AllAirports", ":/pilotlog/airports.csv"};

/// Where the calendar window stood and which month it showed.
struct ScreenSchema : Schema {
    using Schema::Schema;
    IntField left{*this, "nleft"};
    IntField top{*this, "ntop"};
    TextField month{*this, "cmonth"};
};

inline const ScreenSchema screenTable{"Screenparams", 1};

/// One day of the year calendar. `YearCalendar` is the empty template; the calendar itself is
/// `YC5`, made afresh from it, so that a missing calendar can be told from an empty one.
struct DaySchema : Schema {
    using Schema::Schema;
    DateField date{*this, "date"};
    IntField month{*this, "nmonth"};
    TextField weekday{*this, "dow"};
    /// Occasion lines, each ended by a carriage return, then the day's own text.
    TextField longText{*this, "bigdesc"};
    TextField shortText{*this, "smalldesc"};
    TextField activity{*this, "activity"};
    TextField activityCode{*this, "actcode"};
    TextField activityBegins{*this, "act_begin"};
    TextField overlapBegins{*this, "olapactbeg"};
    TextField overlapTrip{*this, "olaptrip"};
    TextField overlapActivity{*this, "ovlact"};
};

inline const DaySchema dayTemplate{"YearCalendar"};
/// The handles of `YC5`, which has the template's fields.
inline const DaySchema dayTable{"YC5"};

} // namespace nb::pilotlog

namespace nb::pilotlog {

/// The month that the calendar flies, whose presence in the backup tells that a backup was made.
struct FlyMonthSchema : Schema {
    using Schema::Schema;
    TextField month{*this, "cmonth"};
    TextField year{*this, "cyear"};
};

inline const FlyMonthSchema flyMonthTable{"fcflymonth", 1};

} // namespace nb::pilotlog
