/*
 * Builds the stock portfolio window and keeps its grid, totals and keys in step with the holdings
 * table. The constructor lays out the controls, connects them, then sorts, values and shows the
 * holdings. Revaluing all holdings and showing them from the first both end in showTotals(), which
 * writes the total and profit labels and then checks the keys that need a holding. Scripts reach
 * the same methods by name. The table's current record is shared state: work on a single holding
 * uses it, and showTotals() moves to the first record when none is current.
 */
#include "finance/stocks/portfolio_window.h"

#include "dialogs/dialogs.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/price_update.h"
#include "finance/stocks/quotes.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "platform/core/array.h"
#include "platform/core/number_text.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::finance {
namespace {

// The width limits serve twice: arrange() sets them as the widget's minimum and maximum, and
// followWidth() resizes to them and turns off the key whose limit is reached.
constexpr int narrowest = 780;
constexpr int widest = 1089;
constexpr int lowest = 340;
constexpr int startingHeight = 660;
// Prices and amounts of six digits are shown whole, share counts of five.
constexpr const char* widestShares = "99,999.99";
constexpr const char* widestPrice = "999,999.99";
constexpr const char* widestGain = "-999,999.99";
constexpr const char* widestChange = "-99,999.99";
constexpr const char* widestPercent = "-999.99";
constexpr const char* widestMoney = "$999,999.99";
constexpr QColor gainColor{0, 150, 0};
constexpr QColor lossColor{255, 0, 0};
constexpr QColor profitColor{20, 255, 20};
constexpr QColor lossGround{0, 0, 0};

// Zero counts as a gain: 0 is green, and only a value below it, such as -0.01, is red.
QColor signColor(double value) {
    return value < 0 ? lossColor : gainColor;
}

// The column's functions keep a reference to the field and run after this call has returned, so
// the field must outlive the grid. Pass a member of holdings, not a temporary.
GridColumn numberColumn(const QString& header, const NumberField& field, const QString& widest,
                        bool colored = false) {
    GridColumn column{.header = header, .field = field.name(), .widest = widest, .editable = true};
    column.text = [&field](Record holding) { return groupedText(holding[field], 2); };
    if (colored)
        column.foreColor = [&field](Record holding) { return signColor(holding[field]); };
    return column;
}

} // namespace

// The order matters. The grid needs its columns and table from arrange() before anything refreshes
// it, and sorting comes before showFromFirst() so that the first row is the first of the sorted
// holdings.
PortfolioWindow::PortfolioWindow(const tools::Suite& suite)
    : ToolWindow(suite, "Stock Prices (Daily Price Updating)"),
      holdings_(store()[holdings]),
      companies_(store()[companies]) {
    setName("STOCKPRICES");
    setIcon(":/finance/money.svg");
    setFrame(Frame::NoMaximize);
    arrange();
    connectKeys();
    connectTransfers();
    connectPurchase();
    connectOutput();
    addScriptMembers();
    chooseCompany(1);
    sortHoldings(holdings_);
    revalueAll();
    showFromFirst();
    // Left until the window opens, so that the width keys start from the width it really has then.
    onOpen([this] { followWidth(); });
    // The flag is read and cleared in one step, so one request reopens the ledger once. An
    // activation that arrives while showSoldLedger() is still running already finds it false.
    onActivate([this] {
        if (std::exchange(reopenLedger_, false))
            showSoldLedger();
    });
    onClose([this] {
        for (const char* window : {soldLedgerModule, saleModule, cashAccountModule})
            context().windows.close(window);
    });
}

