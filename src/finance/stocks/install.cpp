/*
 * Declares the stock tables and then registers the windows under the module names by which the
 * portfolio code finds and opens them. No window is opened here.
 */
#include "finance/stocks/install.h"

#include "finance/stocks/cash_window.h"
#include "finance/stocks/company_dialog.h"
#include "finance/stocks/portfolio_window.h"
#include "finance/stocks/sale_window.h"
#include "finance/stocks/sold_ledger_window.h"
#include "finance/stocks/stock_reports.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "platform/tables/store.h"

namespace nb::finance {

void installStocks(const tools::Suite& suite) {
    Context& context = suite.context;
    declareStockTables(context.store);
    // The portfolio goes through the suite; the other windows are registered with the context
    // alone, and the portfolio opens them by module name.
    suite.addWindow<PortfolioWindow>({PortfolioWindow::module, PortfolioWindow::published});
    context.windows.add<SaleWindow>({saleModule, "oStockSale"});
    context.windows.add<SoldLedgerWindow>({soldLedgerModule, "oStocksSold"});
    context.windows.add<CashWindow>({cashAccountModule, "oCashAccount"});
    context.windows.add<CompanyDialog>({companyDialogModule});
    addStockReports(context);
}

} // namespace nb::finance
