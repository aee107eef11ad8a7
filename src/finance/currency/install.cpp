/*
 * Declares the currency tables in the store first, then registers the two windows and the report
 * that work on them. The windows take references to those tables when they are built.
 */
#include "finance/currency/install.h"

#include "finance/currency/currency_tables.h"
#include "finance/currency/currency_window.h"
#include "finance/currency/rates_list_window.h"
#include "finance/currency/rates_report.h"
#include "platform/tables/store.h"

namespace nb::finance {

void installCurrency(const tools::Suite& suite) {
    declareCurrencyTables(suite.context.store);
    suite.addWindow<CurrencyWindow>({CurrencyWindow::module, "oCurrencyConvert"});
    suite.context.windows.add<RatesListWindow>({RatesListWindow::module, "oCurrRatesDisp"});
    addRatesReport(suite.context);
}

} // namespace nb::finance
