#pragma once

namespace nb::math {

enum class Gender { Male, Female };

enum class WeightClass { Healthy, Marginal, Unhealthy };

/// Kilograms a square metre. A woman's weight is first raised by 30%.
double bodyMassIndex(double inches, double pounds, Gender gender);

/// Marginal from 30 to 35, both included.
WeightClass weightClassOf(double bodyMassIndex);

/// Beats a minute, unrounded.
double maximumHeartRate(int age);

} // namespace nb::math
