/*
 * Shows the cash ledger with its balance and posts deposits and withdrawals to it. Both keys and
 * the scripted method lead to post, which leaves the ledger entry to postCash and then calls
 * showBalance. The balance shown comes from the last ledger record, while the box is also bound to
 * the cash balance in the first record of the price list. Code that posts cash from elsewhere
 * calls refreshCashAccount to bring an open window up to date.
 */
#include "finance/stocks/cash_window.h"

#include "dialogs/dialogs.h"
#include "finance/stocks/portfolio.h"
#include "finance/stocks/stock_tables.h"
#include "finance/stocks/stock_windows.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::finance {
namespace {

constexpr int windowWidth = 446;
constexpr int startingHeight = 460;
constexpr QColor positive{0, 255, 64};
constexpr QColor negative{255, 0, 0};
constexpr QColor black{0, 0, 0};

} // namespace

CashWindow::CashWindow(Context& context)
    : Window(context, "Cash Account"), ledger_(context.store[cashLedger]) {
    setName("CASHACCOUNT");
    setIcon(":/finance/money.svg");
    setFrame(Frame::NoMaximize);
    arrange();
    showBalance();
    // Posts the amount that stands in the box, just as the keys do; true withdraws and false
    // deposits.
    addMethod("DoTransaction(lwithdrawal)", [this](bool withdrawal) { post(withdrawal); });
}

void CashWindow::arrange() {
    // The text and colour functions run after this lambda has returned and hold the field by
    // reference, so the field must outlive the grid, as those of cashLedger do.
    const auto signed_ = [](const NumberField& field) {
        return GridColumn{.header = {},
                          .field = field.name(),
                          .width = 100,
                          .text = [&field](Record row) { return groupedText(row[field], 2); },
                          .foreColor = [&field](Record row) { return row[field] < 0 ? negative : black; }};
    };
    GridColumn amount = signed_(cashLedger.amount);
    amount.header = "Amount";
    GridColumn balance = signed_(cashLedger.balance);
    balance.header = "Balance";
    grid_.setColumns({{.header = "Trans Date", .field = cashLedger.date.name(), .width = 90},
                      {.header = "Purpose", .field = cashLedger.purpose.name()},
                      amount,
                      balance});
    grid_.setReadOnly();
    grid_.show(ledger_);
    balance_.bind(context().store[priceList].first(), priceList.cashBalance);
    balance_.setDisplayLook(positive);
    balance_.paintExactColors();
    amount_.setRange(0, 99999999.99);
    // The amount is entered without a sign, which post adds, so both keys need a number above 0.
    amount_.onAnyChange([this] {
        deposit_.setEnabled(amount_.number() > 0);
        withdraw_.setEnabled(amount_.number() > 0);
    });
    deposit_.setEnabled(false);
    withdraw_.setEnabled(false);
    deposit_.onClick([this] { post(false); });
    withdraw_.onClick([this] { post(true); });
    clear_.onClick([this] { clearLedger(); });
    Column{
        Form{{"Cash Account Balance:", balance_},
             {"Amount:", amount_},
             {"Purpose:", Row{Grow{purpose_}, "(Optional)"}}},
        "(Enter positive amount to enable Dep/Wdraw buttons)",
        Row{deposit_, withdraw_, Stretch{}},
        Group{"Cash Account Ledger", Grow{grid_}},
        Row{Stretch{}, clear_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    resize(windowWidth, startingHeight);
}

void CashWindow::showBalance() {
    // Each record carries the running balance, so the last one is enough and nothing is summed.
    if (!ledger_.isEmpty())
        balance_.setNumber(ledger_.last()[cashLedger.balance]);
    else
        balance_.setNumber(0);
    balance_.setForeColor(balance_.number() < 0 ? negative : positive);
    grid_.refresh();
    // Records count from 1, so count() is the row of the newest movement.
    if (!ledger_.isEmpty())
        grid_.activateCell(ledger_.count());
}

void CashWindow::post(bool withdrawal) {
    if (purpose_.text().trimmed().isEmpty())
        purpose_.setText(QString("Cash ") + (withdrawal ? "Withdrawal" : "Deposit"));
    // A withdrawal is posted as a negative amount: 50 withdrawn from 200 is entered as -50 and
    // leaves 150.
    const double amount = withdrawal ? -amount_.number() : amount_.number();
    postCash(context().store, context().desktop.clock.today(), purpose_.text(), amount);
    amount_.setNumber(0);
    purpose_.setText({});
    showBalance();
}

void CashWindow::clearLedger() {
    if (!dialogs::ask(context(), "Confirm you want to clear ledger and cash balance!"))
        return;
    // postCash starts from 0 when the ledger is empty, so clearing it also restarts the running
    // balance.
    ledger_.clear();
    balance_.setNumber(0);
    showBalance();
}

void refreshCashAccount(Context& context) {
    // With the window closed there is nothing to do, as its constructor reads the balance when it
    // opens.
    if (auto* account = context.windows.find<CashWindow>(cashAccountModule))
        account->showBalance();
}

} // namespace nb::finance
