/*
 * Builds the currency window and wires its controls to the stored tables. Two currency lists, the
 * amount boxes and the fuel key feed the conversions, whose four results sit in conversions_ and
 * are handed on to the calculator, its memory or a drag through offer(). The constructor fixes the
 * order: layout, list sources and bound amounts first, then the saved list positions. Docking
 * beside the calculator waits for opening, and closing writes the list positions back.
 */
#include "finance/currency/currency_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "finance/currency/currency_tables.h"
#include "finance/currency/exchange.h"
#include "finance/currency/rates_list_window.h"
#include "lib/text/phrases.h"
#include "platform/core/date_text.h"
#include "platform/core/number_text.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::finance {
namespace {

// Gap right of the calculator's edge, and a shift upward from its top.
constexpr QPoint besideCalculator{4, -4};
constexpr int lowestTopToDock = 5;
constexpr int rateDigits = 14;
constexpr int resultDigits = 15;
constexpr int listDigits = 30;

// The lambdas keep references to the table and the field, so both must outlive the list. The
// list's index goes to the table unchanged, so it serves as a record number.
void listField(DropDown& list, Table& table, const TextField& field) {
    list.setSource(
        {[&table] { return table.count(); }, [&table, &field](int index) { return table[index][field]; }});
}

} // namespace

CurrencyWindow::CurrencyWindow(const tools::Suite& suite)
    : ToolWindow(suite, "Currency Exchange Rates "),
      first_(store()[currencyRates]),
      second_(store()[secondCurrencyRates]),
      updated_(store()[updatedRates]),
      amounts_(store()[exchangeValues].first()) {
    setName("CURRENCYRATE");
    setFrame(Frame::NoMaximize);
    setIcon(":/finance/money.svg");
    // With no reply recorded yet, the table gets one record dated with the shipped rates, so
    // showLastUpdate() below has a record to draw on.
    if (updated_.isEmpty())
        updated_.append({{updatedRates.lastUpdate, shippedRatesDate()}});
    // The variable names count from 1 and the array from 0: nconv1 goes with conversions_[0],
    // nconv4 with conversions_[3].
    for (int index = 0; index < 4; ++index)
        addVariable(QString("nconv%1").arg(index + 1), conversions_[index]);
    arrange();
    connectLists();
    connectAmounts();
    connectFuel();
    connectKeys();
    showLastUpdate();
    // Comes after connectLists(), since the positions chosen here refer to rows that the lists can
    // only supply once they have a source.
    restorePositions();
    onOpen([this] {
        dockBesideCalculator();
        noteUnusableStoredRates();
    });
    // Leaving the window presses the fuel key if it is enabled, so a pending fuel price is worked
    // out without a click. The key starts disabled in arrange().
    onDeactivate([this] {
        if (calculateFuel_.isEnabled())
            calculateFuel_.click();
    });
    onClose([this] { saveOnClose(); });
    enableUpdate_.start();
}

void CurrencyWindow::arrange() {
    for (NumberBox* box : {&rate_, &dollarsPerUnit_, &crossRate_, &inverseCrossRate_}) {
        box->setReadOnly();
        box->setWidthInDigits(rateDigits);
    }
    for (TextBox* box : {&toDollarsResult_, &fromDollarsResult_, &toSecondResult_, &fromSecondResult_}) {
        box->setResultLook();
        box->setWidthInDigits(resultDigits);
    }
    for (DropDown* list : {&firstName_, &secondName_})
        list->setWidthInDigits(listDigits);
    dollarHeading_.setBold(true);
    secondHeading_.setBold(true);
    // The heading names the chosen currency, and the names are the rows of a table that may hold any.
    secondHeading_.setElided();
    fuelHeading_.setBold(true);
    liters_.setNumber(1);
    calculateFuel_.setEnabled(false);
    indicator_.setVisible(false);
    indicator_.setBold(true);
    print_.setIcon(":/icons/print.svg");
    update_.setPrimary();
    clearDollars_.setToolTip("Click to clear first value\n  - OR -\nRight click to clear second value");
    clearSecond_.setToolTip(clearDollars_.toolTip());
    clearOnExit_.setToolTip("Check to clear entered exchange values when form is closed");

    // The stretch takes up the spare width, so the results line up at the right edge whatever the
    // length of the direction text.
    const auto amountRow = [](CentsPair& pair, Label& direction, TextBox& result) {
        return Row{pair.amount, pair.cents, direction, Stretch{}, result};
    };
    Column{
        Group{{},
              Column{
                  Grid{{"Currency Country / Name", "3-Let ID", "Exchange Rate: "},
                       {Grow{firstName_}, firstCode_, Row{rate_, rateCaption_}},
                       {{}, {}, Row{dollarsPerUnit_, dollarsPerUnitCaption_}}},
              }},
        Group{{},
              Column{dollarHeading_, amountRow(toDollars_, toDollarsDirection_, toDollarsResult_),
                     amountRow(fromDollars_, fromDollarsDirection_, fromDollarsResult_),
                     Row{Stretch{}, clearDollars_}}},
        Group{{},
              Column{secondHeading_,
                     Grid{{"Second currency", "3-Let ID", "Exchange Rate: "},
                          {Grow{secondName_}, secondCode_, Row{crossRate_, crossRateCaption_}},
                          {{}, {}, Row{inverseCrossRate_, inverseCrossRateCaption_}}},
                     amountRow(toSecond_, toSecondDirection_, toSecondResult_),
                     amountRow(fromSecond_, fromSecondDirection_, fromSecondResult_),
                     Row{Stretch{}, clearSecond_}}},
        Group{{},
              Column{fuelHeading_,
                     Row{"price per liter:", fuelPrice_, localCurrency_, "X", liters_, "liters", Stretch{},
                         calculateFuel_},
                     Row{perGallon_, Stretch{}, forLiters_}}},
        Row{update_, lastUpdate_, Stretch{}, indicator_},
        Row{viewAll_, print_, Stretch{}, clearOnExit_},
    }
        .attachTo(*this);
    // The window can only be fitted once the layout above is attached.
    fitToContent();
}

