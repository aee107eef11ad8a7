/*
 * Checks body mass index, its weight classes and the maximum heart rate, mainly at the borders
 * between classes and age bands.
 */
#include "math/health/health.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nb::math {
namespace {

TEST(Health, ClassifiesTheBodyMassIndex) {
    EXPECT_NEAR(bodyMassIndex(69, 160, Gender::Male), 23.68, 0.005);
    // The same height and weight give a woman 1.3 times a man's figure.
    EXPECT_NEAR(bodyMassIndex(69, 160, Gender::Female), 30.78, 0.005);
    EXPECT_EQ(weightClassOf(29.99), WeightClass::Healthy);
    // Both 30 and 35 belong to the middle class.
    EXPECT_EQ(weightClassOf(30), WeightClass::Marginal);
    EXPECT_EQ(weightClassOf(35), WeightClass::Marginal);
    EXPECT_EQ(weightClassOf(35.01), WeightClass::Unhealthy);
}

TEST(Health, HeartRateFollowsTheAgeBands) {
    // The rate rises from 182 to 183 between 40 and 41, where another band begins.
    const std::pair<int, long> rates[] = {{10, 210}, {34, 186}, {35, 186}, {40, 182}, {41, 183},
                                          {44, 181}, {45, 181}, {50, 178}, {51, 178}, {99, 148}};
    for (const auto& [age, rate] : rates)
        EXPECT_EQ(std::lround(maximumHeartRate(age)), rate) << age;
}

} // namespace
} // namespace nb::math
