#pragma once

#include "finance/stocks/portfolio.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::finance {

/// The ledger of sales, with the realised profit or loss in all, short-term and long-term.
class SoldLedgerWindow : public Window {
public:
    explicit SoldLedgerWindow(Context& context);

    /// Works out the three totals again.
    void showTotals();

private:
    void arrange();
    void deleteCurrent();
    void deleteAll();

    Table& sales_;
    TableGrid grid_{*this, "Grid1"};
    NumberBox total_{*this, "TotalPL", dollarMask};
    NumberBox shortTerm_{*this, "ShortTermPL", dollarMask};
    NumberBox longTerm_{*this, "LongTermPL", dollarMask};
    Key print_{*this, "Command76", {}, "Print Stocks Sold Report"};
    Key delete_{*this, "Delete", "Delete"};
};

} // namespace nb::finance
