/*
 * Fills the stored dollars per unit and describes the printed list of rates. The report only
 * prints stored fields, so writeDollarsPerUnit() has to run after a change of rates and before
 * printing.
 */
#include "finance/currency/rates_report.h"

#include "finance/currency/currency_tables.h"
#include "finance/currency/rate_update.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/table.h"

namespace nb::finance {

void writeDollarsPerUnit(Table& currencies) {
    for (Record currency : currencies) {
        const double rate = storedRate(currency);
        // A rate of 0.8 units per dollar gives 1.25 dollars per unit. An unusable rate arrives as
        // 0 and is stored as 0, which avoids a division by zero.
        currency.set(currencyRates.dollarsPerUnit, rate > 0 ? 1 / rate : 0);
    }
}

// Names the table and its fields without reading any records, so it can run before there are any.
void addRatesReport(Context& context) {
    output::addLayout(context,
                      {.name = ratesReportName,
                       .title = "Currency Exchange Rates",
                       .table = currencyRates.tableName(),
                       .columns = {{"Currency", currencyRates.name},
                                   {"ID", currencyRates.code},
                                   {"Units per USD", currencyRates.perDollar, "9,999,999.999999"},
                                   {"USD per Unit", currencyRates.dollarsPerUnit, "9,999,999.999999"}}});
}

} // namespace nb::finance
