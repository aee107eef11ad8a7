#pragma once

#include "platform/tables/field.h"

namespace nb::time {

/// The logged intervals of working time, in the order of logging.
struct TimeLogSchema : Schema {
    using Schema::Schema;
    DateTimeField begin{*this, "begindt"};
    DateTimeField end{*this, "enddt"};
    /// Whole minutes without the sign; sums and amounts take these.
    NumberField minutes{*this, "elapsedt"};
    /// The hours and minutes with their sign, right-aligned.
    TextField shown{*this, "elapsedc", FieldWidth{10}};
    TextField code{*this, "code", FieldWidth{4}};
    TextField purpose{*this, "purpose", FieldWidth{80}};
};

/// The four-character codes that intervals are logged under, each with its hourly rate.
struct CodesAndRatesSchema : Schema {
    using Schema::Schema;
    TextField code{*this, "code", FieldWidth{4}};
    NumberField hourlyRate{*this, "hourlyrate", FieldDecimals{2}};
};

inline const TimeLogSchema timeLogTable{"TimeLog"};
inline const CodesAndRatesSchema codesAndRatesTable{"CodesAndRates"};

/// The time log window's module and the name that holds it while open.
inline constexpr const char* timeLogModule = "timelog";
inline constexpr const char* timeLogName = "oTimeLog";

} // namespace nb::time
