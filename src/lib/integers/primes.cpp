/*
 * Tests single numbers for primality and serves the listed primes by place from a bit sieve that
 * grows on demand. A request first sieves segments until enough primes are found, then uses the
 * running counts per block to jump near the place, and finally counts bits. The sieve keeps its
 * position between calls: each striking prime remembers its next multiple, so segments must be
 * sieved in order. The sieve takes its striking primes from the single-number test.
 */
#include "lib/integers/primes.h"

#include "platform/core/decimal.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace nb::lib {
namespace {

constexpr std::size_t bitsPerWord = 64;
constexpr std::size_t wordsPerBlock = 8;
/// 32 KB, which stays in the processor's first cache while it is sieved.
constexpr std::size_t wordsPerSegment = 4096;
// Rounded up to whole segments: 165 of them, or 675,840 words, which covers the bit of the largest
// prime.
constexpr std::size_t allWords = (Primes::largest / 2 / bitsPerWord / wordsPerSegment + 1) * wordsPerSegment;

/// No composite number below 3.8E18 passes the strong test to all of these bases.
constexpr std::array<std::uint64_t, 9> witnesses{2, 3, 5, 7, 11, 13, 17, 19, 23};

std::uint64_t multiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t modulus) {
    // The product of two residues can exceed 64 bits, so it is formed in 128 before the remainder
    // is taken.
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>(Wide{a} * b % modulus);
}

std::uint64_t powerModulo(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
    std::uint64_t result = 1;
    // Squares the base once for each bit of the exponent and multiplies it in where the bit is 1,
    // so the work grows with the bits and not the value.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result = multiplyModulo(result, base, modulus);
        base = multiplyModulo(base, base, modulus);
    }
    return result;
}

/// One round of the Miller-Rabin test of an odd number.
bool passesStrongTest(std::uint64_t number, std::uint64_t witness) {
    // Splits number - 1 into an odd part and a power of two. For 13 that is 3 times 2^2; witness 2
    // gives 8, and one squaring gives 64 mod 13 = 12, which is number - 1, so 13 passes.
    const int halvings = std::countr_zero(number - 1);
    std::uint64_t residue = powerModulo(witness, (number - 1) >> halvings, number);
    if (residue == 1)
        return true;
    for (int i = 1; i < halvings && residue != number - 1; ++i)
        residue = multiplyModulo(residue, residue, number);
    return residue == number - 1;
}

} // namespace

bool isPrime(double number) {
    // From 2^53 on every finite double is even, so refusing those loses no prime and keeps the
    // cast in range.
    if (number < 2 || number >= exactWholeLimit || !isWhole(number))
        return false;
    const auto whole = static_cast<std::uint64_t>(number);
    for (const std::uint64_t witness : witnesses) {
        // This settles the small primes and removes even numbers, so the strong test sees only odd
        // numbers above every witness.
        if (whole % witness == 0)
            return whole == witness;
    }
    return std::ranges::all_of(witnesses,
                               [whole](std::uint64_t witness) { return passesStrongTest(whole, witness); });
}

double primeBelow(double number) {
    // Rounding up and subtracting 1 keeps the bound strict: 7 starts at 6 and gives 5, while 7.5
    // starts at 7. The lower clamp is itself prime, so the search ends.
    int candidate = std::clamp(clampedInt(std::ceil(number) - 1), 2, Primes::largest);
    while (!isPrime(candidate))
        --candidate;
    return candidate;
}

int Primes::nth(int place) {
    if (place < 1 || place > count)
        return 0;
    // Place 1 belongs to bit 0, which the closing formula would turn into 1.
    if (place == 1)
        return 2;
    while (primesBefore_.back() < place)
        sieveNextSegment();

    // Finds the last block with fewer primes before it than the place. The leading 0 and the loop
    // above ensure that both neighbours exist.
    const auto block = std::ranges::lower_bound(primesBefore_, place) - 1;
    std::size_t word = static_cast<std::size_t>(block - primesBefore_.begin()) * wordsPerBlock;
    int toSkip = place - *block - 1;
    for (; std::popcount(words_[word]) <= toSkip; ++word)
        toSkip -= std::popcount(words_[word]);
    std::uint64_t bits = words_[word];
    // Each pass clears the lowest set bit. For place 2 this drops bit 0, leaving bit 1, which
    // stands for 3.
    for (; toSkip > 0; --toSkip)
        bits &= bits - 1;
    return 2 * (static_cast<int>(word * bitsPerWord) + std::countr_zero(bits)) + 1;
}

std::size_t Primes::bytesUsed() const {
    // The words count by size, as their whole capacity is reserved before it is used.
    return words_.size() * sizeof(std::uint64_t) + primesBefore_.capacity() * sizeof(int) +
           strikers_.capacity() * sizeof(Striker);
}

void Primes::sieveNextSegment() {
    if (words_.empty()) {
        // Reserved pages cost nothing until they are written, and growing would copy them.
        words_.reserve(allWords);
        for (std::uint32_t odd = 3; odd * odd <= largest; odd += 2) {
            // Striking starts at the square, since smaller multiples have a smaller prime factor.
            if (isPrime(odd))
                strikers_.push_back({odd, odd * odd / 2});
        }
    }
    const std::size_t firstWord = words_.size();
    words_.resize(firstWord + wordsPerSegment, ~std::uint64_t{0});

    std::uint64_t* const words = words_.data();
    const std::size_t endBit = words_.size() * bitsPerWord;
    for (Striker& striker : strikers_) {
        std::uint32_t bit = striker.nextBit;
        // One step of the prime in bits is twice the prime in numbers, which skips even multiples:
        // 3 strikes bits 4, 7 and 10, for 9, 15 and 21.
        for (; bit < endBit; bit += striker.prime)
            words[bit / bitsPerWord] &= ~(std::uint64_t{1} << bit % bitsPerWord);
        striker.nextBit = bit;
    }

    int found = primesBefore_.back();
    for (std::size_t word = firstWord; word < words_.size(); ++word) {
        found += std::popcount(words[word]);
        // A segment is a whole number of blocks, so the last entry is always the total found so
        // far.
        if ((word + 1) % wordsPerBlock == 0)
            primesBefore_.push_back(found);
    }
}

} // namespace nb::lib
