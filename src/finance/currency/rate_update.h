#pragma once

#include "finance/currency/rates_service.h"

#include <QDateTime>
#include <QStringList>

#include "platform/tables/record.h"

namespace nb {
class Table;
}

namespace nb::finance {

/// Keeps a good reply in `UpdatedRates`, and after its first record the rates that it gave currencies.
void recordReply(Table& updated, const QString& reply, const std::vector<QuotedRate>& rates,
                 const QDateTime& when);

/// Gives each currency of the table its new rate, found by code, and notes the time in the first
/// record. Gives the codes that no currency has.
QStringList applyRates(Table& currencies, const std::vector<QuotedRate>& rates, const QDateTime& when);

/// The rate of a stored currency; 0, for none, when what is stored is no usable rate.
double storedRate(Record currency);

/// Each stored currency whose rate is no usable rate, as its code followed by what is stored.
QStringList unusableRates(Table& currencies);

/// The first few of a long list and how many more there are: "A, B, C, D, E and 2,995 more".
QString firstFew(const QStringList& items);

/// Makes `copy` hold the same currencies as `currencies`.
void copyCurrencies(Table& currencies, Table& copy);

} // namespace nb::finance
