// What the currency window shows, and how it brings its rates up to date.

#include "dialogs/dialogs.h"
#include "finance/currency/currency_tables.h"
#include "finance/currency/currency_window.h"
#include "finance/currency/exchange.h"
#include "finance/currency/rate_update.h"
#include "finance/currency/rates_list_window.h"
#include "finance/currency/rates_report.h"
#include "lib/text/phrases.h"
#include "platform/core/date_text.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QSet>

#include <algorithm>

namespace nb::finance {
namespace {

// The time for each line of a notice; noteMissing multiplies it by the number of lines.
constexpr double noticeSeconds = 0.5;
constexpr int watchdogMessageSeconds = 5;

QString dollars(double amount) {
    return "$" + groupedText(amount, 2);
}

} // namespace

// The position in the name list doubles as the record number in first_. Without a matching record
// the code is empty.
QString CurrencyWindow::firstCode() const {
    return first_.has(firstName_.index()) ? first_[firstName_.index()][currencyRates.code].trimmed()
                                          : QString();
}

QString CurrencyWindow::secondCode() const {
    return second_.has(secondName_.index()) ? second_[secondName_.index()][currencyRates.code].trimmed()
                                            : QString();
}

// Gives 0 when no currency is chosen. Callers take 0 as having no rate and test for a positive
// value before they divide.
double CurrencyWindow::firstRate() const {
    return first_.has(firstName_.index()) ? storedRate(first_[firstName_.index()]) : 0;
}

double CurrencyWindow::secondRate() const {
    return second_.has(secondName_.index()) ? storedRate(second_[secondName_.index()]) : 0;
}

// Makes one currency the first everywhere: both lists, the table's current record, the rates and
// the fuel price. A position without a record changes nothing.
void CurrencyWindow::chooseFirst(int position) {
    if (!first_.has(position))
        return;
    firstName_.setIndex(position);
    firstCode_.setIndex(position);
    // The fuel price box is bound to the current record of first_, so the table must move before
    // the box is refreshed.
    first_.goTo(position);
    fuelPrice_.refresh();
    showRates();
    checkFuelKey();
    // A fuel result still on show belongs to the previous currency, so it is either worked out
    // again or hidden.
    if (calculateFuel_.isEnabled()) {
        calculateFuel_.click();
    } else {
        perGallon_.setVisible(false);
        forLiters_.setVisible(false);
    }
}

// Only the cross rates depend on the second currency, so the dollar figures are left alone.
void CurrencyWindow::chooseSecond(int position) {
    if (!second_.has(position))
        return;
    secondName_.setIndex(position);
    secondCode_.setIndex(position);
    second_.goTo(position);
    showCrossRates();
}

// Refreshes all that depends on the first currency, ending with the cross rates and both sets of
// conversions.
void CurrencyWindow::showRates() {
    const QString code = firstCode();
    const QString name =
        first_.has(firstName_.index()) ? first_[firstName_.index()][currencyRates.name] : QString();
    rate_.setNumber(firstRate());
    rateCaption_.setCaption(code + " per $USD");
    dollarsPerUnit_.setNumber(firstRate() > 0 ? 1 / firstRate() : 0);
    dollarsPerUnitCaption_.setCaption("$USD per " + code);
    secondHeading_.setCaption("Convert " + name.trimmed() + " (" + code + ") into another currency");
    fuelHeading_.setCaption("Convert " + lib::quoted(code) + " gasoline price per liter into $USD/Gal");
    localCurrency_.setCaption(code);
    toDollarsDirection_.setCaption(code + " to USD");
    fromDollarsDirection_.setCaption("USD to " + code);
    showCrossRates();
    convertWithDollars();
}

void CurrencyWindow::showCrossRates() {
    // Both rates are units per dollar, so the dollar cancels out. With 0.9 for the first and 150
    // for the second, one unit of the second costs 0.006 of the first, and the inverse is about
    // 166.67.
    const double cross = secondRate() > 0 ? firstRate() / secondRate() : 0;
    crossRate_.setNumber(cross);
    crossRateCaption_.setCaption(firstCode() + " per " + secondCode());
    inverseCrossRate_.setNumber(cross > 0 ? 1 / cross : 0);
    inverseCrossRateCaption_.setCaption(secondCode() + " per " + firstCode());
    toSecondDirection_.setCaption(firstCode() + " to " + secondCode());
    fromSecondDirection_.setCaption(secondCode() + " to " + firstCode());
    convertBetween();
}

void CurrencyWindow::convertWithDollars() {
    const double rate = firstRate();
    // Rates are units per dollar, so going to dollars divides: 90 units at 0.9 make 100 dollars.
    // conversions_ keeps the number itself beside the formatted text.
    conversions_[0] = rate > 0 ? toDollars_.amount.number() / rate : 0;
    conversions_[1] = fromDollars_.amount.number() * rate;
    toDollarsResult_.setText(dollars(conversions_[0]));
    fromDollarsResult_.setText(dollars(conversions_[1]));
}

void CurrencyWindow::convertBetween() {
    const double first = firstRate();
    const double second = secondRate();
    // The amount goes through dollars in one expression: 90 of the first at 0.9, into a second at
    // 150, gives 90 * 150 / 0.9 = 15000. A missing rate for the divisor gives 0.
    conversions_[2] = first > 0 ? toSecond_.amount.number() * second / first : 0;
    conversions_[3] = second > 0 ? fromSecond_.amount.number() * first / second : 0;
    toSecondResult_.setText(dollars(conversions_[2]));
    fromSecondResult_.setText(dollars(conversions_[3]));
}

// The liters are not tested, so a price per gallon can be had without them.
void CurrencyWindow::checkFuelKey() {
    calculateFuel_.setEnabled(fuelPrice_.number() > 0 && firstRate() > 0);
}

void CurrencyWindow::showFuelPrice() {
    if (firstRate() <= 0)
        return;
    const FuelPrice price = fuelPrice(fuelPrice_.number(), firstRate(), liters_.number());
    perGallon_.setCaption(price.perGallon);
    forLiters_.setCaption(price.forLiters);
    perGallon_.setVisible(true);
    forLiters_.setVisible(true);
}

void CurrencyWindow::connectFuel() {
    fuelPrice_.bind(first_, currencyRates.fuelPrice);
    fuelPrice_.setRange(0, 99999.99);
    liters_.setRange(0, 999.99);
    for (NumberBox* box : {&fuelPrice_, &liters_}) {
        // This only enables or disables the key; the result is worked out on leaving the box or on
        // a click.
        box->onChange([this] { checkFuelKey(); });
        box->onLeave([this] {
            if (calculateFuel_.isEnabled())
                calculateFuel_.click();
        });
    }
    calculateFuel_.onClick([this] { showFuelPrice(); });
    perGallon_.setBold(true);
    forLiters_.setBold(true);
}

void CurrencyWindow::connectKeys() {
    // A left click clears the amount going to dollars and a right click the one coming from them;
    // the second key does the same for the other pair.
    clearDollars_.onClick([this] { toDollars_.amount.setNumber(0); });
    clearDollars_.onRightClick([this] { fromDollars_.amount.setNumber(0); });
    clearSecond_.onClick([this] { toSecond_.amount.setNumber(0); });
    clearSecond_.onRightClick([this] { fromSecond_.amount.setNumber(0); });
    update_.onClick([this] { updateRates(); });
    // applyReply disables the update key after a successful update, and this tick makes it
    // available again.
    enableUpdate_.onTick([this] { update_.setEnabled(true); });
    watchdog_.onTick([this] { watchdogFired(); });
    viewAll_.onClick([this] {
        // A list that is already open is restored and raised, so no second one is opened.
        if (Window* list = context().windows.find(RatesListWindow::module)) {
            list->setState(WindowState::Normal);
            list->bringToFront();
        } else {
            context().windows.open(RatesListWindow::module, {top(), left()});
        }
    });
    print_.onClick([this] {
        // The report prints from first_, so its dollars per unit must be written before printing
        // starts.
        writeDollarsPerUnit(first_);
        output::printReport(context(), ratesReportName, {.table = &first_});
    });
}

void CurrencyWindow::showLastUpdate() {
    lastUpdate_.setCaption("Last Update: " + dateTimeText(updated_.first()[updatedRates.lastUpdate]));
}

// Runs one update from request to result. The watchdog can fire and the window can close while
// fetchRates waits, so the state is checked again after it returns and before anything is applied.
void CurrencyWindow::updateRates() {
    watchdog_.start();
    watchdogDue_ = false;
    indicator_.setVisible(true);
    // Drops the rates of the last reply but keeps record 1, which holds the reply itself and the
    // update time.
    updated_.resize(1);

    RatesReply reply;
    // While this is set, watchdogFired only notes that it was due. It must be cleared on each way
    // out of the request, or later timeouts would never be reported.
    requesting_ = true;
    try {
        reply = fetchRates(context().desktop);
    } catch (const Error&) {
        requesting_ = false;
        watchdog_.stop();
        indicator_.setVisible(false);
        throw;
    }
    requesting_ = false;
    // The window may have been closed during the request, and then nothing more is shown or
    // stored.
    if (!isOpen())
        return;
    // Once the watchdog was due, even a reply that did arrive is dropped, and the delayed timeout
    // message is shown now that requesting_ is false.
    if (reply.outcome == RatesReply::Outcome::TimedOut || watchdogDue_) {
        watchdogFired();
        return;
    }
    // A reply without a single usable rate is treated like no response, so it cannot replace the
    // last good one.
    if (reply.outcome == RatesReply::Outcome::Received && !parseRates(reply.text.toUtf8()).usable.empty()) {
        applyReply(reply.text);
        return;
    }
    indicator_.setVisible(false);
    dialogs::warnInside(context(), "No response", "No response from currency rates server!");
}

void CurrencyWindow::applyReply(const QString& reply) {
    watchdog_.stop();
    // One time is taken for both the currency records and the stored reply, so their stamps agree.
    const QDateTime now = context().desktop.clock.now();
    const ParsedRates rates = parseRates(reply.toUtf8());
    const QStringList missing = applyRates(first_, rates.usable, now);
    // Only the rates that some currency took are kept: a reply may name any number of codes.
    const QSet<QString> unknown(missing.begin(), missing.end());
    std::vector<QuotedRate> used;
    std::ranges::copy_if(rates.usable, std::back_inserter(used),
                         [&unknown](const QuotedRate& rate) { return !unknown.contains(rate.code); });
    recordReply(updated_, reply, used, now);
    // The second table is copied from the first, so the new rates must already be in it.
    copyCurrencies(first_, second_);

    // The positions are read before the lists are refilled, so that the same choices can be
    // restored afterwards.
    const int firstPosition = firstName_.index();
    const int secondPosition = secondName_.index();
    for (DropDown* list : {&firstName_, &firstCode_, &secondName_, &secondCode_})
        list->requery();
    // The first currency comes last because choosing it recomputes everything, cross rates
    // included, with the second one already in place.
    chooseSecond(secondPosition);
    chooseFirst(firstPosition);
    showLastUpdate();
    update_.setEnabled(false);
    indicator_.setVisible(false);
    firstName_.setFocus();
    // A rates list that is open is refreshed; a closed one is not opened.
    if (auto* list = context().windows.find<RatesListWindow>(RatesListWindow::module))
        list->showRefreshed();
    noteMissing(missing, rates.refused);
}

void CurrencyWindow::watchdogFired() {
    // During a request the message is put off: updateRates sees the flag once the request has
    // ended and calls this method again.
    if (requesting_) {
        watchdogDue_ = true;
        return;
    }
    watchdog_.stop();
    indicator_.setVisible(false);
    dialogs::showBrief(context(), "No internet connection", "CC Message", watchdogMessageSeconds);
}

// Sums up in one short notice what the update could not use. Seven missing codes and some refused
// ones give five named lines, "2 more currencies not found" and one line for the refused, so seven
// lines and 3.5 seconds. With nothing to report, no notice appears.
void CurrencyWindow::noteMissing(const QStringList& codes, const QStringList& refused) {
    constexpr int namedCodes = 5;
    QStringList lines;
    // The count is capped at the list's size because first(n) must not ask for more than there is.
    for (const QString& code : codes.first(std::min<qsizetype>(codes.size(), namedCodes)))
        lines << "Currency " + code + " not found";
    if (codes.size() > namedCodes)
        lines << groupedText(double(codes.size() - namedCodes)) + " more currencies not found";
    if (!refused.isEmpty())
        lines << "No usable rate for " + firstFew(refused);
    if (!lines.isEmpty())
        context().prompts.notice(lines.join("   "), noticeSeconds * static_cast<double>(lines.size()));
}

// Checks first_ only, and stays silent when all its stored rates can be used.
void CurrencyWindow::noteUnusableStoredRates() {
    if (const QStringList unusable = unusableRates(first_); !unusable.isEmpty())
        context().prompts.notice("The stored rates of " + firstFew(unusable) +
                                 " are not rates and are not used. Update the rates to replace them.");
}

} // namespace nb::finance
