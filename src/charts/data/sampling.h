#pragma once

#include <QString>

#include <vector>

namespace nb::charts {

/// The most values that any type but lines and points draws without asking.
constexpr int sampleSize = 240;

/// The ways to bring a table down to that size, numbered as the overflow dialog lists them.
enum class Sampling { First = 1, Last, Middle, Spread, Refused };

/// The distance between the records of a sample that is spread over `count` records.
int sampleStride(int count);

/// The numbers of the records that a sampling keeps of more than `sampleSize` records.
std::vector<int> sampledRecords(Sampling sampling, int count);

/// The word for a stride, with a blank after it: "Second ", "16th ".
QString strideOrdinal(int stride);

} // namespace nb::charts
