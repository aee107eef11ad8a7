// Any text must give a value or an Error, whether it is taken as a script, a formula or a condition.

#include "platform/core/error.h"
#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>

#include <cstdint>

using namespace nb;

namespace {

/// Stands in for a user who presses Escape.
constexpr int patience = 300;

struct CellSchema : Schema {
    using Schema::Schema;
    NumberField amount{*this, "amount"};
    TextField label{*this, "label"};
};

/// What is too slow to make anew for every input.
struct Surroundings {
    QTemporaryDir folder;
    Store store{folder.path()};
    CellSchema cells{"Cells", 3};
    Clock clock;
};

void attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error&) {
        // An ordinary error is a right answer.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Surroundings surroundings;
    Table& cells = surroundings.store[surroundings.cells];
    cells.resize(3);
    surroundings.store.select(&cells);

    Random random{1};
    Interpreter interpreter{surroundings.store, surroundings.clock, random};
    interpreter.setPollHook([polls = 0]() mutable {
        if (++polls > patience)
            throw Error("Stopped.");
    });

    auto window = std::make_unique<ScriptObject>();
    window->addValue("Tag", 0);
    window->addChild("Self", *window);
    window->addMethod("Release()", [&window] { window.reset(); });
    interpreter.publish("oWin", *window);

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    attempt([&] { interpreter.run(text); });
    attempt([&] { Formula(interpreter, text, {"x"}).numberOn(cells.first(), {0.5}); });
    attempt([&] { Condition(interpreter, text)(cells.first()); });
    return 0;
}
