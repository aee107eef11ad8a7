// What the keys of the portfolio window do, apart from buying.

#include "calc/names.h"
#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "dialogs/tables/spreadsheet_export.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/portfolio_window.h"
#include "finance/stocks/price_update.h"
#include "finance/stocks/sale_window.h"
#include "finance/stocks/sold_ledger_window.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::finance {
namespace {

// How long the message with each found quote is shown during a price update.
constexpr double quoteSeconds = 1;
// The name of the temporary table that a chart is drawn from; chartHoldings creates it and drops
// it again.
const QString plotTable = "StockstoPlot";

bool isChecked(Record holding) {
    return holding[holdings.checked];
}

} // namespace

void PortfolioWindow::connectKeys() {
    updatePrices_.onClick([this] { updatePrices(); });
    updatePrices_.onRightClick([this] { revalueAll(); });
    updateTotals_.onClick([this] { revalueAll(); });
    updateTotals_.onRightClick([this] { revalueAll(); });
    // Only a call with exactly one argument, the flag true, deletes without asking. No argument,
    // false or anything else brings up the question.
    delete_.onClickWith([this](const Arguments& arguments) {
        deleteCurrent(!(arguments.size() == 1 && arguments.front().isFlag() && arguments.front().flag()));
    });
    delete_.onRightClick([this] { deleteAll(); });
    // The tip is a function, so it names the holding that is current when the tip is worked out,
    // or an empty symbol when there is none.
    delete_.setToolTip([this] {
        const std::optional<Record> holding = currentHolding();
        const QString symbol = holding ? (*holding)[holdings.symbol].trimmed() : QString();
        return "Click to Delete " + lib::quoted(symbol) +
               " from list\n -- Or --\nRight-click to Delete Entire list of trades";
    });
    sell_.setToolTip([this] {
        const std::optional<Record> holding = currentHolding();
        return "Sell Shares in " + lib::quoted(holding ? (*holding)[holdings.symbol].trimmed() : QString());
    });
    sell_.onClick([this] { openSale(); });
    soldLedger_.onClick([this] { showSoldLedger(); });
    cashAccount_.onClick([this] { openCashAccount(); });
}

// Each of the two keys sends one of three figures: a click the price, Shift and click the market
// value, a right-click the grand total. The lambdas look up the current holding when they run and
// give 0 or an empty text without one.
void PortfolioWindow::connectTransfers() {
    const auto price = [this] { return currentHolding() ? (*currentHolding())[holdings.price] : 0.0; };
    const auto value = [this] { return currentHolding() ? (*currentHolding())[holdings.marketValue] : 0.0; };
    const auto symbol = [this] {
        return currentHolding() ? (*currentHolding())[holdings.symbol].trimmed() : QString();
    };
    // The click handler is not told which keys are held, so Shift is noticed here, when the button
    // goes down. The market value is sent at once and the flag makes the click that follows send
    // nothing; without it the price would be sent as well.
    toCalculator_.onMouseDown([=, this](const MousePress& press) {
        if (press.button != MouseButton::Left || !includes(press.held, Held::Shift))
            return;
        ignoreCalcClick_ = true;
        toCalculator({value(), symbol() + " M Value >> "});
    });
    toCalculator_.onClick([=, this] {
        // The exchange clears the flag while reading it, so one Shift press holds back one click
        // and the next plain click sends the price again.
        if (!std::exchange(ignoreCalcClick_, false))
            toCalculator({price(), symbol() + " >> "});
    });
    toCalculator_.onRightClick([this] { toCalculator({grandTotal_, "Total Owned >> "}); });
    toMemory_.onMouseDown([=, this](const MousePress& press) {
        if (press.button != MouseButton::Left || !includes(press.held, Held::Shift))
            return;
        // The memory key has a flag of its own, so a Shift press on one key does not hold back a
        // click on the other.
        ignoreMemClick_ = true;
        toMemoryIfOpen({{value(), symbol() + " Mkt Value"}});
    });
    toMemory_.onClick([=, this] {
        if (!std::exchange(ignoreMemClick_, false))
            toMemoryIfOpen({{price(), symbol()}});
    });
    toMemory_.onRightClick([this] { toMemoryIfOpen({{grandTotal_, "Grand Total"}}); });
    toCalculator_.setToolTip([this] { return transferTip("to the calculator"); });
    toMemory_.setToolTip([this] { return transferTip("to memory cell " + quotedNextCell()); });
}

// Sends nothing while the window named by calc::mainWindowName is not open.
void PortfolioWindow::toMemoryIfOpen(const std::vector<tools::Figure>& figures) const {
    if (context().windows.find(calc::mainWindowName))
        toMemory(figures);
}

// Builds the tip of both transfer keys, with the figures that each kind of click would send.
// Without a holding the price reads "0.00" and the market value is empty; a price of 1234.5 reads
// "1,234.50".
QString PortfolioWindow::transferTip(const QString& target) {
    const std::optional<Record> holding = currentHolding();
    const QString price = holding ? groupedText((*holding)[holdings.price], 2) : "0.00";
    const QString value = holding ? (*holding)[holdings.marketValueText].trimmed() : QString();
    return "Click to transfer the price " + lib::quoted(price) + " " + target + "\n-- OR --\n" +
           "Shift+Click to transfer the market value " + lib::quoted(value) + " " + target + "\n-- OR --\n" +
           "Right-click to transfer the total owned " + lib::quoted(valuationText(grandTotal_)) + " " +
           target;
}

void PortfolioWindow::connectOutput() {
    print_.onClick([this] { printPortfolio(); });
    chart_.onClick([this] { chartHoldings(); });
    export_.onClick([this] { exportHoldings(); });
}

