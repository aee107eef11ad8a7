/*
 * Computes body mass index, its weight class and a maximum heart rate as pure functions without
 * shared state.
 */
#include "math/health/health.h"

namespace nb::math {

double bodyMassIndex(double inches, double pounds, Gender gender) {
    constexpr double inchesPerMetre = 39.37;
    constexpr double poundsPerKilogram = 2.2;
    constexpr double femaleFactor = 1.3;

    const double metres = inches / inchesPerMetre;
    // For 65 inches and 120 pounds, a man has about 54.55 kg over 1.651 metres squared, or 20.0;
    // the female factor makes it 26.0.
    const double kilograms = pounds * (gender == Gender::Female ? femaleFactor : 1) / poundsPerKilogram;
    return kilograms / (metres * metres);
}

WeightClass weightClassOf(double bodyMassIndex) {
    constexpr double lowestMarginal = 30;
    constexpr double highestMarginal = 35;
    if (bodyMassIndex < lowestMarginal)
        return WeightClass::Healthy;
    return bodyMassIndex <= highestMarginal ? WeightClass::Marginal : WeightClass::Unhealthy;
}

double maximumHeartRate(int age) {
    /// From its age on, the rate is `atBirth` less `lossPerYear` for each year of life.
    struct Band {
        int fromAge;
        double atBirth;
        double lossPerYear;
    };
    static constexpr Band bands[] = {
        {0, 220, 1}, {35, 208, 0.64}, {41, 209, 0.64}, {45, 210, 0.64}, {51, 211, 0.64}};

    // The last band reached wins, so bands must stay in rising order of age. At 40 that is the
    // band from 35: 208 - 0.64 * 40 = 182.4. An age below 0 stays in the first band.
    Band reached = bands[0];
    for (const Band& band : bands) {
        if (age >= band.fromAge)
            reached = band;
    }
    return reached.atBirth - reached.lossPerYear * age;
}

} // namespace nb::math
