/*
 * Runs the window that sells shares of one holding. A change of holding, date, share count or
 * price leads to showAmounts(), which works out the total, the profit and the kind of gain from
 * the boxes and ends in checkSellKey(), so the Sell key follows the entries. The index of the
 * drop-down doubles as the record number in the holdings table, so the list has to be rebuilt with
 * showHoldings() when records there come or go. sell() asks for confirmation, hands the sale to
 * finance::sell, and then brings this window, the cash account and the portfolio window up to
 * date.
 */
#include "finance/stocks/sale_window.h"

#include "dates/pickers.h"
#include "dialogs/dialogs.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/portfolio_window.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::finance {
namespace {

constexpr QColor gain{0, 180, 0};
constexpr QColor loss{230, 0, 0};
constexpr QColor sold{0, 255, 0};
constexpr QColor ready{255, 0, 255};
constexpr int amountDigits = 14;

PortfolioWindow* portfolio(Context& context) {
    return context.windows.find<PortfolioWindow>(PortfolioWindow::module);
}

} // namespace

SaleWindow::SaleWindow(Context& context, const Arguments& arguments)
    : Window(context, "Equities Sale"), holdings_(context.store[holdings]) {
    setName("STOCKSALE");
    setIcon(":/finance/money.svg");
    setFrame(Frame::NoMaximize);
    arrange();
    connectEntry();
    showHoldings();
    // Without a number as first argument, record 1 is asked for.
    const Value first = conversion::valueAt(arguments, 0);
    chooseHolding(first.isNumber() ? static_cast<int>(first.number()) : 1);
    date_.setDate(context.desktop.clock.today());
    // showAmounts() reads this flag without working it out again, so a value set by a script shows
    // in the caption at the next CalcTotals(), until the holding, the date or the list changes.
    addVariable("shorttermgain", shortTerm_);
    addMethod("CalcTotals()", [this] { showAmounts(); });
    addMethod("UpdateTypeGain()", [this] { showAmounts(); });
    addMethod("CheckEnableSell()", [this] { checkSellKey(); });
    addMethod("ClearValues()", [this] { clearValues(); });
    onOpen([this] { shares_.setFocus(); });
    onClose([this] { this->context().windows.close(soldLedgerModule); });
}

void SaleWindow::arrange() {
    for (NumberBox* box : {&total_, &profit_}) {
        box->setReadOnly();
        box->setNumberLook();
        box->setWidthInDigits(amountDigits);
    }
    profit_.paintExactColors();
    typeOfGain_.setBold(true);
    calendar_.setIcon(dates::calendarIcon);
    sell_.setPrimary();
    sell_.setEnabled(false);
    Column{
        Form{{"Equity to Sell: ", symbols_},
             {"Sell Date:", Row{date_, calendar_, Stretch{}}},
             {"# Shares Sold:", Row{shares_, percent_, "%", all_, Stretch{}}},
             {"Sales Price:", Row{price_, Stretch{}}},
             {"Total $ Sold:", Row{total_, Stretch{}}},
             {"Profit/Loss:", Row{profit_, typeOfGain_, Stretch{}}}},
        deduct_,
        Row{sell_, "Sold Equities will be added to the Sold Equities Table", Stretch{}},
    }
        .attachTo(*this);
    fitToContent();
}

void SaleWindow::connectEntry() {
    symbols_.onChange([this] {
        // An index without a record, such as 0 for an empty list, must not move the table.
        if (holdings_.has(holding()))
            holdings_.goTo(holding());
        shares_.setNumber(0);
        percent_.setNumber(0);
        // Must come before showAmounts(), which takes the flag as it stands.
        shortTerm_ = isShortTerm();
        showAmounts();
    });
    date_.onAnyChange([this] { dateChanged(); });
    calendar_.onClick([this] {
        dates::pickDateInto(date_);
        date_.setFocus();
    });
    shares_.onChange([this] { sharesTyped(); });
    shares_.onAnyChange([this] { showAmounts(); });
    shares_.onRightClick([this] {
        shares_.setNumber(0);
        percent_.setNumber(0);
    });
    percent_.onChange([this] { percentChanged(); });
    price_.onAnyChange([this] { showAmounts(); });
    price_.resetsOnRightClick();
    all_.onClick([this] { sellAll(); });
    sell_.onClick([this] { sell(); });
    // Undoes the "Sold" caption and colour that sell() gives the key when it starts this timer.
    resetKey_.onTick([this] {
        sell_.setCaption("Sell");
        sell_.setBackColor(ready);
    });
}

