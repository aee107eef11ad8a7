/*
 * Picks which record numbers are drawn when a table has more than sampleSize records, and words
 * the stride of a spread sample.
 */
#include "charts/data/sampling.h"

#include <QStringList>

#include <algorithm>

namespace nb::charts {
namespace {

// Of 1000 records, Last begins at 761 and Middle at 380. Of 241, Middle would begin at 0, hence
// the lower bound of 1.
int firstRecord(Sampling sampling, int count) {
    switch (sampling) {
    case Sampling::Last: return count - sampleSize + 1;
    case Sampling::Middle: return std::max((count - sampleSize) / 2, 1);
    default: return 1;
    }
}

} // namespace

// Rounds up: 480 records give 2, and 481 give 3, which keeps 161 records.
int sampleStride(int count) {
    return (count - 1) / sampleSize + 1;
}

std::vector<int> sampledRecords(Sampling sampling, int count) {
    const int stride = sampling == Sampling::Spread ? sampleStride(count) : 1;
    std::vector<int> numbers;
    for (int number = firstRecord(sampling, count); number <= count && std::ssize(numbers) < sampleSize;
         number += stride)
        numbers.push_back(number);
    return numbers;
}

// Stride 2 is entry 0; from 16 on the default applies.
QString strideOrdinal(int stride) {
    const QStringList fromSecond{"Second",  "Third",      "Fourth",     "Fifth",    "Sixth",
                                 "Seventh", "Eighth",     "Ninth",      "Tenth",    "Eleventh",
                                 "12th",    "Thirteenth", "Fourteenth", "Fifteenth"};
    return fromSecond.value(stride - 2, QString("%1th").arg(stride)) + ' ';
}

} // namespace nb::charts
