/*
 * Shows the recorded sales in a read-only grid, with the profit or loss below it in all,
 * short-term and long-term. The window works directly on the store's table of sales, so both ways
 * of deleting change the stored records and not a copy. The totals are not tied to the table:
 * showTotals() has to run after each change to it, as it does after both deletions, and scripts
 * reach it as CalcValues().
 */
#include "finance/stocks/sold_ledger_window.h"

#include "dialogs/dialogs.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QWidget>

namespace nb::finance {
namespace {

constexpr int windowWidth = 756;
constexpr int lowest = 250;
constexpr int startingHeight = 380;
constexpr QColor gainInGrid{0, 220, 0};
constexpr QColor lossInGrid{220, 0, 0};
constexpr QColor gainTotal{0, 220, 0};
constexpr QColor lossTotal{240, 0, 0};
constexpr int totalDigits = 14;

} // namespace

SoldLedgerWindow::SoldLedgerWindow(Context& context)
    : Window(context, "Stocks Sold"), sales_(context.store[stocksSold]) {
    setName("STOCKSSOLD");
    setIcon(":/finance/money.svg");
    setFrame(Frame::NoMaximize);
    arrange();
    showTotals();
    addMethod("CalcValues()", [this] { showTotals(); });
}

void SoldLedgerWindow::arrange() {
    // The returned function keeps a reference to the field, not a copy. That holds for members of
    // the global stocksSold, but a temporary or local field would be gone by the time the grid
    // asks for its text.
    const auto money = [](const NumberField& field) {
        return [&field](Record sale) { return dollarText(sale[field]); };
    };
    grid_.setColumns({
        {.header = "Symbol", .field = stocksSold.symbol.name(), .width = 70},
        {.header = "Company", .field = stocksSold.company.name()},
        {.header = "Sale Date", .field = stocksSold.sold.name(), .width = 90},
        {.header = "# Shares",
         .field = stocksSold.shares.name(),
         .width = 80,
         .text = [](Record sale) { return groupedText(sale[stocksSold.shares], 2); }},
        {.header = "Sale Price",
         .field = stocksSold.price.name(),
         .width = 80,
         .text = [](Record sale) { return groupedText(sale[stocksSold.price], 2); }},
        {.header = "Total Sale",
         .field = stocksSold.total.name(),
         .width = 100,
         .text = money(stocksSold.total)},
        {.header = "Profit/Loss",
         .field = stocksSold.gainLoss.name(),
         .width = 100,
         .text = money(stocksSold.gainLoss),
         .foreColor = [](Record sale) { return sale[stocksSold.gainLoss] < 0 ? lossInGrid : gainInGrid; }},
        {.header = "Short term",
         .field = stocksSold.shortTerm.name(),
         .width = 70,
         .alignment = Qt::AlignCenter},
    });
    grid_.setReadOnly();
    grid_.show(sales_);
    for (NumberBox* box : {&total_, &shortTerm_, &longTerm_}) {
        box->setReadOnly();
        box->setNumberLook();
        box->setWidthInDigits(totalDigits);
        box->paintExactColors();
    }
    print_.setIcon(":/icons/print.svg");
    // The window's own table is handed to the report, so it prints the records that the grid
    // shows.
    print_.onClick([this] { output::printReport(this->context(), soldReport, {.table = &sales_}); });
    delete_.onClick([this] { deleteCurrent(); });
    delete_.onRightClick([this] { deleteAll(); });
    // Given as a function because the symbol depends on the current record, which changes as the
    // user moves through the grid. An empty table has no current record to read, hence the check.
    delete_.setToolTip([this] {
        const QString symbol = sales_.isEmpty() ? QString() : sales_.current()[stocksSold.symbol];
        return "Click to Delete " + lib::quoted(symbol) + "\n -- Or --\nRight-click to Delete All";
    });
    Column{
        Grow{grid_},
        Row{Form{{"Total Profit/Loss:", total_},
                 {"Short Term Profit/Loss:", shortTerm_},
                 {"Long Term Profit/Loss:", longTerm_}},
            Stretch{}, Column{Stretch{}, Row{print_, delete_}}},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    widget()->setMinimumHeight(lowest);
    resize(windowWidth, startingHeight);
}

void SoldLedgerWindow::showTotals() {
    double all = 0;
    double shortTerm = 0;
    double longTerm = 0;
    // Each sale counts in the overall sum and in exactly one of the other two. A short-term gain
    // of 120 and a long-term loss of 50 give 70, 120 and -50, so the last two always add up to the
    // first, apart from floating-point rounding.
    for (Record sale : sales_) {
        all += sale[stocksSold.gainLoss];
        (sale[stocksSold.shortTerm] ? shortTerm : longTerm) += sale[stocksSold.gainLoss];
    }
    const std::pair<NumberBox*, double> totals[] = {
        {&total_, all}, {&shortTerm_, shortTerm}, {&longTerm_, longTerm}};
    for (const auto& [box, amount] : totals) {
        box->setNumber(amount);
        // A total of exactly 0 takes the gain colour, as a zero does in the grid.
        box->setForeColor(amount < 0 ? lossTotal : gainTotal);
    }
}

void SoldLedgerWindow::deleteCurrent() {
    // Without a current record, zero shares and an empty symbol fill the question, and the test of
    // `any` after it stops the method before remove().
    const bool any = !sales_.isEmpty();
    const double shares = any ? sales_.current()[stocksSold.shares] : 0;
    const QString symbol = any ? sales_.current()[stocksSold.symbol] : QString();
    if (!dialogs::ask(context(), "Confirm Delete sale of " + sharesText(shares, true) + " shares of " +
                                     lib::quoted(symbol) + "?") ||
        !any)
        return;
    // The record goes before the totals are summed, or they would still include it.
    sales_.remove(sales_.currentNumber());
    showTotals();
    grid_.activateCell(1);
}

void SoldLedgerWindow::deleteAll() {
    if (!dialogs::ask(context(), "Confirm Delete the entire list of stock sales?"))
        return;
    // Removes the sales of all holdings at once, whichever record is current.
    sales_.clear();
    showTotals();
    grid_.activateCell(1);
}

} // namespace nb::finance
