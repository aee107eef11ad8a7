#pragma once

#include <string_view>
#include <vector>

namespace nb::memory {

class Memory;

/// The numbers of a text, separated by commas and line ends. Blanks are ignored, and a field that is 0
/// or does not begin with a number is dropped. Throws for binary data and for too many numbers.
std::vector<double> readNumbers(std::string_view text);

/// Makes the numbers the whole content of the memory, after one backup.
void importNumbers(Memory& memory, const std::vector<double>& numbers);

} // namespace nb::memory
