/*
 * Compares Primes with a plain sieve over odd numbers by the time to reach the last prime, the
 * time to test a small number and the memory held. The first timed piece also records the bytes
 * used, so it has to run before the memory ratio is reported.
 */
#include "lib/integers/primes.h"
#include "ratio.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace nb::bench {
namespace {

using lib::Primes;

/// One bit for each odd number up to the largest prime.
constexpr std::size_t sieveBits = Primes::largest / 2 + 1;
constexpr std::size_t sieveBytes = (sieveBits / 64 + 1) * sizeof(std::uint64_t);

/// One bit for each odd number, struck out in a single sweep for each prime.
void plainSieve() {
    constexpr std::size_t bits = sieveBits;
    std::vector<std::uint64_t> composite(sieveBytes / sizeof(std::uint64_t));
    for (std::size_t odd = 3; odd * odd <= Primes::largest; odd += 2) {
        if ((composite[odd / 2 / 64] >> (odd / 2 % 64) & 1) != 0)
            continue;
        // Bit n / 2 stands for the odd number n, so a step of `odd` bits is 2 * odd in numbers:
        // for 3, bits 4, 7 and 10 are 9, 15 and 21. Smaller odd multiples were struck out by
        // smaller primes.
        for (std::size_t bit = odd * odd / 2; bit < bits; bit += odd)
            composite[bit / 64] |= std::uint64_t{1} << bit % 64;
    }
    benchmark::DoNotOptimize(composite.data());
    benchmark::ClobberMemory();
}

RATIO_BENCHMARK(Primes) {
    std::size_t bytes = 0;
    const Timed lastPrime{[&bytes] {
        Primes primes;
        benchmark::DoNotOptimize(primes.nth(Primes::count));
        bytes = primes.bytesUsed();
    }};
    const auto [primeSeconds, sieve] = secondsInTurns(lastPrime, {plainSieve});
    reportRatio("the 5,000,000th prime against a plain sieve", 1.5, primeSeconds, sieve);
    reportRatio("testing 97 against a plain sieve", 0.001,
                {[] { benchmark::DoNotOptimize(lib::isPrime(97)); }}, {plainSieve});
    reportRatio("the memory of all primes against the plain sieve's bits", 1.25, static_cast<double>(bytes),
                static_cast<double>(sieveBytes));
}

} // namespace
} // namespace nb::bench
