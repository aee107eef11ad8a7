#pragma once

#include "memory/operations/clearing.h"

#include <QString>

namespace nb {
struct Context;
}

/// The operations that talk to the user: they ask, pick a file or show their result.
namespace nb::memory {

/// Whether a command asks before it acts.
enum class Confirm { Ask, Skip };

/// Asks a question in the place where the clear keys ask theirs.
bool confirmClearing(Context& context, const QString& question);

/// Empties every cell and renumbers the labels.
void clearAll(Context& context, Memory& memory, Confirm confirm);
void clearChecked(Context& context, Memory& memory, Confirm confirm);
void clearUnchecked(Context& context, Memory& memory, Confirm confirm);

/// Lets the user pick a text file and imports its numbers. A failure is shown and changes nothing.
void importFile(Context& context, Memory& memory);

/// Shows how many cells the domain has.
void showCount(Context& context, const Memory& memory);

/// Runs a stored cell script over the domain. An error stops it and is shown.
void runStoredScriptOnDomain(Context& context, Memory& memory, int scriptNumber);

} // namespace nb::memory
