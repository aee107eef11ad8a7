/*
 * Checks the scan that applies the hailstone step count repeatedly to a range of seeds and stores
 * the chains that grow. Each run works on a table in a temporary folder, whose rows are copied
 * into plain structs for comparison.
 */
#include "math/sequences/hailstone_pairs.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::math {
namespace {

struct Pair {
    QString seed;
    double h1, h2, h3;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> pairsIn(Table& table) {
    std::vector<Pair> pairs;
    for (Record record : table) {
        pairs.push_back({record[hailstonePairs.seed], record[hailstonePairs.first],
                         record[hailstonePairs.second], record[hailstonePairs.third]});
    }
    return pairs;
}

TEST(HailstonePairs, CollectsTheGrowingPairsOnce) {
    QTemporaryDir folder;
    Store store(folder.path());
    store.declare(hailstonePairs);
    Table& table = store[hailstonePairs];

    collectHailstonePairs(table, 1, 9);
    // Start 1 and count 9 cover seeds 1 to 10. Seed 3 takes 7 steps, 7 takes 16, but 16 takes only
    // 4, so its third column is 0.
    const std::vector<Pair> expected{
        {"1", 3, 7, 16}, {"2", 1, 3, 7}, {"3", 7, 16, 0}, {"9", 19, 20, 0}, {"10", 6, 8, 0}};
    EXPECT_EQ(pairsIn(table), expected);

    // A later seed of a known pair keeps the first seed; a count of 0 scans one number.
    collectHailstonePairs(table, 8, 0);
    EXPECT_EQ(pairsIn(table), expected);
    EXPECT_EQ(table.currentNumber(), 1);
}

} // namespace
} // namespace nb::math
