/*
 * Builds the Math pad and its popups, pairing operations with conditions that disable them by mode
 * or by the calculator's current value. Small predicates over the value's flags go through
 * bars.valueIs(), and function() or disabledWhen() joins them to the mode test. Conditions are
 * callables kept in the items, so they look at the calculator when called, not when the pad is
 * built, and whatever they refer to must outlive the menu.
 */
#include "app/menu/bars.h"
#include "app/menu/pads.h"
#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "platform/ui/window_registry.h"

namespace nb::app::menu {
namespace {

using calc::ValueFlags;

// These predicates answer true for values to refuse, so most negate a flag that states what is
// accepted.
bool isZero(const ValueFlags& flags) {
    return !flags.nonZero;
}

bool isNotPositive(const ValueFlags& flags) {
    return flags.notPositive;
}

// Arc-sine and arc-cosine are defined at 1 and -1 themselves, so this does not use the strict
// flag.
bool isOutsideOne(const ValueFlags& flags) {
    return !flags.withinOne;
}

bool isBelowOne(const ValueFlags& flags) {
    return !flags.atLeastOne;
}

bool isNotStrictlyWithinOne(const ValueFlags& flags) {
    return !flags.strictlyWithinOne;
}

// Arc-cosh starts at 1, so 0.5 disables it. Arc-tanh is unbounded at 1 and -1, so it needs the
// strict test. Coth and csch divide by sinh, which is 0 at 0. The others take every real number;
// the mode condition on the popup covers them all.
MenuItem hyperbolicPopup(const Bars& bars) {
    return popup("Hyperbolic Fn",
                 {
                     bars.unary("Sinh", "SINH").access('S'),
                     bars.unary("Cosh", "COSH").access('C'),
                     bars.unary("Tanh", "TANH").access('T'),
                     separator(),
                     bars.unary("Arc-Sinh", "ASINH").access('A'),
                     bars.unary("ARc-Cosh", "ACOSH").access('R').disabledWhen(bars.valueIs(isBelowOne)),
                     bars.unary("Arc-TAnh", "ATANH")
                         .access('A')
                         .disabledWhen(bars.valueIs(isNotStrictlyWithinOne)),
                     separator(),
                     bars.unary("COth", "COTH").access('O').disabledWhen(bars.valueIs(isZero)),
                     bars.unary("SEch", "SECH").access('E'),
                     bars.unary("CscH", "CSCH").access('H').disabledWhen(bars.valueIs(isZero)),
                 })
        .access('H')
        .disabledWhen(bars.timeOrBinary());
}

MenuItem matrixPopup(const Bars& bars) {
    return popup("Matrix Math",
                 {bars.opens("Matrix Style 1", "matrixmultiply"), bars.opens("Matrix Style 2", "matrixtest")})
        .access('M')
        .disabledWhen(bars.timeOrBinary());
}

MenuItem functionsWindowBar(const Bars& bars) {
    WindowRegistry& windows = bars.window().context().windows;
    return bars.clicks("Toggle Display Math Functions Window", "sci")
        .access('D')
        .key("Ctrl+M")
        .disabledWhen(
            either(bars.timeOrBinary(), [&windows] { return !windows.mayKnow("otherfunctions3"); }));
}

MenuItem binaryFunctionsBar(const Bars& bars) {
    calc::MainWindow& window = bars.window();
    // The arguments are a callable, so top and left are read when it runs; their order is part of
    // the call.
    return bars
        .opens("Binary Functions", "binaryfunctions",
               [&window] {
                   return std::vector<Value>{window.top(), window.left()};
               })
        .key("Ctrl+B");
}

/// A unary operation that the mode, and maybe the value, rules out.
MenuItem function(const Bars& bars, QString prompt, const char* operation, char access, QString key,
                  QString hint, bool (*outside)(const ValueFlags&) = nullptr) {
    MenuItem item =
        bars.unary(std::move(prompt), operation).access(access).key(std::move(key)).hint(std::move(hint));
    // Replaces any condition the item already had. With a predicate, mode or value disables it: Ln
    // is off for -2 even in a mode that allows it. Without one, as for Exp, the mode alone
    // decides.
    item.isDisabled = outside ? either(bars.timeOrBinary(), bars.valueIs(outside)) : bars.timeOrBinary();
    return item;
}

} // namespace

// The pad itself tests time mode only. In binary mode it must still open, because Binary Functions
// is the one bar here without the time-or-binary condition. Ctrl+C, Ctrl+V and Ctrl+X are cosine,
// arc-cosine and inverse log here, not clipboard keys.
MenuItem mathPad(const Bars& bars) {
    // For Choose Prime Number, which bypasses function() because its second condition is an open
    // window, not a value.
    const auto t = bars.timeOrBinary();
    return popup("Math",
                 {
                     functionsWindowBar(bars),
                     separator(),
                     function(bars, "Sine", "SIN", 'S', "Ctrl+S", "Sine Function"),
                     function(bars, "Cosine", "COS", 'C', "Ctrl+C", "Cosine Function"),
                     function(bars, "Tangent", "TAN", 'T', "Ctrl+T", "Tangent Function", isZero),
                     separator(),
                     function(bars, "Arc-Sine", "ASIN", 'A', "Ctrl+A", "ArcSine Function", isOutsideOne),
                     function(bars, "ARc-Cosine", "ACOS", 'R', "Ctrl+V", "ArcCosine Function", isOutsideOne),
                     function(bars, "Arc-TaNgent", "ATAN", 'N', "Ctrl+N", "ArcTangent Fuction"),
                     separator(),
                     hyperbolicPopup(bars),
                     separator(),
                     function(bars, "Exp", "EXP", 'E', "Ctrl+E", "e to the x"),
                     function(bars, "Ln", "LN", 'L', "Ctrl+L", "Natural Log Function", isNotPositive),
                     separator(),
                     function(bars, "Log(10)", "LOG", 'o', "Ctrl+G", "Log base 10", isNotPositive),
                     function(bars, "Inverse LoG", "INVLOG", 'G', "Ctrl+X", "Inverse Log.... 10^X"),
                     separator(),
                     function(bars, "Random #", "RAND()", 'R', "Ctrl+D", "Random number generator"),
                     separator(),
                     binaryFunctionsBar(bars),
                     separator(),
                     function(bars, "Prime Number Closest to but less than and < the five millionth prime",
                              "PRIMEX", 'P', "Ctrl+P", "Prime Number Closest to number up to 10,000"),
                     bars.unary("Choose Prime Number", "PICKPRIME")
                         .access('i')
                         .hint("Pick a prime number from list")
                         .disabledWhen(either(t, bars.isOpen("oPickPrime"))),
                     separator(),
                     function(bars, "Integer", "INT", 0, "Ctrl+I", {}),
                     function(bars, "Round", "ROUND", 0, "Ctrl+0", {}),
                     separator(),
                     matrixPopup(bars),
                 })
        .key("Alt+M")
        .disabledWhen(either(bars.timeMode(), bars.isOpen("oPickPrime")));
}

} // namespace nb::app::menu
