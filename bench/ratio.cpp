/*
 * Keeps the register of benchmarks, takes their times, prints the ratios and holds the program's
 * main. RATIO_BENCHMARK fills the register during static initialization, before main walks through
 * it in order of name. A change of the temporary folder goes into the process's environment, so it
 * also holds for the benchmarks that run later.
 */
#include "ratio.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

namespace nb::bench {
namespace {

// A static inside the function is built on first use, so registration works in whatever order the
// source files are initialized.
std::map<std::string, void (*)()>& benchmarks() {
    static std::map<std::string, void (*)()> all;
    return all;
}

} // namespace

double seconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs) {
    using Time = std::chrono::steady_clock;
    double shortest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const Time::time_point start = Time::now();
        work();
        shortest = std::min(shortest, std::chrono::duration<double>(Time::now() - start).count());
    }
    return shortest;
}

std::pair<double, double> secondsInTurns(const Timed& measured, const Timed& reference, int rounds) {
    constexpr double none = std::numeric_limits<double>::max();
    std::pair<double, double> shortest{none, none};
    // The warm-up round runs `prepare` too, and its times are thrown away.
    for (const Timed* timed : {&measured, &reference})
        seconds(timed->work, timed->prepare, 1);
    for (int round = 0; round < rounds; ++round) {
        shortest.first = std::min(shortest.first, seconds(measured.work, measured.prepare, 1));
        shortest.second = std::min(shortest.second, seconds(reference.work, reference.prepare, 1));
    }
    return shortest;
}

void reportRatio(const std::string& what, double bar, double measured, double reference) {
    const double ratio = measured / reference;
    std::printf("%-4s %6.2f x (bar %5.2f)  %s  [%.4g against %.4g]\n", ratio <= bar ? "ok" : "OVER", ratio,
                bar, what.c_str(), measured, reference);
    // Shows each result at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

void reportRatio(const std::string& what, double bar, const Timed& measured, const Timed& reference,
                 int rounds) {
    const auto [measuredSeconds, referenceSeconds] = secondsInTurns(measured, reference, rounds);
    reportRatio(what, bar, measuredSeconds, referenceSeconds);
}

void keepTemporaryFoldersInMemory() {
    const QFileInfo memory("/dev/shm");
    // Where there is no such writable folder, TMPDIR stays as it was.
    if (memory.isDir() && memory.isWritable())
        qputenv("TMPDIR", memory.filePath().toLocal8Bit());
}

void keepTemporaryFoldersOnDisk() {
    qputenv("TMPDIR", QCoreApplication::applicationDirPath().toLocal8Bit());
}

bool add(const char* name, void (*run)()) {
    // A second benchmark of the same name is not added, and the result is then false.
    return benchmarks().emplace(name, run).second;
}

} // namespace nb::bench

/// Runs every benchmark, or those whose name contains the argument.
int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const auto& [name, run] : nb::bench::benchmarks()) {
        // Without an argument `wanted` is empty, and an empty string is found in every name.
        if (name.find(wanted) != std::string::npos)
            run();
    }
}
