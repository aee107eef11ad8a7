#pragma once

namespace nb {
struct Context;
}

/// The module names of the windows around the stock portfolio.
namespace nb::finance {

inline constexpr const char* saleModule = "stocksale";
inline constexpr const char* soldLedgerModule = "stockssold";
inline constexpr const char* cashAccountModule = "cashaccount";
inline constexpr const char* companyDialogModule = "EnterCompanyNamet";

/// The report layouts of the portfolio and of the sold ledger.
inline constexpr const char* portfolioReport = "Stockprices";
inline constexpr const char* soldReport = "StocksSold";

/// Shows the cash balance and ledger again, if the cash account window is open.
void refreshCashAccount(Context& context);

} // namespace nb::finance
