/*
 * Starts the calculator as an installed program and drives it by script, which covers the steps
 * between engine and user: values kept over a restart, functions read from a table and messages
 * shown as dialogs. A bare window stands in for the main window, so scripts find the models'
 * members without any controls.
 */
#include "calc/install.h"
#include "calc/names.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::calc {
namespace {

/// A main window with nothing but the members of the models.
class BareWindow : public Window {
public:
    BareWindow(Context& context, Models* models) : Window(context, "Bare") { addFallback(models->members()); }
};

app::Product bareCalculator() {
    app::Product product = app::calculator();
    // Calls install on a newly made product, because this product's own install is the function
    // being set. The window comes second, as it needs the models.
    product.install = [](app::Program& program) {
        app::calculator().install(program);
        program.context().windows.add<BareWindow>({mainWindowModule, mainWindowName},
                                                  program.models().find<Models>());
    };
    return product;
}

TEST(InstalledCalculator, AHandedOverValueIsRecalledAfterARestart) {
    test::TestProgram app(bareCalculator());
    app.run(R"(TransferValToCalc(42, "Answer ="))");
    app.restart();
    EXPECT_EQ(app.evaluate("oCalc.RestoreVal[1, 2]"), Value(42));
    EXPECT_EQ(app.evaluate("oCalc.ValueStack[1, 1]"), Value("0"));
}

TEST(InstalledCalculator, AppliesTheCurrentUserFunctionOrWarns) {
    test::TestProgram app(bareCalculator());
    Store& store = app.context().store;
    // The table may already exist; it is created with two rows only when it does not.
    if (store.find("UDF") == nullptr) {
        store.create("UDF", {{"cfndef"}, {"cabrevname"}, {"llnkscript", FieldKind::Flag}}).resize(2);
    }
    Table& functions = store.table("UDF");
    functions[1].set(TextField{"cfndef"}, "x + nosuch");
    functions[2].set(TextField{"cfndef"}, " x * x ");

    app.run(R"(oCalc.Assemblenum("7"))");
    // The working function runs first and turns 7 into 49; the broken one then has to leave 49 in
    // place and raise the only dialog.
    for (const int slot : {2, 1}) {
        functions.goTo(slot);
        app.run("oCalc.DoUdf()");
        EXPECT_EQ(app.evaluate("oCalc.ValueStack[1, 2]"), Value(49));
    }
    ASSERT_EQ(app.dialogs.size(), 1);
    EXPECT_TRUE(app.dialogs.first().startsWith(R"(Problem with function|"x + nosuch" | )"));
}

TEST(InstalledCalculator, TellsWhyAValueStays) {
    test::TestProgram app(bareCalculator());
    // The refused factorial keeps 19, so the prime check reports on 19.
    app.run("TransferValToCalc(19)\noCalc.UnaryOperator('!')\noCalc.UnaryOperator('IsPrime')");
    ASSERT_EQ(app.dialogs.size(), 2);
    EXPECT_TRUE(app.dialogs[0].endsWith("Max factorial input is 18 in basic calculator"));
    EXPECT_EQ(app.dialogs[1], R"(Prime Result|"19" IS Prime)");
}

} // namespace
} // namespace nb::calc
