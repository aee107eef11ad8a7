#pragma once

#include <QString>

#include <functional>

namespace nb::math {

struct TopKey;

/// What the tooltip of a key says about the calculator.
struct TipFacts {
    /// The active value as the display writes it, and as a number.
    QString text;
    double value = 0;
    bool inRadians = false;
    /// Whether the key of that name is enabled now.
    std::function<bool(const char*)> isEnabled;
    /// For a matrix launcher: whether its window is open, and whether it is in its normal state.
    bool windowOpen = false;
    bool windowNormal = false;
};

/// The tooltip of a key above the pages.
QString topKeyTip(const TopKey& key, const TipFacts& facts);

/// The tooltip of a conversion key, from the unit texts of its two directions.
QString conversionTip(const QString& valueText, const QString& from, const QString& to);

} // namespace nb::math
