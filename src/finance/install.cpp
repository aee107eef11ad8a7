/*
 * Registers the finance tools with the suite: time value first, then currency, then stocks.
 */
#include "finance/install.h"

#include "finance/currency/install.h"
#include "finance/stocks/install.h"
#include "finance/time_value/install.h"

namespace nb::finance {

void install(const tools::Suite& suite) {
    installTimeValue(suite);
    installCurrency(suite);
    installStocks(suite);
}

} // namespace nb::finance
