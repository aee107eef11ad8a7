#pragma once

namespace nb {
class Clock;
class Interpreter;
class Random;
class Routines;
} // namespace nb

/// The functions that belong to the language itself, by topic.
namespace nb::language {

class Environment;

void addNumberBuiltIns(Routines& routines, Random& random);
void addTextBuiltIns(Routines& routines);
void addDateBuiltIns(Routines& routines, const Clock& clock);
void addValueBuiltIns(Interpreter& interpreter);
void addTableBuiltIns(Environment& environment);

} // namespace nb::language
