#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nb {
class Store;
}

namespace nb::pilotlog {

/// The pay longevity year on `today`: the years since the longevity date, one more once this
/// year's anniversary has passed. A date of 29 February counts its anniversary as 28 February.
int longevityYears(const QDate& longevityDate, const QDate& today);

/// The key of the rate table: aircraft code, seat and longevity year, "320FO12". Years past 12
/// share the rates of year 12; "73N" flies the rates of "733" and "7ER" those of "757".
QString payRateKey(const QString& aircraft, const QString& position, int longevity);

/// The 2023 rate raised by the yearly increases to `year`; nothing for a year outside 2023 to 2026.
std::optional<double> raisedRate(double rate2023, int year);

/// The 2023 rate of the first row whose key begins with `key`.
std::optional<double> ratesFor(Store& store, const QString& key);

} // namespace nb::pilotlog
