#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// Arithmetic with the active value over a group of cells: the work of the global memory key.
namespace nb::memory {

class Memory;

/// The code that the key starts with.
inline constexpr const char* defaultGlobalCode = "+ All  >";

/// The codes that the key can be given, such as "* Chk >", in one list for each group of cells.
std::vector<QStringList> globalCodes();

/// What a code does with an operand, as a sentence; empty for the codes of the displayed set.
QString describeGlobalCode(const QString& code, const QString& operand);

/// Takes a backup, finishes the entry and combines each cell of the code's group with the active value.
/// A cell keeps its value where the result would not be a number.
void applyGlobalCode(Memory& memory, const QString& code);

} // namespace nb::memory