void SaleWindow::showHoldings() {
    // Text and index are read first, because setItems() replaces the list they refer to.
    const QString chosen = symbols_.text();
    const int position = holding();
    QStringList symbols;
    for (Record each : holdings_)
        symbols << each[holdings.symbol].trimmed();
    symbols_.setItems(symbols);
    // indexOf() counts from 0 and gives -1 for a miss, so adding 1 yields a record number, or 0
    // for none.
    int kept = symbols.indexOf(chosen) + 1;
    // Several purchases can share a symbol, and indexOf() finds only the first. With A, B, B and
    // the third chosen, it leads to 2, but position 3 still holds B and is kept.
    if (position >= 1 && position <= symbols.size() && symbols.at(position - 1) == chosen)
        kept = position;
    // If the symbol is gone, the first holding is chosen, or 0 when the list is empty.
    symbols_.setIndex(kept > 0 ? kept : std::min<int>(1, static_cast<int>(symbols.size())));
    shortTerm_ = isShortTerm();
    showAmounts();
}

void SaleWindow::chooseHolding(int number) {
    if (!holdings_.isEmpty())
        symbols_.pick(holdings_.has(number) ? number : 1);
}

double SaleWindow::sharesHeld() const {
    return holdings_.has(holding()) ? holdings_[holding()][holdings.shares] : 0;
}

double SaleWindow::buyPrice() const {
    return holdings_.has(holding()) ? holdings_[holding()][holdings.buyPrice] : 0;
}

bool SaleWindow::isShortTerm() const {
    return !holdings_.has(holding()) ||
           finance::isShortTerm(holdings_[holding()][holdings.bought], date_.date());
}

void SaleWindow::dateChanged() {
    shortTerm_ = isShortTerm();
    showAmounts();
    shares_.setFocus();
}

void SaleWindow::sharesTyped() {
    // Guards the division. For 50 shares of 150 held, 0.3333 becomes 0.333, which makes 33.3
    // before the outer rounding.
    if (sharesHeld() > 0)
        percent_.setNumber(roundTo(100 * roundTo(shares_.number() / sharesHeld(), 3)));
}

void SaleWindow::percentChanged() {
    // The result may be a fraction of a share: 25 percent of 150 held is 37.5.
    shares_.setNumber(percent_.number() * sharesHeld() / 100);
}

void SaleWindow::sellAll() {
    shares_.setNumber(sharesHeld());
    percent_.setNumber(100);
    price_.setFocus();
}

void SaleWindow::showAmounts() {
    const Sale sale{.date = date_.date(), .shares = shares_.number(), .price = price_.number()};
    const double profit = sale.gain(buyPrice());
    total_.setNumber(sale.total());
    profit_.setNumber(profit);
    // Only an amount below zero is a loss; a profit of exactly 0 gets the gain colour and caption.
    profit_.setForeColor(profit < 0 ? loss : gain);
    typeOfGain_.setCaption(QString(shortTerm_ ? "Short Term " : "Long Term ") + "Capital " +
                           (profit < 0 ? "Loss" : "Gain"));
    checkSellKey();
}

void SaleWindow::checkSellKey() {
    const double shares = shares_.number();
    // With 150 shares held, 150 can be sold and 150.01 cannot.
    sell_.setEnabled(date_.date().isValid() && shares >= 0 && shares <= sharesHeld() && price_.number() > 0 &&
                     holdings_.has(holding()));
}

void SaleWindow::sell() {
    const QString symbol = symbols_.text().trimmed();
    // Taken before the question is asked, so the sale recorded is the one the user confirmed.
    const Sale sale{.date = date_.date(), .shares = shares_.number(), .price = price_.number()};
    if (!dialogs::ask(context(), "Confirm sell " + sharesText(sale.shares, true) + " Shares of " +
                                     lib::quoted(symbol) + "?"))
        return;
    sell_.setCaption("Sold");
    sell_.setBackColor(sold);
    resetKey_.start();
    PortfolioWindow* owner = portfolio(context());
    // An open portfolio window decides about posting to cash; the stored setting counts only
    // without one.
    const bool toCash = owner ? owner->postsToCash() : context().store.get(postsToCash);
    // Has to precede showHoldings(), which may move the drop-down to another record.
    finance::sell(context().store, holding(), sale, deduct_.isChecked(), toCash);
    refreshCashAccount(context());
    showHoldings();
    if (owner) {
        owner->revalueAll();
        owner->showFromFirst();
        owner->showSoldLedger();
    }
    clearValues();
    if (holdings_.isEmpty()) {
        if (owner)
            owner->reopenLedgerLater();
        close();
    }
}

void SaleWindow::clearValues() {
    shares_.setNumber(0);
    percent_.setNumber(0);
    price_.setNumber(0);
    showAmounts();
    sell_.setEnabled(false);
}

} // namespace nb::finance
