#pragma once

#include "finance/stocks/portfolio.h"
#include "platform/ui/controls.h"

namespace nb::finance {

/// Sells shares of one holding: records the sale, posts it to cash, and takes the shares off.
class SaleWindow : public Window {
public:
    /// Opened with the record number of the holding to sell.
    SaleWindow(Context& context, const Arguments& arguments);

    /// Chooses the holding of that record number, as a user would.
    void chooseHolding(int number);
    /// Lists the holdings again, keeping the one chosen where it is still there.
    void showHoldings();

private:
    void arrange();
    void connectEntry();
    void dateChanged();
    void sharesTyped();
    void percentChanged();
    void sellAll();
    void showAmounts();
    void checkSellKey();
    void sell();
    void clearValues();

    int holding() const { return symbols_.index(); }
    double sharesHeld() const;
    double buyPrice() const;
    bool isShortTerm() const;

    Table& holdings_;
    bool shortTerm_ = true;

    DropDown symbols_{*this, "StockSymbol"};
    DateBox date_{*this, "SalesDate"};
    Key calendar_{*this, "Command2", {}, "Click to Enter First Date"};
    NumberBox shares_{*this, "SharesSold", "999,999.99"};
    Spinner percent_{*this, "PctShares", 0, 100, "999"};
    Key all_{*this, "SellAll", "All Shares"};
    NumberBox price_{*this, "SharePrice", "99,999.99"};
    NumberBox total_{*this, "TotalSale", dollarMask};
    NumberBox profit_{*this, "ProfitLoss", dollarMask};
    Label typeOfGain_{*this, "TypeGain"};
    CheckBox deduct_{*this, "DeductSharesSold", "Deduct from shares in Equities Table", true};
    Key sell_{*this, "Sell", "Sell"};
    WindowTimer resetKey_{*this, "Timer1", 3000, WindowTimer::Ticks::Once};
};

} // namespace nb::finance
