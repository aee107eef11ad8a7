/*
 * Defines the currency window's tables and their first rows. Both currency tables are filled from
 * the same shipped file, and the shipped date marks the rates as last updated until an update
 * replaces it.
 */
#include "finance/currency/currency_tables.h"

#include "platform/tables/csv.h"
#include "platform/tables/store.h"

#include <QDateTime>

namespace nb::finance {
namespace {

// The file keeps the columns that it came with: code, name, units per US dollar.
std::vector<RecordValues> shippedCurrencies() {
    // Field positions are taken from currencyRates even when the second table is filled, which
    // works because both have the same schema.
    const CurrencySchema& fields = currencyRates;
    std::vector<RecordValues> rows;
    const std::vector<QStringList> lines = readCsv(":/finance/currencies.csv");
    // The first line holds the headings and is skipped, so the file must have at least that line.
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        RecordValues& row = rows.emplace_back(fields.initialValues());
        row[fields.code.declaredIndex()] = line->at(0);
        row[fields.name.declaredIndex()] = line->at(1);
        row[fields.perDollar.declaredIndex()] = line->at(2).toDouble();
    }
    // Only the first record carries the date.
    if (!rows.empty())
        rows.front()[fields.lastUpdate.declaredIndex()] = shippedRatesDate();
    return rows;
}

std::vector<RecordValues> firstUpdate() {
    return {{QString(), shippedRatesDate()}};
}

} // namespace

const CurrencySchema currencyRates{"CurrencyRates", shippedCurrencies};
const CurrencySchema secondCurrencyRates{"CurrencyRates2", shippedCurrencies};
const UpdatedRatesSchema updatedRates{"UpdatedRates", firstUpdate};
const ExchangeValuesSchema exchangeValues{"ExchangeValues", 1};

QDateTime shippedRatesDate() {
    return QDateTime(QDate(2026, 9, 29), QTime(0, 0));
}

void declareCurrencyTables(Store& store) {
    store.declare(currencyRates, secondCurrencyRates, updatedRates, exchangeValues);
}

} // namespace nb::finance
