/*
 * Shows the currency table in a read-only grid and jumps to the first row that matches the typed
 * text. The grid reads the stored table directly, and its column of dollars per unit is a stored
 * figure that must be worked out again whenever the rates change. Opening, an update and a change
 * of search field all end in showAfresh(), which returns the window to an empty search on the
 * first row.
 */
#include "finance/currency/rates_list_window.h"

#include "finance/currency/currency_tables.h"
#include "finance/currency/rates_report.h"
#include "finance/currency/rates_service.h"
#include "platform/output/reports/reports.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QWidget>

namespace nb::finance {
namespace {

// Also used to center the window on the given left position, so the layout and the placement must
// agree on it.
constexpr int windowWidth = 470;
constexpr int highest = 700;
constexpr int startingHeight = 560;
constexpr int raisedBy = 20;
constexpr QColor evenRows{220, 220, 220};
constexpr QColor oddRows{255, 255, 255};

/// Blank where what is stored is no rate.
QString rateText(Record currency, const NumberField& field) {
    // Checks the stored number itself, so an unusable rate shows as an empty cell instead of a
    // misleading figure.
    const double rate = currency[field];
    return isUsableRate(rate) ? QString::number(rate, 'f', 6) : QString();
}

} // namespace

RatesListWindow::RatesListWindow(Context& context, const Arguments& arguments)
    : Window(context, "All Curency Rates"), currencies_(context.store[currencyRates]) {
    setName("CurrencyRatesDisplay");
    setFrame(Frame::CloseOnly);
    setIcon(":/finance/money.svg");
    // Comes before the grid is set up, so that it shows figures that fit the present rates.
    writeDollarsPerUnit(currencies_);
    arrange();
    // The arguments come as top, then left. Unless both are numbers, the window is not moved. A
    // top of 100 and a left of 600 put it at left 365 and top 80.
    const Value top = conversion::valueAt(arguments, 0);
    const Value left = conversion::valueAt(arguments, 1);
    if (top.isNumber() && left.isNumber())
        moveTo(static_cast<int>(left.number()) - windowWidth / 2, static_cast<int>(top.number()) - raisedBy);
    onOpen([this] { showAfresh(); });
}

void RatesListWindow::arrange() {
    // The shade goes by the record number, so neighboring records alternate.
    const auto shaded = [](Record currency) { return currency.number() % 2 == 0 ? evenRows : oddRows; };
    grid_.setColumns({
        {.header = "Currency Name", .field = currencyRates.name.name(), .backColor = shaded},
        {.header = "3 Let ID", .field = currencyRates.code.name(), .width = 60, .backColor = shaded},
        {.header = "Conv Rate to USD",
         .field = currencyRates.perDollar.name(),
         .text = [](Record currency) { return rateText(currency, currencyRates.perDollar); },
         .backColor = shaded},
        {.header = "USD per Unit",
         .field = currencyRates.dollarsPerUnit.name(),
         .text = [](Record currency) { return rateText(currency, currencyRates.dollarsPerUnit); },
         .backColor = shaded},
    });
    grid_.setReadOnly();
    grid_.show(currencies_);
    search_.setToolTip("Right-click to clear");
    search_.onChange([this] { search(); });
    search_.onRightClick([this] {
        search_.setText({});
        grid_.activateCell(1);
        search_.setFocus();
    });
    // The choices count from 1: 1 is the name, 2 the ID. The handler is attached afterward, so
    // this first choice does not run it.
    searchBy_.setChosen(1);
    searchBy_.onChange([this] { showAfresh(); });
    print_.setIcon(":/icons/print.svg");
    // The name must be the one that addRatesReport() registered. The table is handed over as it
    // stands, with the dollars per unit already written.
    print_.onClick([this] { output::printReport(context(), ratesReportName, {.table = &currencies_}); });

    Column{
        Row{searchCaption_, Grow{search_}, searchBy_, print_},
        hint_,
        Grow{grid_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    widget()->setMaximumHeight(highest);
    resize(windowWidth, startingHeight);
}

// An update changes only the units per dollar, so the reciprocals are written anew before the grid
// is refreshed.
void RatesListWindow::showRefreshed() {
    writeDollarsPerUnit(currencies_);
    showAfresh();
}

void RatesListWindow::showAfresh() {
    hint_.setCaption(QString("(Type characters to match in ") +
                     (searchBy_.chosen() == 2 ? "3 Letter ID" : "currency name") + ")");
    // If emptying the box sets off search(), that returns at once on the empty text.
    search_.setText({});
    grid_.refresh();
    grid_.activateCell(1);
    search_.setFocus();
}

// Matches anywhere in the field and regardless of case. "ro" fits both "Euro" and "Romanian Leu",
// and the record that comes first in the table wins. Without a match the active row stays where it
// was.
void RatesListWindow::search() {
    const QString wanted = search_.text().trimmed().toLower();
    if (wanted.isEmpty())
        return;
    const TextField& field = searchBy_.chosen() == 2 ? currencyRates.code : currencyRates.name;
    for (Record currency : currencies_) {
        if (currency[field].toLower().contains(wanted)) {
            grid_.activateCell(currency.number());
            break;
        }
    }
    // Gives the focus back to the box after the jump to a row, so the user can go on typing.
    search_.setFocus();
}

} // namespace nb::finance
