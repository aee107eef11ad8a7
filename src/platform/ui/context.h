#pragma once

namespace nb {

class Interpreter;
class Prompts;
class Routines;
class Store;
class WindowRegistry;
struct Desktop;

/// The parts of one running program. Every window and every subsystem's `install` is handed it.
struct Context {
    Store& store; ///< Holds the settings too.
    Desktop& desktop;
    Interpreter& interpreter;
    Routines& routines;
    WindowRegistry& windows;
    Prompts& prompts;
};

} // namespace nb
