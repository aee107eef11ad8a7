// How the portfolio window buys: the company lists, their searches and the purchase.

#include "dates/pickers.h"
#include "dialogs/dialogs.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/portfolio_window.h"
#include "finance/stocks/price_update.h"
#include "finance/stocks/quotes.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "lib/text/phrases.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

#include <QGuiApplication>

namespace nb::finance {
namespace {

constexpr int symbolDigits = 8;
constexpr int searchDigits = 18;
constexpr int nameWidth = 205;
constexpr QPoint calendarOffset{-120, -100};

} // namespace

// Both lists read the same company table by the same position, so one number picks the symbol in
// one and the name of that company in the other.
void PortfolioWindow::connectPurchase() {
    symbols_.setSource({[this] { return companies_.count(); },
                        [this](int index) { return companies_[index][companies.symbol]; }});
    names_.setSource({[this] { return companies_.count(); },
                      [this](int index) { return companies_[index][companies.name]; }});
    symbols_.setWidthInDigits(symbolDigits);
    names_.setFixedWidth(nameWidth);
    symbols_.setToolTip("Stock Symbol ");
    names_.setToolTip("Company or ETF");
    // A choice in either list goes through chooseCompany, which moves the other list along and
    // fills in the type.
    for (DropDown* list : {&symbols_, &names_})
        list->onChange([this, list] { chooseCompany(list->index()); });
    type_.setReadOnly();
    type_.setWidthInDigits(symbolDigits);

    nameSearch_.setToolTip("Enter company name or ETF to search for\nRight-click to clear");
    nameSearch_.setWidthInDigits(searchDigits);
    nameSearch_.onChange([this] { searchByName(); });
    nameSearch_.onRightClick([this] { nameSearch_.setText({}); });
    symbolSearch_.setToolTip("Enter Stock Symbol letters to search for\nRight-click to clear");
    symbolSearch_.setUpperCase();
    symbolSearch_.setWidthInDigits(symbolDigits);
    symbolSearch_.onChange([this] { searchBySymbol(); });
    // The search runs here as well, so that the mark for using the typed symbol is cleared
    // together with the text.
    symbolSearch_.onRightClick([this] {
        symbolSearch_.setText({});
        searchBySymbol();
    });
    // Leaving by the keyboard goes on to the date; a click elsewhere lands where it was aimed.
    symbolSearch_.onLeave([this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            date_.setFocus();
    });

    date_.setToolTip("Right-click for today's date");
    date_.onRightClick([this] { date_.setDate(context().desktop.clock.today()); });
    calendar_.setIcon(dates::calendarIcon);
    calendar_.onClick([this] {
        // Without a valid date in the box the calendar starts at today.
        const QDate start = date_.date().isValid() ? date_.date() : context().desktop.clock.today();
        date_.setDate(dates::pickDate(
            context(), {.start = start, .caption = "Select Start Date", .anchor = &calendar_}));
    });
    for (NumberBox* box : {&price_, &shares_}) {
        box->setDigitsOnly();
        box->setToolTip("Right-click to clear");
        box->resetsOnRightClick();
    }
    // Any of the three inputs can complete or spoil a purchase, so each one checks the key again;
    // the call at the end of this method sets its first state.
    for (Input* input : std::initializer_list<Input*>{&date_, &price_, &shares_})
        input->onAnyChange([this] { checkPurchaseKey(); });
    getPrice_.onClick([this] { getPrice(); });
    add_.setPrimary();
    add_.setToolTip(
        [this] { return "Add " + lib::quoted(symbols_.text().trimmed()) + " to equities table"; });
    add_.onClick([this] { purchase(); });
    checkPurchaseKey();
}

// Brings both lists and the type to one company. A position that is no record, as when nothing is
// chosen, changes nothing.
void PortfolioWindow::chooseCompany(int position) {
    if (!companies_.has(position))
        return;
    symbols_.setIndex(position);
    names_.setIndex(position);
    type_.setText(companies_[position][companies.type].trimmed());
}

void PortfolioWindow::searchByName() {
    const QString wanted = nameSearch_.text().trimmed().toUpper();
    if (wanted.isEmpty())
        return;
    // The first name in table order that holds the text anywhere wins, whatever its case: "oil"
    // finds the first name with OIL in it.
    for (Record company : companies_) {
        if (company[companies.name].toUpper().contains(wanted))
            return chooseCompany(company.number());
    }
}

void PortfolioWindow::searchBySymbol() {
    const QString wanted = symbolSearch_.text().trimmed().toUpper();
    bool found = false;
    for (Record company : companies_) {
        // A symbol has to match as a whole, unlike a name: typing "AB" does not choose "ABC".
        if (!wanted.isEmpty() && company[companies.symbol].trimmed().toUpper() == wanted) {
            chooseCompany(company.number());
            found = true;
            break;
        }
    }
    // A typed symbol that is not in the list is marked for use, so that purchase takes it instead
    // of the chosen one. A match or an empty box clears the mark, and the lists count again.
    useTypedSymbol_.setChecked(!found && !wanted.isEmpty());
}

void PortfolioWindow::checkPurchaseKey() {
    // Any number but 0 enables the key; purchase itself refuses those below 0.
    add_.setEnabled(date_.date().isValid() && price_.number() != 0 && shares_.number() != 0);
}

// Gives the one symbol that both the price request and the purchase use, so the price asked for
// belongs to what is bought.
QString PortfolioWindow::typedOrChosenSymbol() const {
    return useTypedSymbol_.isChecked() ? symbolSearch_.text().trimmed().toUpper() : symbols_.text().trimmed();
}

void PortfolioWindow::getPrice() {
    price_.setNumber(askOnePrice(context(), typedOrChosenSymbol()));
}

// Runs the company dialog for a symbol and chooses the new company in the lists. Gives false when
// the dialog comes back with an empty text, which purchase takes as giving up.
bool PortfolioWindow::addCompanyFor(const QString& symbol) {
    if (context().windows.run(companyDialogModule, {symbol}).text().isEmpty())
        return false;
    // The dialog has added a record and sorted the table, so the lists must be read again before a
    // position in them is chosen.
    for (DropDown* list : {&symbols_, &names_})
        list->requery();
    if (const std::optional<Record> company = companies_.find(companies.symbol, symbol))
        chooseCompany(company->number());
    return true;
}

// Checks the symbol, sees that its company is listed, asks the user and only then buys. Each way
// out before the call of buy leaves the holdings and the cash ledger as they were.
void PortfolioWindow::purchase() {
    const QString symbol = typedOrChosenSymbol();
    // buy makes the same check, but here it comes before the dialog, so that no company is added
    // under a symbol that would then be refused.
    if (!isUsableSymbol(symbol))
        throw Error("A symbol cannot be empty or hold a comma. Type another symbol.");
    // The dialog is needed only for a typed symbol that differs from the chosen one; typing the
    // symbol that is already chosen goes straight on.
    if (useTypedSymbol_.isChecked() && symbol != symbols_.text().trimmed() && !addCompanyFor(symbol))
        return;
    const double shares = shares_.number();
    const double price = price_.number();
    if (shares < 0 || price < 0)
        throw Error("A purchase needs a price and a number of shares above 0.");
    const QString question = "Confirm Buy " + sharesText(shares, true) + " Shares of " + lib::quoted(symbol) +
                             " for " + valuationText(shares * price) + "?";
    if (!dialogs::ask(context(), question))
        return;
    // The name and type are read from the controls only now, because addCompanyFor may have chosen
    // another company in them.
    buy(store(),
        {.symbol = symbol,
         .company = names_.text().trimmed(),
         .type = type_.text().trimmed(),
         .date = date_.date(),
         .price = price,
         .shares = shares},
        cashLedgerOn_.isChecked());
    // buy leaves the new holding without a market value, so the revaluation comes before the list
    // is shown again.
    revalueAll();
    showFromFirst();
    price_.setNumber(0);
    shares_.setNumber(0);
    // The price and shares are back at 0, so the key stays off until both are entered again.
    add_.setEnabled(false);
    useTypedSymbol_.setChecked(false);
    // buy may have posted to the ledger, and an open cash window does not notice that by itself.
    refreshCashAccount(context());
}

} // namespace nb::finance
