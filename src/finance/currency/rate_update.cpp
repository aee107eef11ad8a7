/*
 * Moves quoted rates into the stored tables and judges what is stored there. recordReply() keeps
 * the reply itself, applyRates() writes the rates to the currencies by code, and copyCurrencies()
 * brings a second table into line. Readers get a rate through storedRate(), which turns an
 * unusable one into 0.
 */
#include "finance/currency/rate_update.h"

#include "finance/currency/currency_tables.h"
#include "platform/core/number_text.h"
#include "platform/tables/table.h"

#include <QHash>

namespace nb::finance {

void recordReply(Table& updated, const QString& reply, const std::vector<QuotedRate>& rates,
                 const QDateTime& when) {
    if (updated.isEmpty())
        updated.append();
    // Drops the rate records of the previous reply. A reply with three rates thus leaves four
    // records: the reply and its time, then the three rates.
    updated.resize(1);
    updated.first().set({{updatedRates.response, reply}, {updatedRates.lastUpdate, when}});
    for (const QuotedRate& rate : rates) {
        updated.append({{updatedRates.code, rate.code},
                        {updatedRates.perDollar, rate.perDollar},
                        {updatedRates.lastUpdate, when}});
    }
}

QStringList applyRates(Table& currencies, const std::vector<QuotedRate>& rates, const QDateTime& when) {
    QHash<QString, int> numbers;
    for (Record currency : currencies) {
        // Where two currencies share a code, the first one keeps it and gets the rate.
        if (!numbers.contains(currency[currencyRates.code]))
            numbers.insert(currency[currencyRates.code], currency.number());
    }
    QStringList missing;
    for (const QuotedRate& rate : rates) {
        // An unknown code gives 0, which can stand for "none" because record numbers start at 1.
        const int number = numbers.value(rate.code);
        if (number == 0)
            missing << rate.code;
        else
            currencies[number].set(currencyRates.perDollar, rate.perDollar);
    }
    // The time is noted even when some or all of the codes were missing.
    if (!currencies.isEmpty())
        currencies.first().set(currencyRates.lastUpdate, when);
    return missing;
}

// Callers need only test for a value above 0 before dividing by it.
double storedRate(Record currency) {
    const double rate = currency[currencyRates.perDollar];
    return isUsableRate(rate) ? rate : 0;
}

QStringList unusableRates(Table& currencies) {
    QStringList unusable;
    for (Record currency : currencies) {
        if (const double rate = currency[currencyRates.perDollar]; !isUsableRate(rate))
            unusable << currency[currencyRates.code].trimmed() + " (" + refusedRateText(rate) + ")";
    }
    return unusable;
}

// Eight items give the first five "and 3 more". Five or fewer are joined without a tail, and an
// empty list gives empty text.
QString firstFew(const QStringList& items) {
    constexpr int few = 5;
    if (items.size() <= few)
        return items.join(", ");
    return items.first(few).join(", ") + " and " + groupedText(double(items.size() - few)) + " more";
}

void copyCurrencies(Table& currencies, Table& copy) {
    // The copy's first record keeps its own list position.
    const int position = copy.isEmpty() ? 0 : copy.first()[secondCurrencyRates.savedPosition];
    // The position has to be read before this, since clearing removes the record that holds it. It
    // is written back last, over whatever the copied first record brought along.
    copy.clear();
    copy.appendFrom(currencies);
    if (!copy.isEmpty())
        copy.first().set(secondCurrencyRates.savedPosition, position);
}

} // namespace nb::finance
