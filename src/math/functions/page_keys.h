#pragma once

#include <QString>

#include <span>

namespace nb::math {

/// A key that converts the active value one way on a click and back on a right-click.
struct ConversionKey {
    const char* name;
    const char* caption;
    const char* code;
    const char* reverseCode;
    const char* from;
    const char* to;
};

/// The conversion keys of the first or the second conversion page, in their order.
std::span<const ConversionKey> conversionKeys(int page);

/// A statistic over the memory cells of the chosen scope.
struct StatisticKey {
    const char* name;
    const char* caption;
    const char* statistic;
    const char* word;
};

std::span<const StatisticKey> statisticKeys();

/// The cells that the statistics take, in the order of the scope options.
struct StatisticScope {
    const char* caption;
    const char* toolTip;
    const char* word;
    const char* tapeWord;
    /// The memory's statistics domain.
    int domain;
};

std::span<const StatisticScope> statisticScopes();

/// The scope, from 1, that a script's word or number names; 1 for anything else.
int scopeOfWord(const QString& word);

/// A key that opens, puts away or brings back a finance window, and the key that closes it.
struct LauncherKey {
    const char* name;
    const char* caption;
    const char* toolTip;
    const char* module;
    const char* published;
    /// Whether it opens beside the calculator, or where the window itself chooses.
    bool besideCalculator;
    const char* closeKey;
    const char* closeTip;
};

std::span<const LauncherKey> launcherKeys();

} // namespace nb::math