// The name list and the code list of a pair read the same table in the same order, so one index
// means the same currency in both, and a change in either goes to the same choose method.
void CurrencyWindow::connectLists() {
    listField(firstName_, first_, currencyRates.name);
    listField(firstCode_, first_, currencyRates.code);
    listField(secondName_, second_, secondCurrencyRates.name);
    listField(secondCode_, second_, secondCurrencyRates.code);
    for (DropDown* list : {&firstName_, &firstCode_})
        list->onChange([this, list] { chooseFirst(list->index()); });
    for (DropDown* list : {&secondName_, &secondCode_})
        list->onChange([this, list] { chooseSecond(list->index()); });
}

// The amounts are bound to their stored record first, so that what follows starts from the saved
// values.
void CurrencyWindow::connectAmounts() {
    toDollars_.amount.bind(amounts_, exchangeValues.toDollars);
    fromDollars_.amount.bind(amounts_, exchangeValues.fromDollars);
    toSecond_.amount.bind(amounts_, exchangeValues.toSecond);
    fromSecond_.amount.bind(amounts_, exchangeValues.fromSecond);
    clearOnExit_.bind(amounts_, exchangeValues.clearsOnExit);
    // Only the amounts are bound to the record, so the cents boxes are worked out from them: a
    // stored 12.34 sets its cents box to 34.
    for (CentsPair* pair : {&toDollars_, &fromDollars_, &toSecond_, &fromSecond_})
        pair->cents.setNumber(centsOf(pair->amount.number()));
    for (CentsPair* pair : {&toDollars_, &fromDollars_})
        pair->amount.onAnyChange([this] { convertWithDollars(); });
    for (CentsPair* pair : {&toSecond_, &fromSecond_})
        pair->amount.onAnyChange([this] { convertBetween(); });
    for (CentsPair* pair : {&toDollars_, &fromDollars_, &toSecond_})
        pair->amount.onRightClick([pair] { pair->clear(); });

    offerRate(rate_, rateCaption_);
    offerRate(dollarsPerUnit_, dollarsPerUnitCaption_);
    offerRate(crossRate_, crossRateCaption_);
    offerRate(inverseCrossRate_, inverseCrossRateCaption_);
    // One row for each result box. The index picks the slot of conversions_, and the codes are
    // functions rather than strings because the user can choose another currency after this wiring
    // is done.
    const struct {
        TextBox& box;
        int index;
        CentsPair& pair;
        std::function<QString()> from, to;
        const char* ending;
    } results[] = {
        {toDollarsResult_, 0, toDollars_, [this] { return firstCode(); }, [] { return QString("USD"); },
         ") >> "},
        {fromDollarsResult_, 1, fromDollars_, [] { return QString("USD"); }, [this] { return firstCode(); },
         ") ="},
        {toSecondResult_, 2, toSecond_, [this] { return firstCode(); }, [this] { return secondCode(); },
         ") >> "},
        {fromSecondResult_, 3, fromSecond_, [this] { return secondCode(); }, [this] { return firstCode(); },
         ") >> "},
    };
    for (const auto& result : results) {
        // Copies from and to, because the results array is gone when this method returns while the
        // label is still needed at later clicks. The pair is a member, so a reference to it is
        // enough.
        const auto label = [this, &pair = result.pair, from = result.from, to = result.to] {
            return resultLabel(pair, from(), to());
        };
        // With 12.5 entered for EUR in the first pair, the label is "12.50 EUR to USD" and the
        // tape caption "(12.50 EUR to USD) >> ".
        offer(result.box,
              {.value = [this, index = result.index] { return conversions_[index]; },
               .shown = [&box = result.box] { return box.text(); },
               .tapeCaption = [label, ending = QString(result.ending)] { return "(" + label() + ending; },
               .label = label});
    }
}

