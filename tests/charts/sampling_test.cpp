/*
 * Checks which records, counted from 1, a sampling keeps when 240 is the most it may keep, and how
 * the stride is worded.
 */
#include "charts/data/sampling.h"

#include <gtest/gtest.h>

namespace nb::charts {
namespace {

TEST(Sampling, KeepsTheChosenRecords) {
    // Of 300 records, Middle keeps 30 to 269, leaving 29 before and 31 after.
    const struct {
        Sampling sampling;
        int count, first, last, kept;
    } cases[]{
        {Sampling::First, 1000, 1, 240, 240},  {Sampling::Last, 241, 2, 241, 240},
        {Sampling::Middle, 241, 1, 240, 240},  {Sampling::Middle, 300, 30, 269, 240},
        {Sampling::Spread, 241, 1, 241, 121},  {Sampling::Spread, 480, 1, 479, 240},
        {Sampling::Spread, 1000, 1, 996, 200},
    };
    for (const auto& [sampling, count, first, last, kept] : cases) {
        const std::vector<int> records = sampledRecords(sampling, count);
        EXPECT_EQ(std::tuple(records.front(), records.back(), std::ssize(records)),
                  std::tuple(first, last, kept));
    }
}

TEST(Sampling, NamesTheStride) {
    EXPECT_EQ(strideOrdinal(sampleStride(480)), "Second ");
    // 2641 / 240 is just over 11, so the stride rounds up to 12.
    EXPECT_EQ(strideOrdinal(sampleStride(2641)), "12th ");
    EXPECT_EQ(strideOrdinal(sampleStride(3601)), "16th ");
}

} // namespace
} // namespace nb::charts
