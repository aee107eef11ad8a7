/*
 * Defines the single shared instance of each stock table's schema, and declares them to the store
 * together with the two settings of the portfolio.
 */
#include "finance/stocks/stock_tables.h"

#include "platform/tables/store.h"

namespace nb::finance {

const HoldingSchema holdings{"StockPrices"};
const CompanySchema companies{"StockCompanies", ":/finance/stock_companies.csv"};
const PriceListSchema priceList{"StockPriceList", 1};
const SaleSchema stocksSold{"StocksSold"};
const CashSchema cashLedger{"CashAccountTransactions"};

void declareStockTables(Store& store) {
    store.declare(holdings, companies, priceList, stocksSold, cashLedger, postsToCash, onlyChecked);
}

} // namespace nb::finance
