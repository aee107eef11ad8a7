#pragma once

#include <QString>

#include <functional>

namespace nb {
class Interpreter;
class Random;
class Store;
} // namespace nb

namespace nb::lib {

/// What a few routines need of the windows, which the library itself does not know.
struct Host {
    /// Whether the main window shows thousands separators at present.
    std::function<bool()> showsCommas;
    /// Shows one line for some seconds, without waiting.
    std::function<void(const QString& text, double seconds)> showNotice;
    /// Shows a brief box that counts down.
    std::function<void(const QString& caption, const QString& text)> showBrief;
    /// Asks for one line; gives the empty text when cancelled.
    std::function<QString(const QString& caption, const QString& prompt)> askText;
};

/// Declares the library's tables and registers its routines for formulas and scripts.
void install(Store& store, Interpreter& interpreter, Random& random, const Host& host);

} // namespace nb::lib
