#pragma once

#include <functional>
#include <string>

/// A benchmark is a ratio of two times taken in the same run, so it means the same on any machine:
///
///     RATIO_BENCHMARK(Sorting) {
///         reportRatio("sort 99,999 against 9,999", 15, seconds(sortMany), seconds(sortFew));
///     }
namespace nb::bench {

/// The shortest time that `work` takes in a few runs. `prepare` runs untimed before each.
double seconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

/// Prints `measured / reference` beside its bar.
void reportRatio(const std::string& what, double bar, double measured, double reference);

/// Adds a benchmark to those that the program runs. Use it through RATIO_BENCHMARK.
bool add(const char* name, void (*run)());

} // namespace nb::bench

#define RATIO_BENCHMARK(name)                                                                                \
    static void benchmark##name();                                                                           \
    [[maybe_unused]] static const bool added##name = nb::bench::add(#name, benchmark##name);                 \
    static void benchmark##name()
