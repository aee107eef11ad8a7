/*
 * Keeps the holdings, the list of sold stocks and the cash ledger in step. buy and sell each
 * change their tables in one atomic step and post money through postCash, which carries the
 * running balance from record to record. revalue works out the derived fields of the holdings, and
 * totalsOf adds up what it stored. buy and sell do not work out market values or gains, so revalue
 * has to run after them before totals are read.
 */
#include "finance/stocks/portfolio.h"

#include "finance/stocks/quotes.h"
#include "finance/stocks/stock_tables.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nb::finance {
namespace {

// The comparison is "less than", so a sale 365 days after the purchase is short-term and one after
// 366 days is not.
constexpr int daysOfShortTerm = 366;
// Shares are kept to six decimals, so that selling all of them leaves exactly 0.
constexpr int shareDecimals = 6;

} // namespace

QString dollarText(double amount) {
    return lib::formatCurrency(amount, {.commas = true, .decimals = 2});
}

QString valuationText(double amount) {
    constexpr double smallestWithMark = 1000;
    // The size is tested without its sign, so -1500 gets the mark and commas just as 1500 does.
    return std::abs(amount) >= smallestWithMark ? dollarText(amount) : fixedText(amount, 2);
}

QString sharesText(double shares, bool commas) {
    return commas ? groupedText(shares, 2) : fixedText(shares, 2);
}

void revalue(Table& table) {
    for (Record holding : table) {
        // Ten shares bought at 50 and now priced at 60 give a market value of 600 and a cost of
        // 500; revalueHolding then makes that a gain of 100, or 20 percent.
        const double market = holding[holdings.price] * holding[holdings.shares];
        const double bought = holding[holdings.buyPrice] * holding[holdings.shares];
        holding.set({{holdings.marketValue, market},
                     {holdings.marketValueText, valuationText(market)},
                     {holdings.buyTotal, bought},
                     {holdings.buyTotalText, valuationText(bought)}});
        // This has to follow the set above, because revalueHolding reads the stored market value
        // and cost.
        revalueHolding(holding);
    }
}

void revalueHolding(Record holding) {
    const double bought = holding[holdings.buyTotal];
    // The cost is the divisor of the percentage, so a holding that cost nothing is passed over.
    if (bought > 0) {
        const double gain = holding[holdings.marketValue] - bought;
        holding.set({{holdings.gainLoss, gain}, {holdings.percentGainLoss, 100 * gain / bought}});
    }
}

PortfolioTotals totalsOf(Table& table) {
    PortfolioTotals totals;
    for (Record holding : table) {
        totals.market += holding[holdings.marketValue];
        totals.bought += holding[holdings.buyTotal];
    }
    return totals;
}

int sortHoldings(Table& table, int follow) {
    std::vector<int> order(static_cast<size_t>(table.count()));
    // The record numbers are sorted rather than the records. Companies C, A, B give the order 2,
    // 3, 1, so with follow = 1 the record is found at index 2 and the result is 3.
    std::iota(order.begin(), order.end(), 1);
    std::ranges::stable_sort(order, [&table](int left, int right) {
        return QString::compare(table[left][holdings.company], table[right][holdings.company]) < 0;
    });
    table.rearrange(order);
    const auto moved = std::ranges::find(order, follow);
    // Numbers start at 1, so the default follow of 0 is not found and gives 0.
    return moved == order.end() ? 0 : static_cast<int>(moved - order.begin()) + 1;
}

bool isShortTerm(QDate bought, QDate sold) {
    return bought.daysTo(sold) < daysOfShortTerm;
}

double postCash(Store& store, QDate date, const QString& purpose, double amount) {
    Table& ledger = store[cashLedger];
    // The new balance builds on the last record, so movements have to be appended at the end and
    // the ledger must keep its order.
    const double previous = ledger.isEmpty() ? 0 : ledger.last()[cashLedger.balance];
    const double balance = previous + amount;
    ledger.append({{cashLedger.date, date},
                   {cashLedger.purpose, purpose},
                   {cashLedger.amount, amount},
                   {cashLedger.balance, balance}});
    // The balance is kept a second time here, where the cash window's box is bound to it; both
    // have to change together.
    store[priceList].first().set(priceList.cashBalance, balance);
    return balance;
}

int buy(Store& store, const Purchase& purchase, bool toCash) {
    if (!isUsableSymbol(purchase.symbol))
        throw Error("A symbol cannot be empty or hold a comma. Choose another symbol.");
    Table& table = store[holdings];
    int number = 0;
    store.atomically([&] {
        // The shares are rounded before the cost is worked out, so that the cost belongs to the
        // share count that is stored.
        const double shares = roundTo(purchase.shares, shareDecimals);
        const double cost = shares * purchase.price;
        Record holding = table.append({{holdings.symbol, purchase.symbol},
                                       {holdings.company, purchase.company},
                                       {holdings.bought, purchase.date},
                                       {holdings.type, purchase.type},
                                       {holdings.buyPrice, purchase.price},
                                       {holdings.shares, shares},
                                       {holdings.buyTotal, cost},
                                       {holdings.price, purchase.price},
                                       {holdings.buyTotalText, valuationText(cost)}});
        if (toCash) {
            postCash(store, purchase.date,
                     "Buy " + sharesText(shares) + " Shares of " + lib::quoted(purchase.symbol), -cost);
        }
        // Sorting can move the new record, so its number is read before and the number after the
        // sort is given back.
        number = sortHoldings(table, holding.number());
    });
    return number;
}

bool sell(Store& store, int number, const Sale& sale, bool deduct, bool toCash) {
    Table& table = store[holdings];
    if (!table.has(number))
        throw Error("Choose a holding to sell.");
    bool removed = false;
    store.atomically([&] {
        Record holding = table[number];
        const QString symbol = holding[holdings.symbol].trimmed();
        // The sale is recorded while the holding still exists, as its buy price and date are
        // needed. Ten shares bought at 50 and sold at 60 give a total of 600 and a gain of 100.
        store[stocksSold].append({{stocksSold.symbol, symbol},
                                  {stocksSold.company, holding[holdings.company]},
                                  {stocksSold.sold, sale.date},
                                  {stocksSold.shares, sale.shares},
                                  {stocksSold.price, sale.price},
                                  {stocksSold.total, sale.total()},
                                  {stocksSold.gainLoss, sale.gain(holding[holdings.buyPrice])},
                                  {stocksSold.shortTerm, isShortTerm(holding[holdings.bought], sale.date)}});
        if (toCash)
            postCash(store, sale.date,
                     "Sold " + sharesText(sale.shares) + " Shares of " + lib::quoted(symbol), sale.total());
        // This leaves only the atomic step: the sale and its posting stand, the holding keeps its
        // shares, and sell gives false.
        if (!deduct)
            return;
        // Binary fractions seldom cancel out: 0.3 - 0.1 - 0.2 leaves about -3e-17. Rounding after
        // each sale makes that 0, so the test below can compare exactly and remove the holding.
        const double left = roundTo(holding[holdings.shares] - sale.shares, shareDecimals);
        holding.set(holdings.shares, left);
        if (left == 0) {
            table.remove(number);
            removed = true;
        }
    });
    return removed;
}

} // namespace nb::finance
