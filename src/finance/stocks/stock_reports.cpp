/*
 * Registers the two stock report layouts, one listing the holdings and one the sales. Each is
 * registered under a name from stock_windows.h, and a window prints it by giving the same name.
 * The layouts describe columns once, while the summary figures of the portfolio are worked out in
 * its prepare step.
 */
#include "finance/stocks/stock_reports.h"

#include "finance/stocks/portfolio.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "platform/core/number_text.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::finance {
namespace {

// Replaces the facts instead of adding to them, so preparing the same layout again does not repeat
// the four lines. The figures come from the whole holdings table in the store.
void addFactsOfPortfolio(Context& context, output::Layout& layout) {
    const PortfolioTotals totals = totalsOf(context.store[holdings]);
    layout.facts = {{"Bought for", valuationText(totals.bought)},
                    {"Market value", valuationText(totals.market)},
                    {"Net gain", valuationText(totals.profit())},
                    {"% Gain/Loss", fixedText(totals.percent(), 2)}};
}

} // namespace

// The portfolio layout keeps a reference to `context` in its prepare function, so the context has
// to outlive the registered layout. Columns marked Total::Sum are the amounts that can sensibly be
// added up; prices and percentages carry no total.
void addStockReports(Context& context) {
    const QString money = "$999,999,999.99";
    output::addLayout(
        context,
        {.name = portfolioReport,
         .title = "Stock Portfolio",
         .table = holdings.tableName(),
         .columns = {{"Company", holdings.company},
                     {"Symbol", holdings.symbol},
                     {"Purch Date", holdings.bought},
                     {"# Shares", holdings.shares, "999,999.99"},
                     {"Buy Price", holdings.buyPrice, "999,999.99"},
                     {"Buy Total", holdings.buyTotal, money, output::Total::Sum, valuationText},
                     {"Mkt Price", holdings.price, "999,999.99"},
                     {"Market Value", holdings.marketValue, money, output::Total::Sum, valuationText},
                     {"Gain/Loss", holdings.gainLoss, money, output::Total::Sum, valuationText},
                     {"% G/L", holdings.percentGainLoss, "9,999.99"}},
         .redNegatives = true,
         .landscape = true,
         .prepare = [&context](output::Layout& layout) { addFactsOfPortfolio(context, layout); }});
    // Has no prepare step, so it brings no facts of its own.
    output::addLayout(context, {.name = soldReport,
                                .title = "Stocks Sold",
                                .table = stocksSold.tableName(),
                                .columns = {{"Symbol", stocksSold.symbol},
                                            {"Company", stocksSold.company},
                                            {"Sale Date", stocksSold.sold},
                                            {"# Shares", stocksSold.shares, "999,999.99"},
                                            {"Sale Price", stocksSold.price, "999,999.99"},
                                            {"Total Sale", stocksSold.total, money, output::Total::Sum},
                                            {"Profit/Loss", stocksSold.gainLoss, money, output::Total::Sum},
                                            {"Short term", stocksSold.shortTerm}},
                                .redNegatives = true});
}

} // namespace nb::finance
