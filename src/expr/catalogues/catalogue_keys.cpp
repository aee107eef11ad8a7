#include "expr/catalogues/catalogue_keys.h"

#include "platform/ui/context.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

const QColor markedColor{0, 255, 0};
const QColor resetColor{0, 128, 192};

/// A formula window with a key that opens the catalogue.
struct Opener {
    const char* window;
    const char* key;
    /// Whether the catalogue's opening marks it; otherwise only the window's own press does.
    bool markedAtOpening;
};

constexpr Opener openers[] = {
    {"oEqProc", "Command9", true},  {"oMakeTable", "Command11", true}, {"oFFcalc", "Command9", true},
    {"oMemProc", "Command9", true}, {"oUDF", "Command9", false},       {"oDoScript", "Command9", false},
};
constexpr auto closeKeyName = "Command67";

/// Where the keys stand: the Equation Processor has a pair on each page, the others one pair.
Container& keysOf(Window& window) {
    if (!window.hasMember("oPagex"))
        return window;
    const Value page = window.member("oPagex");
    auto* container = page.isObject() ? dynamic_cast<Container*>(page.object().get()) : nullptr;
    return container ? *container : window;
}

void paint(Window& window, const QString& key, const QString& closeKey, bool marked) {
    Container& keys = keysOf(window);
    if (auto* opener = dynamic_cast<Key*>(keys.findControl(key)))
        opener->setBackColor(marked ? markedColor : resetColor);
    if (Control* close = keys.findControl(closeKey))
        close->setVisible(marked);
}

} // namespace

void markCatalogueKeys(Context& context, bool catalogueOpen) {
    for (const Opener& opener : openers) {
        if (catalogueOpen && !opener.markedAtOpening)
            continue;
        // Every open copy, since the function editor may stand twice.
        for (Window* window : context.windows.openWindows())
            if (window->isNamed(opener.window))
                paint(*window, opener.key, closeKeyName, catalogueOpen);
    }
}

void makeCatalogueKeys(Context& context, Key& key, Key& closeKey) {
    for (Key* each : {&key, &closeKey})
        each->paintExactColors();
    key.setColors(resetColor, Qt::white);
    closeKey.setVisible(false);
    key.onClick([&context, &key, &closeKey] {
        if (Window* open = context.windows.find(mathCatalogueName))
            return open->bringToFront();
        key.setBackColor(markedColor);
        closeKey.setVisible(true);
        context.windows.open("selectmathfn");
    });
    closeKey.onClick([&context, &key, &closeKey] {
        closeKey.setVisible(false);
        key.setBackColor(resetColor);
        context.windows.close(mathCatalogueName);
    });
}

void openStringVariables(Context& context) {
    context.windows.open("displystrvars", {Value(!context.windows.isOpen("oEqProc"))});
}

} // namespace nb::expr
