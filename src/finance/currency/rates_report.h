#pragma once

#include <QString>

namespace nb {
class Table;
struct Context;
} // namespace nb

namespace nb::finance {

/// The report of every currency with its rates.
inline const QString ratesReportName = "CurrencyRates";

/// Writes the US dollars per unit of each currency, which the list and the report show.
void writeDollarsPerUnit(Table& currencies);

void addRatesReport(Context& context);

} // namespace nb::finance
