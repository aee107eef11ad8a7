/*
 * Checks how free text becomes part of a map address, first the encoding alone and then the
 * complete route addresses. The addresses are only compared as text, so no request is sent.
 */
#include "lib/text/web_addresses.h"

#include <gtest/gtest.h>

namespace nb::lib {
namespace {

TEST(WebAddresses, EncodeAllThatCouldChangeTheAddress) {
    // Blanks become plus signs and commas stay. Other letters are encoded by their UTF-8 bytes, so
    // ü turns into %C3%BC.
    const std::pair<QString, QString> cases[] = {
        {"Salt Lake City", "Salt+Lake+City"},
        {"A&B #2?", "A%26B+%232%3F"},
        {"50% a+b/c", "50%25+a%2Bb%2Fc"},
        {"Zürich, CH", "Z%C3%BCrich,+CH"},
        {"-._~", "-._~"},
        {"\"x\" -new-window", "%22x%22+-new-window"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(urlEncoded(text), encoded) << text.toStdString();
}

TEST(WebAddresses, RoutesTakePlacesOrCoordinates) {
    // A place with a comma loses its blanks, giving NewYork,NY, while one without a comma gets
    // plus signs.
    EXPECT_EQ(routeInMiles("https://maps.test", "  New York, NY ", "Boston"),
              "https://maps.test/maps/dir/NewYork,NY/Boston/?hl=en&gl=us&ptm&entry=ttu&dirflg=d");
    EXPECT_EQ(routePlace("40.712800,-74.006000"), "40.712800,-74.006000");
    EXPECT_EQ(routePlace(" Salt Lake City "), "Salt+Lake+City");
    EXPECT_EQ(routePlace("a/b, c"), "a%2Fb,c");

    const QString query = "https://maps.test/maps/dir/?api=1&origin=A%26B&destination=C+D"
                          "&travelmode=driving&units=imperial";
    EXPECT_EQ(drivingRoute("https://maps.test", "A&B", "C D", false), query);
    EXPECT_EQ(drivingRoute("https://maps.test", "A&B", "C D", true), query + "&dirflg=d");
}

} // namespace
} // namespace nb::lib
