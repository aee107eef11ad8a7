#include "puzzles/aphorisms/saying_report.h"

#include "platform/output/reports/reports.h"
#include "puzzles/aphorisms/sayings.h"

namespace nb::puzzles {

void addSayingReport(Context& context) {
    output::addLayout(context, {
                                   .name = "WiseQuotes",
                                   .title = "Aphorisms",
                                   .table = sayingTable.tableName(),
                                   .columns = {{"Aphorism", sayingTable.saying}},
                                   .order = {SortKey(sayingTable.key)},
                               });
}

} // namespace nb::puzzles