void PortfolioWindow::updatePrices() {
    Prompts& prompts = context().prompts;
    // The update calls back while it runs: found shows each quote for a moment, and goesOn tells
    // it whether this window is still open.
    const QString failure = updateAllPrices(
        context(), {.found = [&prompts](const QString& quote) { prompts.waitMessage(quote, quoteSeconds); },
                    .goesOn = [this] { return isOpen(); }});
    // The window can be closed during the update, and then neither the list nor a message may be
    // shown.
    if (!isOpen())
        return;
    // The list is shown again even after a failure, and before the message about it.
    showFromFirst();
    if (!failure.isEmpty())
        dialogs::showMessage(context(), failure);
}

void PortfolioWindow::deleteCurrent(bool ask) {
    const std::optional<Record> holding = currentHolding();
    if (!holding)
        return;
    const QString question = "Confirm Delete " + sharesText((*holding)[holdings.shares]) + " Shares of " +
                             lib::quoted((*holding)[holdings.symbol].trimmed()) + "?";
    // The question is skipped when ask is false, but the lack of a current holding has already
    // ended the method above.
    if (ask && !dialogs::ask(context(), question))
        return;
    holdings_.remove(holding->number());
    // The totals are worked out after the removal, so that they no longer count the deleted
    // holding.
    revalueAll();
    showFromFirst();
    // An open sale window shows the holdings too, so it is told to show them again now that one is
    // gone.
    if (auto* sale = context().windows.find<SaleWindow>(saleModule))
        sale->showHoldings();
}

void PortfolioWindow::deleteAll() {
    if (!dialogs::ask(context(), "Confirm Delete sale of entire list of Stocks?"))
        return;
    holdings_.clear();
    revalueAll();
    showFromFirst();
    // No holding is left to sell, so the sale window is closed here rather than refreshed as in
    // deleteCurrent.
    context().windows.close(saleModule);
}

void PortfolioWindow::openSale() {
    const std::optional<Record> holding = currentHolding();
    if (!holding)
        return;
    // A sale window that is already open is restored, raised and turned to the current holding;
    // otherwise a new one gets the record number as its argument.
    if (auto* sale = context().windows.find<SaleWindow>(saleModule)) {
        sale->setState(WindowState::Normal);
        sale->bringToFront();
        sale->chooseHolding(holding->number());
    } else {
        context().windows.open(saleModule, {holding->number()});
    }
}

void PortfolioWindow::showSoldLedger() {
    if (auto* ledger = context().windows.find<SoldLedgerWindow>(soldLedgerModule)) {
        ledger->setState(WindowState::Normal);
        ledger->bringToFront();
        // The ledger may have been open while sales were recorded, so its totals are worked out
        // again when it is raised.
        ledger->showTotals();
    } else {
        context().windows.open(soldLedgerModule);
    }
}

void PortfolioWindow::openCashAccount() {
    // The plain find is enough here, as only methods of Window itself are called.
    if (Window* account = context().windows.find(cashAccountModule)) {
        account->setState(WindowState::Normal);
        account->bringToFront();
    } else {
        context().windows.open(cashAccountModule);
    }
}

void PortfolioWindow::printPortfolio() {
    // The totals cover every holding, also when the filter below limits the report to the checked
    // ones.
    const PortfolioTotals totals = totalsOf(holdings_);
    netGain_ = totals.profit();
    percentGainLoss_ = totals.percent();
    output::ReportRequest request{.table = &holdings_};
    if (onlyChecked_.isChecked())
        request.filter = isChecked;
    output::printReport(context(), portfolioReport, request);
}

void PortfolioWindow::chartHoldings() {
    // The chart works on a copy, so that taking out the unchecked rows leaves the portfolio itself
    // untouched.
    Table& plotted = store().copy(holdings_, plotTable);
    if (onlyChecked_.isChecked())
        plotted.removeIf([](Record holding) { return !isChecked(holding); });
    // The second choice plots market values; any other choice plots prices.
    const bool values = chartOf_.chosen() == 2;
    const charts::ChartRequest request{
        .series = {{values ? holdings.marketValue.name() : holdings.price.name()}},
        .typePosition = charts::position::bars,
        .title = values ? "Stock Values Owned (" + valuationText(grandTotal_) + ")" : "Stock Prices",
        .labelField = holdings.symbol.name(),
        .xCaption = "Stock Symbol",
        .yCaption = values ? "Value Owned" : "Stock Price",
        .discrete = true,
        .ofMemory = true,
    };
    // The copy has to go whether the chart is shown or throws. The handler drops it and passes the
    // same exception on, and the drop after the block serves the normal way out.
    try {
        charts::showChart(context(), plotted, request);
    } catch (...) {
        store().drop(plotTable);
        throw;
    }
    store().drop(plotTable);
}

void PortfolioWindow::exportHoldings() {
    // The clock is read once, so the date and the time in the name belong to the same moment. Dots
    // part the figures, as in "Time[14.07.09]", because Windows allows no colon in a file name.
    const QDateTime now = context().desktop.clock.now();
    const QString name =
        "stockdata.Date[" + now.toString("MM.dd.yyyy") + "]Time[" + now.toString("HH.mm.ss") + "]";
    // The export is limited to these four fields, named as text, so a field renamed in the table
    // has to be renamed here too.
    dialogs::exportSpreadsheet(context(), holdings_,
                               {.name = name, .fields = "stocksym,nsharesown,stockprice,nmarketval"});
}

} // namespace nb::finance
