#include "travel/locations/location_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace nb::travel {
namespace {

TEST(LocationRules, NamesAreCapitalisedAroundTheirFirstComma) {
    EXPECT_EQ(capitalisedName("new york, ny"), "New York, NY");
    EXPECT_EQ(capitalisedName("paris, ile-de-france"), "Paris, ILE-DE-FRANCE");
    EXPECT_EQ(capitalisedName("HOME depot"), "Home Depot");
}

TEST(LocationRules, HomeGoesByItsCoordinatesInTenCharacters) {
    EXPECT_EQ(placeText(" hOmE ", {40.7128, -74.006}), "40.712800,-74.006000");
    EXPECT_EQ(placeText("Home", {37.7749, -122.419416}), "37.774900,-122.41942");
    EXPECT_EQ(placeText(" Home Depot ", {1, 2}), "Home Depot");
}

TEST(LocationRules, ANewIdentifierIsTheFirstFreeProposalThenXxxThenNumbered) {
    std::set<QString> used;
    const auto inUse = [&used](const QString& code) { return used.contains(code); };
    EXPECT_EQ(newIdentifier("Denver", inUse), "DEN");
    used = {"DEN"};
    EXPECT_EQ(newIdentifier("Denver", inUse), "DVR");
    used = {"DEN", "DVR", "DNR"};
    EXPECT_EQ(newIdentifier(" Denver ", inUse), "XXX");
    used.insert("XXX");
    used.insert("X01");
    EXPECT_EQ(newIdentifier("Denver", inUse), "X02");
}

} // namespace
} // namespace nb::travel
