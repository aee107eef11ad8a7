#pragma once

#include <functional>
#include <string>
#include <utility>

/// A benchmark is a ratio of two times taken in the same run, so it means the same on any machine:
///
///     RATIO_BENCHMARK(Sorting) {
///         reportRatio("sort 99,999 against 9,999", 15, seconds(sortMany), seconds(sortFew));
///     }
namespace nb::bench {

/// The shortest time that `work` takes in a few runs. `prepare` runs untimed before each.
double seconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

/// A piece of work to time, and what runs untimed before each run of it.
struct Timed {
    std::function<void()> work;
    std::function<void()> prepare = {};
};

/// The shortest times of the two cases of a ratio, taken in turns, one run of each a round, after an
/// untimed round that opens what the first run would open and fills what it would fill. Runs taken
/// one case after the other meet the machine in different states: another clock speed, other work
/// in the shared cache, another load. In turns, both cases meet each of them alike.
std::pair<double, double> secondsInTurns(const Timed& measured, const Timed& reference, int rounds = 5);

/// Prints `measured / reference` beside its bar.
void reportRatio(const std::string& what, double bar, double measured, double reference);
/// Times the two cases in turns and prints their ratio beside its bar.
void reportRatio(const std::string& what, double bar, const Timed& measured, const Timed& reference,
                 int rounds = 5);

/// Makes the temporary folders that programs are started on from now on in memory, where the system
/// has a file system there. Each copy of a database's log into its file waits for the disk to flush,
/// as long at any size: a ratio of two sizes would hold the disk's delay, not the program's work.
void keepTemporaryFoldersInMemory();

/// Makes them on the disk again, in the benchmark program's own folder, for a benchmark of what
/// the disk's delay adds.
void keepTemporaryFoldersOnDisk();

/// Adds a benchmark to those that the program runs. Use it through RATIO_BENCHMARK.
bool add(const char* name, void (*run)());

} // namespace nb::bench

#define RATIO_BENCHMARK(name)                                                                                \
    static void benchmark##name();                                                                           \
    [[maybe_unused]] static const bool added##name = nb::bench::add(#name, benchmark##name);                 \
    static void benchmark##name()
