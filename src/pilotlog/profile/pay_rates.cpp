/*
 * Works out the longevity year and finds the pay rate that goes with it. payRateKey joins
 * aircraft, seat and year into the key that ratesFor matches against the rate table, and
 * raisedRate lifts the 2023 rate found there to a later year.
 */
#include "pilotlog/profile/pay_rates.h"

#include "pilotlog/tables/profile_tables.h"
#include "platform/tables/store.h"

namespace nb::pilotlog {
namespace {

constexpr int lastOwnRateYear = 12;

} // namespace

int longevityYears(const QDate& longevityDate, const QDate& today) {
    if (!longevityDate.isValid() || !today.isValid())
        return 0;
    int years = today.year() - longevityDate.year();
    // Only 29 February can fail here, in a year without a leap day.
    QDate anniversary(today.year(), longevityDate.month(), longevityDate.day());
    if (!anniversary.isValid())
        anniversary = QDate(today.year(), 2, 28);
    // The day itself does not count yet: a date of 10 June 2015 gives 9 on 10 June 2024 and 10
    // from 11 June.
    if (today > anniversary)
        ++years;
    return years;
}

QString payRateKey(const QString& aircraft, const QString& position, int longevity) {
    QString code = aircraft.trimmed().left(4);
    if (code == "73N")
        code = "733";
    else if (code == "7ER")
        code = "757";
    const int year = longevity > lastOwnRateYear ? lastOwnRateYear : longevity;
    return code + position.trimmed() + QString::number(year);
}

std::optional<double> raisedRate(double rate2023, int year) {
    switch (year) {
    case 2023: return rate2023;
    case 2024: return 1.05 * rate2023;
    // The raises compound: 100.00 becomes 105.00 in 2024, 109.20 in 2025 and 113.568 in 2026.
    case 2025: return 1.04 * 1.05 * rate2023;
    case 2026: return 1.04 * 1.04 * 1.05 * rate2023;
    default: return std::nullopt;
    }
}

std::optional<double> ratesFor(Store& store, const QString& key) {
    const PayRateSchema& rates = payRateTable;
    std::optional<QString> best;
    std::optional<double> found;
    // The table is ordered by its text key, so the first match is the one that sorts first.
    for (Record row : store[rates]) {
        const QString rowKey = row[rates.aircraft].trimmed() + row[rates.position].trimmed() +
                               QString::number(row[rates.longevity]);
        // A prefix can match several rows: "320FO1" also fits "320FO10" to "320FO12". The shorter
        // key sorts first, so year 1 gets its own row when there is one.
        if (rowKey.startsWith(key) && (!best || rowKey < *best)) {
            best = rowKey;
            found = row[rates.payRate];
        }
    }
    return found;
}

} // namespace nb::pilotlog
