/*
 * Registers the time log's report and prints it. The layout is set up once, long before a total is
 * known, so the total travels through a script variable: printTimeLog() sets it, the layout's
 * prepare step reads it as the report starts, and a guard releases it afterwards.
 */
#include "time/log/time_log_report.h"

#include "platform/core/date_text.h"
#include "platform/output/reports/reports.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "time/log/billing.h"
#include "time/log/time_log_tables.h"

#include <QScopeGuard>

#include <cmath>

namespace nb::time {
namespace {

constexpr const char* reportName = "TimeLog";
constexpr const char* totalName = "nReportTotal";

output::Source dateTime(const FieldHandle& field) {
    // Copies the field's name into the function, which runs later for each record and so does not
    // depend on the handle passed in.
    return [name = field.name()](Record entry) -> Value {
        const QDateTime moment = entry.value(name).dateTime();
        return dateText(moment.date()) + ' ' + moment.time().toString("HH:mm");
    };
}

} // namespace

void addTimeLogReport(Context& context) {
    output::addLayout(
        context,
        {
            .name = reportName,
            .title = "Time Log",
            .table = timeLogTable.tableName(),
            .columns = {{"Code", timeLogTable.code},
                        {"Start Time", dateTime(timeLogTable.begin)},
                        {"End Time", dateTime(timeLogTable.end)},
                        {"Time Interval", timeLogTable.shown},
                        {"Purpose", timeLogTable.purpose}},
            .order = {timeLogTable.code},
            .group = timeLogTable.code,
            .prepare =
                [&context](output::Layout& layout) {
                    Interpreter& interpreter = context.interpreter;
                    // Run without printTimeLog(), the report may find no such variable and then
                    // has no total line.
                    if (!interpreter.has(totalName))
                        return;
                    const Value total = interpreter.get(totalName);
                    // The variable holds dollars, so it is rounded back to whole cents before it
                    // becomes text; a value that is no number is passed over.
                    if (total.isNumber())
                        layout.facts.push_back({"Total Amount", dollars(std::llround(total.number() * 100))});
                },
        });
}

void printTimeLog(Context& context, const TimeLogPrint& print) {
    // Has to be set before the report starts. 123450 cents are stored as 1234.5 and printed as
    // "$1,234.50".
    context.interpreter.set(totalName, static_cast<double>(print.total) / 100);
    // Releases the variable on every way out, an exception included, so that a later run does not
    // show this total.
    const auto release = qScopeGuard([&context] { context.interpreter.release(totalName); });
    output::printReport(context, reportName,
                        {.table = &context.store[timeLogTable],
                         .filter = print.filter,
                         .title = print.title,
                         .subtitle = print.subtitle});
}

} // namespace nb::time
