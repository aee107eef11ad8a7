#pragma once

#include "platform/tables/record.h"

#include <QString>

namespace nb::memory {

class Memory;

/// What can be worked out from the values of some cells. The numbers are the codes of scripts.
enum class Statistic { Sum = 1, Mean, Minimum, Maximum, Median, Range, Count, StandardDeviation, Variance };

/// The statistic of a name such as "SDEV", in any case; an error for any other text.
Statistic statisticNamed(const QString& name);

/// The statistic of a code; the sum for any other number.
Statistic statisticNumbered(int code);

/// The statistic of the matching cells' values; 0 when there are none.
double compute(const Memory& memory, Statistic statistic, const RecordFilter& matches);

/// Takes a backup and makes a statistic the active value. `cellWords` name the cells on the tape.
void placeStatistic(Memory& memory, const QString& name, const RecordFilter& matches,
                    const QString& cellWords);

/// Hands a statistic of the statistics menu's domain to the calculator.
void transferMenuStatistic(Memory& memory, const QString& name);

/// The number of cells in the domain, which is 1 for `Domain::Selected`.
int countDomain(const Memory& memory);

/// Fills the table `CalcSubset` with copies of the matching cells, for the curve fits.
Table& copySubset(Memory& memory, const RecordFilter& matches);

} // namespace nb::memory