QString CurrencyWindow::resultLabel(const CentsPair& pair, const QString& from, const QString& to) const {
    return fixedText(pair.amount.number(), 2).trimmed() + " " + from + " to " + to;
}

// Keeps references to the box and its caption, so both must be members that live as long as the
// window. Number and caption are read at the moment of use and follow the chosen currency.
void CurrencyWindow::offerRate(NumberBox& box, const Label& caption) {
    offer(box, {.value = [&box] { return box.number(); },
                .shown = [&box] { return fixedText(box.number(), 6).trimmed(); },
                .tapeCaption = [&caption] { return "CurrConv[" + caption.caption().trimmed() + "] ="; },
                .label = [&caption] { return caption.caption(); }});
}

// The handlers copy the offer, since callers pass a temporary. They look for the calculator anew
// at each use, as it may be opened or closed while this window stays open. Without it, clicks do
// nothing and the tooltip is empty.
void CurrencyWindow::offer(Control& box, const Offer& offer) {
    box.onClick([this, offer] {
        if (context().windows.find(calc::mainWindowName))
            toCalculator({offer.value(), offer.tapeCaption()});
    });
    box.onRightClick([this, offer] {
        if (context().windows.find(calc::mainWindowName))
            toMemory({{offer.value(), offer.label()}});
    });
    box.setToolTip([this, offer]() -> QString {
        if (!context().windows.find(calc::mainWindowName))
            return {};
        const QString shown = lib::quoted(offer.shown());
        return "Click to transfer " + shown + " To Calc level " +
               lib::quoted(QString::number(calculator().level())) + "\nRight-click to transfer " + shown +
               " to memory with label " + lib::quoted(offer.label());
    });
    // Dragging is set up without asking for the calculator.
    dragsNumber(box, offer.value);
}

// The first record of each table carries the list position for the whole list. An empty table
// counts as position 0, which leads to the default.
void CurrencyWindow::restorePositions() {
    const int firstSaved = first_.isEmpty() ? 0 : first_.first()[currencyRates.savedPosition];
    const int secondSaved = second_.isEmpty() ? 0 : second_.first()[secondCurrencyRates.savedPosition];
    // The first list never opens on position 1: a saved 0 or 1 becomes 2, and higher values are
    // kept. The second list accepts 1 and falls back to it.
    chooseFirst(firstSaved > 1 ? firstSaved : 2);
    chooseSecond(secondSaved > 0 ? secondSaved : 1);
}

void CurrencyWindow::dockBesideCalculator() {
    // Inside this method the local name hides calculator(), which offer() uses for the level.
    Window* calculator = context().windows.find(calc::mainWindowName);
    if (!calculator)
        return;
    // A calculator whose top is at 5 or less gives no height to follow, so this window keeps its
    // own top. Otherwise a calculator at left 100 and top 200, 300 wide, puts this window at left
    // 404 and top 196.
    const int top =
        calculator->top() > lowestTopToDock ? calculator->top() + besideCalculator.y() : this->top();
    moveTo(calculator->left() + calculator->width() + besideCalculator.x(), top);
}

// Writes the positions where restorePositions() looks for them. Empty tables are skipped, as they
// have no first record to write to.
void CurrencyWindow::saveOnClose() {
    if (!first_.isEmpty())
        first_.first().set(currencyRates.savedPosition, firstName_.index());
    if (!second_.isEmpty())
        second_.first().set(secondCurrencyRates.savedPosition, secondName_.index());
    // The amount boxes are bound to the stored record, so zeroing them is meant for the next
    // opening as much as for this one.
    if (clearOnExit_.isChecked()) {
        for (CentsPair* pair : {&toDollars_, &fromDollars_, &toSecond_, &fromSecond_})
            pair->amount.setNumber(0);
    }
    // The list of all rates does not stay open without this window.
    context().windows.close(RatesListWindow::module);
}

} // namespace nb::finance
