/*
 * Builds the menu that opens on one value box of the panel. Its bars share a small bundle of
 * references plus the clicked position, and they look up the cell and its value through the
 * displayed set when they run, not when the menu is built. Cell functions, custom scripts and the
 * regression go by name to members of the window, while conversions, the calc domain and the
 * Inc/Dec steps act on the memory or its calculator directly. The context, window and memory must
 * therefore outlive the menu.
 */
#include "memory/menus/cell_menu.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "memory/menus/conversion_bars.h"
#include "memory/operations/cell_functions.h"
#include "memory/scripts/script_table.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"

#include <cmath>

namespace nb::memory {

namespace {

/// What the bars of one menu share: the cell that was clicked and where its actions go.
struct Clicked {
    Context& context;
    ScriptObject& window;
    Memory& memory;
    int position;

    // The position counts boxes within the displayed set, so the same position gives another cell
    // once a different set is displayed. Callers that need a cell number go through here.
    int cell() const { return memory.displayed().cellAt(position); }
    double value() const { return memory.value(cell()); }

    /// A bar that applies a cell function of the window by name, to the cell or to the calc domain.
    MenuItem function(const QString& prompt, char letter, const QString& name) const {
        // The action copies the whole struct, because the Clicked in cellMenu is a local that is
        // gone by the time a bar is clicked. Memfn receives the position, not the cell number.
        return bar(prompt,
                   [*this, name] {
                       callMethod(window, "Memfn", {name, position, true});
                   })
            .access(letter);
    }
};

// The bar of the domain already in force is disabled, so the popup also shows the current choice.
// A letter of 0 means no access key, as for the even and odd bars.
MenuItem domainBar(Memory& memory, const QString& prompt, char letter, Domain domain) {
    MenuItem item = bar(prompt, [&memory, domain] {
                        memory.setDomain(domain);
                    }).disabledWhen([&memory, domain] { return memory.domain() == domain; });
    return letter ? std::move(item).access(letter) : std::move(item);
}

MenuItem domainPopup(Memory& memory) {
    return popup(
        "Set Mem Calc Domain",
        {
            domainBar(memory, "Selected Cell", 'S', Domain::Selected).icon(":/memory/arrow-right.svg"),
            separator(),
            domainBar(memory, "All Cells", 'A', Domain::All),
            separator(),
            domainBar(memory, "All Checked Cells", 'C', Domain::Checked),
            domainBar(memory, "All UnChecked Cells", 'U', Domain::Unchecked),
            separator(),
            domainBar(memory, "All Non-Zero Value Cells", 'N', Domain::NonZero),
            domainBar(memory, "All Positive Values", 'P', Domain::Positive),
            domainBar(memory, "All Negative Values", 'N', Domain::Negative),
            separator(),
            domainBar(memory, "Even Numbered Cells", 0, Domain::Even),
            domainBar(memory, "Odd Numbered Cells", 0, Domain::Odd),
            separator(),
            domainBar(memory, "Only Selected Mem Set", 'O', Domain::Displayed),
        });
}

// Nests category, group and bar as the conversion table does. Unlike the function bars, a
// conversion skips the window's script members and hands applyToDomain a function and the cell
// number.
MenuItem conversionsPopup(const Clicked& clicked) {
    Menu categories;
    for (const ConversionPopup& category : conversionPopups()) {
        Menu bars;
        for (const auto& group : category.groups) {
            // A separator goes in only once bars exist, so it stands between groups and not at the
            // top: three groups get two separators.
            if (!bars.empty())
                bars.push_back(separator());
            for (const ConversionBar& conversion : group)
                bars.push_back(bar(conversion.prompt, [clicked, &conversion] {
                    applyToDomain(clicked.memory, conversion.function(), clicked.cell());
                }));
        }
        categories.push_back(popup(category.title, std::move(bars)));
    }
    return popup("Memory Conversions", std::move(categories));
}

// The argument chooses the data: true takes all locations, false the calc domain. The second bar
// is disabled while the domain is just the selected cell.
MenuItem regressionPopup(const Clicked& clicked) {
    return popup(
        "Perform Linear Regression on  Mem Values and Plot",
        {
            bar("On All Memory Locations",
                [clicked] { callMethod(clicked.window, "LinRegression", {true}); }),
            bar("On Memory Calc Domain", [clicked] { callMethod(clicked.window, "LinRegression", {false}); })
                .disabledWhen([&memory = clicked.memory] { return memory.domain() == Domain::Selected; }),
        });
}

MenuItem stepPopup(const Clicked& clicked) {
    // The name is itself a reference, so the actions that capture it reach the memory's own
    // calculator after this function has returned.
    calc::Calculator& calculator = clicked.memory.calculator();
    return popup("Set Inc/Dec Value",
                 {
                     bar("Set Increment Value to",
                         [clicked, &calculator] { calculator.setIncrement(clicked.value()); }),
                     bar("Set Decrement Value to",
                         [clicked, &calculator] { calculator.setDecrement(clicked.value()); }),
                 });
}

Menu functionBars(const Clicked& clicked) {
    // The limit itself counts as below: with a limit of 0, the values 0 and -3 disable the bar and
    // 0.5 leaves it enabled. The test reads just the clicked cell, even when the domain is wider.
    const auto below = [clicked](double limit) {
        return [clicked, limit] { return clicked.value() <= limit; };
    };
    // Arc sine and arc cosine are real only from -1 to 1, so both ends stay enabled and 1.01 does
    // not.
    const auto outsideOne = [clicked] { return std::abs(clicked.value()) > 1; };
    return {
        clicked.function("Square", 'u', "Sqr"),
        clicked.function("Cube", 'u', "Cube"),
        separator(),
        clicked.function("Sqrt", 'q', "Sqrt").disabledWhen(below(0)),
        clicked.function("Cube Root", 'R', "CubeRoot"),
        separator(),
        clicked.function("Factorial", 'F', "Fact"),
        separator(),
        clicked.function("Exp", 'E', "Exp"),
        clicked.function("Ln", 'L', "Ln").disabledWhen(below(0)),
        separator(),
        clicked.function("Log10", 'o', "Log10"),
        clicked.function("InvLog10", 'I', "InvLog"),
        separator(),
        clicked.function("Sin", 'S', "Sin"),
        clicked.function("Cos", 'C', "Cos"),
        clicked.function("Tan", 'T', "Tan").disabledWhen([clicked] { return clicked.value() == 0; }),
        separator(),
        clicked.function("ASin", 'A', "ASin").disabledWhen(outsideOne),
        clicked.function("ACos", 'A', "ACos").disabledWhen(outsideOne),
        clicked.function("ATan", 'A', "ATan"),
        separator(),
        clicked.function("InteGer", 'G', "Integer"),
        clicked.function("Round", 'R', "Round"),
        separator(),
        clicked.function("Prime <= mem value", 'P', "GETPRIME"),
    };
}

} // namespace

Menu cellMenu(Context& context, ScriptObject& window, Memory& memory, int position) {
    const Clicked clicked{context, window, memory, position};
    Menu menu{domainPopup(memory), separator(), separator()};
    // The bars come in a list of their own that is used nowhere else, so they can be moved out of
    // it.
    for (MenuItem& item : functionBars(clicked))
        menu.push_back(std::move(item));
    menu.push_back(separator());
    menu.push_back(bar("Execute Custom Script", [clicked] {
                       callMethod(clicked.window, "CustomProcChoices", {clicked.position});
                   }).disabledWhen([&context] { return !anyScriptDefined(context.store); }));
    // Elements of an initializer list are const, so the loop takes a copy of each popup and moves
    // that copy into the menu.
    for (MenuItem item : {conversionsPopup(clicked), regressionPopup(clicked), stepPopup(clicked)}) {
        menu.push_back(separator());
        menu.push_back(std::move(item));
    }
    return menu;
}

} // namespace nb::memory
