#pragma once

#include "finance/currency/rates_service.h"

#include <QDateTime>
#include <QStringList>

namespace nb {
class Table;
}

namespace nb::finance {

/// Keeps a good reply and its rates in `UpdatedRates`, after its first record.
void recordReply(Table& updated, const QString& reply, const std::vector<QuotedRate>& rates,
                 const QDateTime& when);

/// Gives each currency of the table its new rate, found by code, and notes the time in the first
/// record. Gives the codes that no currency has.
QStringList applyRates(Table& currencies, const std::vector<QuotedRate>& rates, const QDateTime& when);

/// Makes `copy` hold the same currencies as `currencies`.
void copyCurrencies(Table& currencies, Table& copy);

} // namespace nb::finance
