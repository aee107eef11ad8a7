#pragma once

#include "finance/stocks/portfolio.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::finance {

/// The cash account: its balance and ledger, deposits and withdrawals.
class CashWindow : public Window {
public:
    explicit CashWindow(Context& context);

    /// Shows the balance and the ledger as they are now.
    void showBalance();

private:
    void arrange();
    void post(bool withdrawal);
    void clearLedger();

    Table& ledger_;
    NumberBox balance_{*this, "CashBalance", dollarMask};
    NumberBox amount_{*this, "Amount", "$99,999,999.99"};
    TextBox purpose_{*this, "Purpose"};
    Key deposit_{*this, "AddCash", "Deposit $ into Cash Account"};
    Key withdraw_{*this, "Withdraw", "Withdraw $ from Cash Account"};
    Key clear_{*this, "ClrLedger", "Clear Ledger"};
    TableGrid grid_{*this, "Grid1"};
};

} // namespace nb::finance