void PortfolioWindow::arrangeGrid() {
    // The inner function captures the field that the parameter refers to, not the parameter
    // itself, so it still works after the outer call returns, as long as the field lives.
    const auto text = [](const TextField& field) {
        return [&field](Record holding) { return holding[field].trimmed(); };
    };
    GridColumn shares = numberColumn("# Shares", holdings.shares, widestShares);
    GridColumn gain = numberColumn("Gain/Loss", holdings.gainLoss, widestGain, true);
    // Buy Total and Market Value show the text kept in the holding, trimmed, where numberColumn()
    // formats a number. Of the two only Market Value is marked editable.
    grid_.setColumns({
        {.header = "Company", .field = holdings.company.name(), .width = 95, .editable = true},
        {.header = "Symbol", .field = holdings.symbol.name(), .width = 55},
        {.header = "Type", .field = holdings.type.name(), .width = 45},
        {.header = "Purch Date", .field = holdings.bought.name(), .widest = "00/00/0000", .editable = true},
        shares,
        numberColumn("Buy Price", holdings.buyPrice, widestPrice),
        {.header = "Buy Total",
         .field = holdings.buyTotalText.name(),
         .widest = widestMoney,
         .text = text(holdings.buyTotalText),
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        numberColumn("Mkt Price", holdings.price, widestPrice),
        numberColumn("Prev Price", holdings.previousPrice, widestPrice),
        numberColumn("Change", holdings.change, widestChange, true),
        {.header = "Market Value",
         .field = holdings.marketValueText.name(),
         .widest = widestMoney,
         .editable = true,
         .text = text(holdings.marketValueText),
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        gain,
        numberColumn("% G/L", holdings.percentGainLoss, widestPercent, true),
        {.header = "Chked",
         .field = holdings.checked.name(),
         .widest = "Chked",
         .editable = true,
         .alignment = Qt::AlignCenter},
    });
    grid_.setToolTip("Enter Company Name");
    grid_.show(holdings_);
}

void PortfolioWindow::arrange() {
    arrangeGrid();
    print_.setIcon(":/icons/print.svg");
    chart_.setIcon(":/finance/chart.svg");
    // Given as a function rather than a fixed text, so the tip can follow the choice: option 2
    // gives "Chart Stock Values Owned", anything else "Chart Stock Prices".
    chart_.setToolTip(
        [this] { return "Chart Stock " + QString(chartOf_.chosen() == 2 ? "Values Owned" : "Prices"); });
    chartOf_.setChosen(1);
    // The finance:: is needed here: inside this class the plain name finds the member function
    // postsToCash() first.
    cashLedgerOn_.bind(finance::postsToCash);
    onlyChecked_.bind(onlyChecked);
    updatePrices_.setPrimary();
    profit_.setBold(true);
    profit_.paintExactColors();
    totalValue_.setBold(true);
    profitCaption_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Column{
        Row{updatePrices_, updateTotals_, Stretch{}, toCalculator_, toMemory_},
        Grow{grid_},
        Row{totalValue_, Stretch{}, profitCaption_, profit_},
        Row{delete_, sell_, soldLedger_, Stretch{}, widest_, narrowest_},
        Row{purchasePanel(), Column{Group{"Cash", Column{cashLedgerOn_, Row{cashAccount_, Stretch{}}}},
                                    Group{"Report and chart", Column{Row{print_, chart_, chartOf_, Stretch{}},
                                                                     onlyChecked_, Row{export_, Stretch{}}}},
                                    Stretch{}}},
    }
        .attachTo(*this);
    // Width is held between 780 and 1089, while height has only a lower limit of 340. The window
    // starts at its least width.
    widget()->setMinimumSize(narrowest, lowest);
    widget()->setMaximumWidth(widest);
    resize(narrowest, startingHeight);
}

LayoutItem PortfolioWindow::purchasePanel() {
    return Group{"Equities Table", Column{
                                       "Select Stock or ETF:",
                                       Form{{"Stock Symbol ", Row{symbols_, type_, Stretch{}}},
                                            {"Company or ETF", names_},
                                            {"Company Name Search:", nameSearch_},
                                            {"Stock Symbol Search:", Row{symbolSearch_, Stretch{}}}},
                                       useTypedSymbol_,
                                       Form{{"Date:", Row{date_, calendar_, Stretch{}}},
                                            {"Price:", Row{price_, getPrice_, Stretch{}}},
                                            {"Shares:", Row{shares_, Stretch{}}}},
                                       Row{add_, "(Enter values to enable Add)", Stretch{}},
                                   }};
}

// At width 780 only the Max Width key is on, at 1089 only Min Width, and at 900 both. The direct
// call sets the first state, since the resize handler runs only when the size changes.
void PortfolioWindow::followWidth() {
    const auto showWidth = [this] {
        widest_.setEnabled(width() < widest);
        narrowest_.setEnabled(width() > narrowest);
    };
    onResize(showWidth);
    showWidth();
    widest_.onClick([this] {
        resize(widest, height());
        center();
    });
    narrowest_.onClick([this] {
        resize(narrowest, height());
        center();
    });
}

// The strings are looked up by name from outside the class. Changing one still compiles but breaks
// whatever calls it.
void PortfolioWindow::addScriptMembers() {
    addVariable("ngrandtotal", grandTotal_);
    addVariable("nnetgain", netGain_);
    addVariable("totalpctgainloss", percentGainLoss_);
    addVariable("lopenstockssold", reopenLedger_);
    // Both names run the same check, because deleting and selling depend on the same condition:
    // that there is a holding.
    addMethod("CheckDeleteEnable()", [this] { checkHoldingKeys(); });
    addMethod("CheckSellSharesEnable()", [this] { checkHoldingKeys(); });
    addMethod("UpdateStockValue()", [this] { revalueAll(); });
    addMethod("TotalStockValueOwned()", [this] { showTotals(); });
    addMethod("SortStocks()", [this] {
        sortHoldings(holdings_);
        showFromFirst();
    });
    addMethod("Checkaddstockok()", [this] { checkPurchaseKey(); });
    addVariable("lignorettcclick", ignoreCalcClick_);
    addVariable("lignorettmclick", ignoreMemClick_);
    addMethod("CalcGainLoss()", [this] { revalueCurrent(); });
    addMethod("GetOneStockPrice(lcStockSymbol)",
              [this](const QString& symbol) { return askOnePrice(context(), symbol); });
    addMethod("ParseStockJson2(cJsonx)",
              [this](const QString& reply) { return priceInReply(context(), reply.toUtf8()); });
    addMethod("GetMultipleStockPrices(tcSymbolList)",
              [this](const QString& symbols) { return priceListFor(context(), symbols); });
    addMethod("ParseMultipleStockPrices(tcJson, taPriceArray)", [this](const QString& json, Array& prices) {
        // A list that cannot be read leaves the caller's array as it was and gives false. A list
        // without entries counts as unreadable too, so the array is never resized to 0.
        const PriceListEntries entries = readPriceEntries(json);
        if (!entries.failure.isEmpty()) {
            dialogs::showMessage(context(), entries.failure);
            return false;
        }
        // The array counts from 1 and the vector from 0: of three prices, the one at index 0 goes
        // to place 1 and the one at index 2 to place 3. An entry without a price keeps its place
        // as 0.
        prices.resize(static_cast<int>(entries.prices.size()));
        for (size_t index = 0; index < entries.prices.size(); ++index)
            prices.at(static_cast<int>(index) + 1) = entries.prices[index];
        return true;
    });
}

// Does not refresh the totals; a caller that wants them calls showTotals() afterwards. An empty
// table has no current record to value, so it is passed over.
void PortfolioWindow::revalueCurrent() {
    if (!holdings_.isEmpty())
        revalueHolding(holdings_.current());
}

// Holdings come first, so that the totals are summed from the new values.
void PortfolioWindow::revalueAll() {
    revalue(holdings_);
    showTotals();
}

void PortfolioWindow::showTotals() {
    const PortfolioTotals totals = totalsOf(holdings_);
    grandTotal_ = totals.market;
    totalValue_.setCaption("Total Value of all stocks owned: " + valuationText(totals.market));
    // A profit of exactly 0 is captioned "Profit:" and takes the profit color. For a profit the
    // ground is a default QColor, which names no color.
    const bool loss = totals.profit() < 0;
    profitCaption_.setCaption(QString("Unrealized ") + (loss ? "Loss:" : "Profit:"));
    profit_.setCaption(valuationText(totals.profit()));
    profit_.setColors(loss ? lossGround : QColor(), loss ? lossColor : profitColor);
    // Record numbers start at 1, and 0 means that no record is current. currentHolding() and
    // revalueCurrent() test only for an empty table, so they rely on a record having been chosen.
    if (holdings_.currentNumber() == 0 && !holdings_.isEmpty())
        holdings_.goTo(1);
    checkHoldingKeys();
}

// Runs at the end of showTotals(), so a change to the rows that is followed by new totals needs no
// separate call.
void PortfolioWindow::checkHoldingKeys() {
    delete_.setEnabled(!holdings_.isEmpty());
    sell_.setEnabled(!holdings_.isEmpty());
}

// The refresh comes first, so that the activated cell belongs to the new order of rows. Without
// holdings no cell is activated, but the totals still run and turn off Delete and Sell.
void PortfolioWindow::showFromFirst() {
    grid_.refresh();
    if (!holdings_.isEmpty())
        grid_.activateCell(1, 1);
    showTotals();
}

std::optional<Record> PortfolioWindow::currentHolding() {
    if (holdings_.isEmpty())
        return std::nullopt;
    return holdings_.current();
}

} // namespace nb::finance
