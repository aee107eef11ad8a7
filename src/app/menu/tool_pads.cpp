// The pads that open tool windows and compute over the memory: Financial, Statistical/Health,
// Constants and About.

#include "app/menu/bars.h"
#include "app/menu/pads.h"
#include "app/web/web_pages.h"
#include "calc/window/main_window.h"
#include "memory/cells/domain.h"
#include "platform/ui/window_registry.h"

namespace nb::app::menu {
namespace {

// All nine statistics share one routine and differ only in the name passed to it. The memory
// domain is not an argument: the prompts refer to the one chosen in the domain popup, so a new
// statistic needs only a name the routine understands.
MenuItem statistic(const Bars& bars, QString prompt, const char* name, char access) {
    return bars.runs(std::move(prompt), "MemMenuStatFn", {name}).access(access);
}

MenuItem domainBar(const Bars& bars, QString prompt, memory::Domain domain, char access = 0) {
    calc::MainWindow& window = bars.window();
    // The script side deals in plain numbers, so the enumerator's value is both the argument and
    // what the member is compared with. Renumbering memory::Domain changes both.
    const int code = static_cast<int>(domain);
    // The domain in force is the one that cannot be chosen: while the member equals the code of
    // Checked, All Checked Cells is disabled and the bars with other codes stay enabled. The code
    // is captured by value because it is a local that is gone when the condition runs; the window
    // is captured by reference and must outlive the item.
    return bars.calls(std::move(prompt), "SetStatFnCalcDomain", {code})
        .access(access)
        .disabledWhen([&window, code] { return window.member("nStatMenuMemDomain") == Value(code); });
}

MenuItem domainPopup(const Bars& bars) {
    using enum memory::Domain;
    return popup("Set Stat Menu Fn Memory Domain",
                 {
                     domainBar(bars, "All Cells", All, 'A'),
                     separator(),
                     domainBar(bars, "All Checked Cells", Checked, 'C'),
                     domainBar(bars, "All UnChecked Cells", Unchecked, 'U'),
                     separator(),
                     domainBar(bars, "All Non-Zero Value Cells", NonZero, 'N'),
                     domainBar(bars, "All Positive Values", Positive, 'P'),
                     domainBar(bars, "All Negative Values", Negative, 'N'),
                     separator(),
                     domainBar(bars, "Even Numbered Cells", Even),
                     domainBar(bars, "Odd Numbered Cells", Odd),
                     separator(),
                     domainBar(bars, "Only Selected Mem Set", Displayed, 'O'),
                 });
}

// The value travels as text, so "6.63E-34" is handed to LoadConst as written here and is not first
// rounded to a C++ double.
MenuItem constant(const Bars& bars, QString prompt, char access, const char* label, const char* value) {
    return bars.calls(std::move(prompt), "LoadConst", {label, value}).access(access);
}

MenuItem webLinksPopup(const Bars& bars) {
    // Both callables below keep this reference, so the context must outlive the menu. The page is
    // looked up when they run, not when the popup is built.
    Context& context = bars.window().context();
    return popup("Useful Web Links",
                 {bar("Air Nav website", [&context] { web::openPage(context, web::Page::AirportInfo); })
                      .access('A')
                      .disabledWhen([&context] { return !web::hasPage(context, web::Page::AirportInfo); })})
        .access('U');
}

} // namespace

// Alt+F and Alt+C open File and Conversions, the first pads that had them.
MenuItem financialPad(const Bars& bars) {
    // Unlike Math and Statistical/Health, this pad has no mode condition and stays available in
    // time mode.
    return popup("Financial",
                 {
                     bars.opens("Future Value of Fixed Amount", "futval", bars.offsetBy(-15, 20)).access('F'),
                     bars.opens("Future Value of Periodic Investment", "fvpi", bars.offsetBy(-25, 25))
                         .access('V'),
                     bars.opens("Present Value of Future Amount", "pval", bars.offsetBy(-30, 30)).access('P'),
                     bars.opens("PAyment", "payment", bars.offsetBy(-40, 40)).access('A'),
                     bars.opens("Loan Affordability", "loanaff", bars.offsetBy(-35, 35)).access('L'),
                     bars.opens("Discounted Value of Annuity", "pva", bars.offsetBy(-40, 40)).access('D'),
                     separator(),
                     bars.opens("Currency Conversion", "currencyconvertrt").access('C'),
                     separator(),
                     bars.opens("Stock Prices", "stockprices5").access('S'),
                 })
        .key("Alt+F");
}

// The statistics work over memory cells, not the displayed value, so their bars need no value
// conditions as the Math functions do. Time mode disables the whole pad, which puts the domain
// popup and the BMI window out of reach too; binary mode does not.
MenuItem statisticsPad(const Bars& bars) {
    return popup("Statistical/Health",
                 {
                     domainPopup(bars),
                     separator(),
                     statistic(bars, "Sum of Stat Menu Fn Mem Domain", "SUM", 'S'),
                     statistic(bars, "Average of Stat Menu Fn Mem Domain", "AVG", 'A'),
                     statistic(bars, "Standard Deviation of Stat Menu Fn Mem Domain", "SDEV", 'D'),
                     statistic(bars, "Variance of Stat Menu Fn Mem Domain", "VAR", 'V'),
                     statistic(bars, "Minimum of Stat Menu Fn Mem Domain", "MIN", 'M'),
                     statistic(bars, "MaXimum of Stat Menu Fn Mem Domain", "MAX", 'X'),
                     statistic(bars, "Medium of of Stat Menu Fn Mem Domain", "MEDIAN", 'u'),
                     statistic(bars, "Range of Stat Menu Fn Mem Domain", "RANGE", 'R'),
                     statistic(bars, "Count of Stat Menu Fn Mem Domain", "COUNT", 'C'),
                     separator(),
                     bars.opens("BMI/Max Heart Rate", "bmi")
                         .access('B')
                         .hint("Calculates your Body Mass Index"),
                 })
        .key("Alt+S")
        .disabledWhen(bars.timeMode());
}

// The two must keep the same unit: 8.31E3 / 6.02E26 gives 1.38E-23, the Boltzmann constant listed
// with them. Changing just one to per mole would put that ratio off by a factor of 1000. The speed
// of light is exact, the others are rounded to two or three digits.
MenuItem constantsPad(const Bars& bars) {
    // Avogadro's number and the gas constant are per kilomole.
    return popup("Constants",
                 {
                     constant(bars, "Avogadro's number", 'A', "Avog #", "6.02E26"),
                     constant(bars, "Boltzmann's Constant", 'B', "Boltz", "1.38E-23"),
                     constant(bars, "Electron Charge", 'E', "El Chrg", "1.6E-19"),
                     constant(bars, "Gas Constant", 'G', "Gas", "8.31E3"),
                     constant(bars, "Graviational Constant", 'G', "Gravity", "6.67E-11"),
                     constant(bars, "Planks's Constant", 'P', "Plank's", "6.63E-34"),
                     constant(bars, "Speed of Light (m/s)", 'S', "c", "299792458"),
                 })
        .key("Alt+C");
}

MenuItem aboutPad(const Bars& bars) {
    return popup("About",
                 {
                     bars.opens("Aphorisms Screen", "cycle").access('A'),
                     separator(),
                     webLinksPopup(bars),
                     separator(),
                     bars.opens("Sudoku Puzzle Solver", "sudoku2").access('S'),
                     separator(),
                     bars.opens("About Numbrava", "aboutcalc").access('A'),
                 })
        .key("Alt+A");
}

Menu mainMenu(const Bars& bars) {
    // The order is more than layout: where two pads share a key, the earlier one gets it. Putting
    // Financial before File would hand it Alt+F, and Constants before Conversions would hand it
    // Alt+C.
    return {filePad(bars),        mathPad(bars),      financialPad(bars), statisticsPad(bars),
            conversionsPad(bars), constantsPad(bars), aboutPad(bars)};
}

} // namespace nb::app::menu
