#pragma once

#include "platform/tables/record.h"
#include "platform/tables/setting.h"

#include <QString>

namespace nb {
struct Context;
}

namespace nb::time {

/// The subtitle last given to the time log's report.
inline const Setting<QString> reportSubtitle{"subtitle"};

/// The report `TimeLog`: the intervals by code, with the total amount that `nReportTotal` holds
/// while it runs.
void addTimeLogReport(Context& context);

struct TimeLogPrint {
    qint64 total = 0; ///< In cents.
    QString title;
    QString subtitle;
    RecordFilter filter;
};

void printTimeLog(Context& context, const TimeLogPrint& print);

} // namespace nb::time
