/*
 * Reads numbers from text and loads them into the memory. readNumbers cuts the text into lines and
 * readLine cuts each line into fields, both with takeUntil. Reading does not touch the memory, so
 * text that is refused leaves it unchanged.
 */
#include "memory/operations/importing.h"

#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace nb::memory {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view endMarker = "##EOF";

/// Cuts the text up to the next separator off its front, with that separator.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    // Without a separator, find_first_of gives npos, and the minimum takes the whole rest. From
    // "1,2" the first call takes 1 and leaves 2; the next leaves nothing.
    const std::size_t length = std::min(text.find_first_of(separators), text.size());
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(std::min(length + 1, text.size()));
    return taken;
}

double numberAtStartOf(std::string_view field) {
    // from_chars does not accept a leading plus. It stops at the first character that does not
    // fit, so "+12abc" gives 12 and "abc" leaves 0.
    field.remove_prefix(std::min(field.find_first_not_of("\t+"), field.size()));
    double number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return std::isfinite(number) ? number : 0;
}

void readLine(std::string_view line, std::vector<double>& numbers) {
    while (!line.empty()) {
        const double number = numberAtStartOf(takeUntil(line, ","));
        // Zeros are dropped before the limit is tested, so they do not count towards it.
        if (number == 0)
            continue;
        if (numbers.size() == mostCellsAtOnce)
            throw Error("The file holds more than " + groupedText(mostCellsAtOnce) + " numbers.");
        numbers.push_back(number);
    }
}

} // namespace

std::vector<double> readNumbers(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        throw Error("The file is not a plain text file.");
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    // The string views below point into this copy, so it must last until reading ends. Removing
    // blanks also joins digits: "1 000" reads as 1000.
    std::string withoutBlanks(text);
    std::erase(withoutBlanks, ' ');

    std::vector<double> numbers;
    for (std::string_view rest = withoutBlanks; !rest.empty();) {
        // A pair of carriage return and line feed yields an extra empty line, which adds no
        // number.
        const std::string_view line = takeUntil(rest, "\r\n");
        if (line == endMarker)
            break;
        readLine(line, numbers);
    }
    return numbers;
}

void importNumbers(Memory& memory, const std::vector<double>& numbers) {
    memory.change(Backup::Take, [&] {
        memory.cells().resize(setSize);
        // The eight cells that stay are zeroed first, so with three numbers cells 4 to 8 end up
        // empty.
        for (int cell = 1; cell <= setSize; ++cell)
            memory.write(cell, 0);
        memory.showFrom(memory.displayed().first);

        int cell = 0;
        for (double number : numbers)
            memory.fill(++cell, number);
    });
}

} // namespace nb::memory
