#include "travel/distance/airport_search.h"

#include <gtest/gtest.h>

#include <set>

namespace nb::travel {
namespace {

/// Rows 1, 4 and 7 of ten match.
AirportSearch threeOfTen() {
    AirportSearch search;
    const std::set<int> matching{1, 4, 7};
    EXPECT_EQ(search.start(10, [matching](int row) { return matching.contains(row); }), 1);
    return search;
}

TEST(AirportSearch, StepsThroughTheMatchesAndStartsAgainAtRowOne) {
    AirportSearch search = threeOfTen();
    EXPECT_EQ(search.sequence(), "1/3");
    EXPECT_EQ(search.keyCaption(), "Next Match");
    EXPECT_EQ(search.next(1), 4);
    EXPECT_EQ(search.next(4), 7);
    EXPECT_EQ(search.sequence(), "3/3");
    EXPECT_EQ(search.keyCaption(), "Go First Match");
    EXPECT_EQ(search.keyBack(), QColor(0, 0, 160));
    EXPECT_EQ(search.keyFore(), QColor(255, 255, 240));
    EXPECT_EQ(search.next(7), 1);
    EXPECT_EQ(search.sequence(), "1/3");
    EXPECT_EQ(search.keyBack(), QColor(0, 255, 0));
}

TEST(AirportSearch, RightClickAtTheFirstGoesToTheLast) {
    AirportSearch search = threeOfTen();
    EXPECT_EQ(search.previous(), 7);
    EXPECT_EQ(search.sequence(), "3/3");
    EXPECT_EQ(search.previous(), 4);
    EXPECT_EQ(search.sequence(), "2/3");
}

TEST(AirportSearch, TheToolTipNamesWhatEachClickDoes) {
    AirportSearch search = threeOfTen();
    EXPECT_EQ(search.keyToolTip(), "Click for next match\r   -- OR --\rRight-Click for last match");
    search.next(1);
    EXPECT_EQ(search.keyToolTip(), "Click for next match\r   -- OR --\rRight-Click for previous match");
    search.next(4);
    EXPECT_EQ(search.keyToolTip(), "Click for first match\r   -- OR --\rRight-Click for previous match");
}

TEST(AirportSearch, OneMatchOrNoneSaysSo) {
    AirportSearch search;
    EXPECT_EQ(search.start(5, [](int row) { return row == 5; }), 5);
    EXPECT_EQ(search.keyCaption(), "Only Match");
    EXPECT_EQ(search.sequence(), "1/1");
    EXPECT_EQ(search.keyToolTip(), "");
    EXPECT_EQ(search.start(5, [](int) { return false; }), 0);
    EXPECT_EQ(search.keyCaption(), "No Match");
    EXPECT_EQ(search.sequence(), "No Find");
    EXPECT_EQ(search.next(3), 0);
    search.reset();
    EXPECT_EQ(search.sequence(), "");
}

} // namespace
} // namespace nb::travel
