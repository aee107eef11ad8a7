#pragma once

#include <QDate>
#include <QString>

namespace nb {
class Record;
class Store;
class Table;
} // namespace nb

/// The rules of the stock portfolio, without its windows.
namespace nb::finance {

/// An amount of money in the sale and the ledgers: "$1,234.50", "$999.50", "$-12.00".
QString dollarText(double amount);
/// An amount of the portfolio's valuation: "$" and commas only from 1,000 up, so "$1,234.50",
/// "$-1,234.50" and "999.50".
QString valuationText(double amount);
/// The picture of a box that shows an amount as `dollarText` writes it.
inline constexpr const char* dollarMask = "$999,999,999.99";

/// A share count as purposes and questions write it: "1,234.50" with `commas`, "1234.50" without.
QString sharesText(double shares, bool commas = false);

/// Works out the values, totals and gains of every holding from its shares and prices.
void revalue(Table& holdings);
/// The gain or loss of one holding from its values, left as it was while it cost nothing.
void revalueHolding(Record holding);

/// The sums over every holding, checked or not.
struct PortfolioTotals {
    double market = 0;
    double bought = 0;

    double profit() const { return market - bought; }
    /// The profit as a percentage of what was paid; 0 for an empty portfolio.
    double percent() const { return bought > 0 ? 100 * profit() / bought : 0; }
};
PortfolioTotals totalsOf(Table& holdings);

/// Puts the holdings in the order of their companies, keeping the order of those of one company.
/// Gives where the record numbered `follow` went, or 0.
int sortHoldings(Table& holdings, int follow = 0);

/// Whether a sale counts as short-term: within 365 days of the purchase.
bool isShortTerm(QDate bought, QDate sold);

/// Appends a movement to the cash ledger and keeps the balance. Gives the new balance.
double postCash(Store& store, QDate date, const QString& purpose, double amount);

/// A purchase of shares.
struct Purchase {
    QString symbol;
    QString company;
    QString type;
    QDate date;
    double price = 0;
    double shares = 0;
};

/// Adds a holding, and posts its cost when `toCash`; all or nothing. A symbol that cannot be asked for
/// is refused. Gives the record of the new holding after sorting.
int buy(Store& store, const Purchase& purchase, bool toCash);

/// A sale of shares of one holding.
struct Sale {
    QDate date;
    double shares = 0;
    double price = 0;

    double total() const { return shares * price; }
    double gain(double buyPrice) const { return total() - shares * buyPrice; }
};

/// Records the sale, posts it when `toCash`, and takes the shares off the holding when `deduct`,
/// removing it when none are left; all or nothing. Gives whether the holding was removed.
bool sell(Store& store, int holding, const Sale& sale, bool deduct, bool toCash);

} // namespace nb::finance
