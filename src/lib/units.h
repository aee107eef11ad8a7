#pragma once

#include <QString>

#include <span>

namespace nb::lib {

/// Codes that other code asks for.
inline constexpr int milesToKilometres = 5;
inline constexpr int litresToGallons = 62;

/// A unit of measure: "Miles", "mi".
struct Unit {
    const char* name;
    const char* symbol;
};

/// The arithmetic of a conversion, done in the order of the members.
struct ConversionRule {
    double minus = 0;
    double times = 1;
    double over = 1;
    double plus = 0;
};

/// One numbered conversion.
struct Conversion {
    int code;
    const char* category;
    Unit from;
    Unit to;
    ConversionRule rule;

    /// "Miles to Kilometers".
    QString description() const;
    /// "mi-km", for the paper tape.
    QString shortName() const;
    double apply(double value) const;
};

/// All conversions, in the order of their codes.
std::span<const Conversion> conversions();

/// The conversion with a code, or null.
const Conversion* findConversion(double code);

/// The value converted; 0 for an unknown code.
double convert(double code, double value);

} // namespace nb::lib
