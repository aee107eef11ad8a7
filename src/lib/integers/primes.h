#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nb::lib {

/// True when the number is exactly a prime, however large.
bool isPrime(double number);

/// The largest listed prime below the number, and never less than 2.
double primeBelow(double number);

/// The list of the first five million primes. It sieves a segment at a time and only as far as it
/// is asked, and keeps one bit for each odd number.
class Primes {
public:
    static constexpr int count = 5'000'000;
    static constexpr int largest = 86'028'121;

    /// The prime at a place counted from 1; 0 outside the list.
    int nth(int place);

    /// The memory that the list takes at present.
    std::size_t bytesUsed() const;

private:
    /// A prime whose multiples are being struck out, and the bit of the next of them.
    struct Striker {
        std::uint32_t prime;
        std::uint32_t nextBit;
    };

    void sieveNextSegment();

    /// Bit i is set when 2i + 1 is prime. The bit of 1 stands in for 2.
    std::vector<std::uint64_t> words_;
    /// The number of primes before each block of words, and at the end the number of all found.
    std::vector<int> primesBefore_{0};
    std::vector<Striker> strikers_;
};

} // namespace nb::lib
