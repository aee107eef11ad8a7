#pragma once

#include <QString>

#include <span>

/// What the function key beside a cell can do with that cell and the active level.
namespace nb::memory {

class Memory;

/// Where a function's result goes. With `Both`, the cell takes the level's value.
enum class ResultGoesTo { Level, Cell, Both };

/// One function that a key can be given.
struct KeyFunction {
    const char* code; ///< The key's caption.
    double (*compute)(double level, double cell);
    ResultGoesTo target;
    /// The tooltip's opening; {level} and {cell} stand for the two operands.
    const char* description;
    bool startsGroup = false; ///< Whether a separator precedes it in the menu.
};

/// The code that makes level and cell change values.
inline constexpr const char* swapCode = "<>";

/// All functions, in the order of the menu.
std::span<const KeyFunction> keyFunctions();

/// The function with a code, or null.
const KeyFunction* findKeyFunction(const QString& code);

/// Takes a backup, finishes the entry and applies the function. A result that is not a number, as
/// after a division by 0, changes neither level nor cell.
void applyKeyFunction(Memory& memory, const KeyFunction& function, int cell);

} // namespace nb::memory
