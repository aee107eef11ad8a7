#include "dates/occasions/occasion_report.h"

#include "dates/occasions/occasions.h"
#include "platform/core/error.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::dates {
namespace {

const char* const layoutName = "Importantdates";

} // namespace

void addOccasionReport(Context& context) {
    output::addLayout(context, {.name = layoutName,
                                .title = "Important Dates",
                                .table = occasionTable.tableName(),
                                .columns = {{"Occasion", occasionTable.name},
                                            {"Date", occasionTable.date},
                                            {"Falls On", occasionTable.weekday},
                                            {"Age", occasionTable.age},
                                            {"Days Until", occasionTable.daysUntil},
                                            {"Next", occasionTable.isNext}},
                                .highlight = [](Record occasion) { return occasion[occasionTable.isNext]; }});
}

void printOccasions(Context& context) {
    Table& occasions = context.store[occasionTable];
    markNextOccasion(occasions);
    const auto print = [&] { output::printReport(context, layoutName, {.table = &occasions}); };
    try {
        print();
    } catch (const Error&) {
        // A printer that was not ready may be by now.
        print();
    }
}

} // namespace nb::dates
