#pragma once

#include "platform/tables/record.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "tools/tool_window.h"

namespace nb::finance {

/// The stock portfolio: holdings with their prices and values, purchases, and the keys to the sale,
/// sold-ledger and cash windows.
class PortfolioWindow : public tools::ToolWindow {
public:
    static constexpr const char* module = "stockprices5";
    static constexpr const char* published = "oStockPrices";

    explicit PortfolioWindow(const tools::Suite& suite);

    /// Works out every holding's value again, and the totals.
    void revalueAll();
    /// Deletes the current holding, asking first unless told not to.
    void deleteCurrent(bool ask);
    /// Opens the sold ledger, or brings it up to date.
    void showSoldLedger();
    /// Enables the keys that need a holding.
    void checkHoldingKeys();
    /// Whether purchases and sales are posted to the cash ledger.
    bool postsToCash() const { return cashLedgerOn_.isChecked(); }
    /// Reopens the sold ledger at the next activation, after the sale window closed itself.
    void reopenLedgerLater() { reopenLedger_ = true; }
    /// Shows the holdings again from the first, after they changed elsewhere.
    void showFromFirst();

private:
    void arrange();
    void arrangeGrid();
    LayoutItem purchasePanel();
    void connectKeys();
    void connectTransfers();
    void connectPurchase();
    void connectOutput();
    void addScriptMembers();
    void followWidth();

    void showTotals();
    void revalueCurrent();
    void updatePrices();
    void deleteAll();
    void openSale();
    void openCashAccount();
    void printPortfolio();
    void chartHoldings();
    void exportHoldings();

    void chooseCompany(int position);
    void searchByName();
    void searchBySymbol();
    void checkPurchaseKey();
    void getPrice();
    void purchase();
    QString typedOrChosenSymbol() const;
    bool addCompanyFor(const QString& symbol);

    std::optional<Record> currentHolding();
    QString transferTip(const QString& target);
    /// The memory keys do nothing while the calculator is closed.
    void toMemoryIfOpen(const std::vector<tools::Figure>& figures) const;

    Table& holdings_;
    Table& companies_;
    double grandTotal_ = 0;
    double netGain_ = 0;
    double percentGainLoss_ = 0;
    bool reopenLedger_ = false;
    bool ignoreCalcClick_ = false;
    bool ignoreMemClick_ = false;

    TableGrid grid_{*this, "Grid1"};
    Key updatePrices_{*this, "Command1", "Update All Stock Prices",
                      "Click to update stock prices with the latest closing prices and update totals"};
    Key updateTotals_{*this, "UpdateTotal", "Update Totals", "Click to update computed totals"};
    Key toCalculator_{*this, "ttCalc1", ">> Calc"};
    Key toMemory_{*this, "Memt", ">> Mem"};
    Key delete_{*this, "DeleteStock", "Delete"};
    Key sell_{*this, "SellShares", "Sell Shares"};
    Key soldLedger_{*this, "StocksSold", "Stocks Sold Ledger", "Show ledger of stock sale transactions"};
    CheckBox cashLedgerOn_{*this, "CashLedgerOn", "Credit and Debit Cash Account in Stock Transactions"};
    Key cashAccount_{*this, "ShowCashAccount", "Display Cash Account", "Display Cash Account Window"};
    Key print_{*this, "Command76", {}, "Print Portfolio Report"};
    Key chart_{*this, "Command85"};
    OptionGroup chartOf_{*this, "Optiongroup1", {"Prices", "Values"}};
    CheckBox onlyChecked_{*this, "lonlyChecked", "Only Checked"};
    Key export_{*this, "Command3", "Export Stock Data to Excel"};
    Key widest_{*this, "ExpandWidth", "Max Width",
                "Expand Stock Window to Maximum Width that displays all data"};
    Key narrowest_{*this, "widthmin", "Min Width",
                   "Reduce Stock Window to minimum width (scroll bars in stock table)"};
    Label totalValue_{*this, "TotalValue"};
    Label profitCaption_{*this, "Label11"};
    Label profit_{*this, "Profit"};

    DropDown symbols_{*this, "Combo1"};
    DropDown names_{*this, "Combo2"};
    TextBox type_{*this, "Text1"};
    TextBox nameSearch_{*this, "search"};
    TextBox symbolSearch_{*this, "SymSrch"};
    CheckBox useTypedSymbol_{*this, "LuseSearchSymbol", "Use Search Stock Symbol if Symbol not in list"};
    DateBox date_{*this, "PurchDate"};
    Key calendar_{*this, "Command2", {}, "Click to open calendar to select date"};
    NumberBox price_{*this, "Price", "999,999.99"};
    NumberBox shares_{*this, "Shares", "99,999.99"};
    Key getPrice_{*this, "GetPrice", "Get", "Get last closing stock price"};
    Key add_{*this, "AddNewStock", "Add New Stock"};
};

} // namespace nb::finance
