// Menus, grids and the driver itself, on a window that has one of each.

#include "app/products.h"
#include "dialogs/dialogs.h"
#include "driver/driver.h"
#include "driver/scenario.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/menus/menu_bar.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::driver {
namespace {

// The grid columns and the @field lines below find the data by these column names, so a renamed
// field must be renamed there too.
struct SquareSchema : Schema {
    using Schema::Schema;
    NumberField square{*this, "nsquare"};
    FlagField checked{*this, "checked"};
};
const SquareSchema squares{"Squares"};

/// Notes what happens to it in the variable `seen`.
class SampleWindow : public Window {
public:
    explicit SampleWindow(Context& context) : Window(context, "Sample") {
        Column{Row{key_, source_, target_}, Grow{grid_}}.attachTo(*this);
        menuBar_.emplace(*this, Menu{popup("File", bars()).key("Alt+F")});
        addVariable("Locked", locked_);
        onKey([this](const KeyStroke& stroke) {
            note(QString("key %1").arg(stroke.code))();
            return false;
        });
        // runModal() keeps this handler waiting until the modal window goes, so the driver has to
        // read its next lines from inside the click.
        key_.onClick([&context] {
            Window& modal = context.windows.create<Window>("Modal");
            Column{"Waiting"}.attachTo(modal);
            modal.runModal();
        });
        key_.onRightClick([this, &context] { showContextMenu(context, bars()); });
        source_.dragsValue([] { return DraggedValue{"7", 7}; });
        target_.acceptsDrop([this](const DraggedValue& dropped) { target_.setText(dropped.text); });
        addMethod("Colour", [&context] { return context.prompts.pickColour(); });
        addMethod("File", [&context] { return context.prompts.pickFileToSave({.extensions = {"png"}}); });

        Table& table = context.store[squares];
        // The rows are appended on each construction, not just on an empty table. A restart on the
        // same folder therefore doubles them, and the count after @restart is 1000.
        for (int n = 1; n <= 500; ++n)
            table.append({{squares.square, std::pow(n, 2)}});
        grid_.show(table);
        grid_.onRowChange(note("row"));
    }

private:
    // Gives back an action and writes nothing yet; the key handler above runs its result at once
    // with the extra (). The text is captured by copy, since the reference would dangle once this
    // returns.
    Action note(const QString& what) {
        return [this, what] { context().interpreter.set("seen", what); };
    }

    // Builds a new menu at each call, one for the File pad and one for each right click. The
    // condition reads locked_ when it is asked, so a script that sets Locked changes menus already
    // built.
    Menu bars() {
        return {popup("Convert", {bar("F -> C", note("celsius")).key("Ctrl+T")}).disabledWhen([this] {
                    return locked_;
                }),
                separator(), bar("Clear & Exit", [this] { close(); }).access('x')};
    }

    bool locked_ = false;
    Key key_{*this, "Command1", "Open"};
    TextBox source_{*this, "Text1"};
    TextBox target_{*this, "Text2"};
    TableGrid grid_{*this,
                    "Grid1",
                    {{.header = "Square", .field = "nsquare", .editable = true},
                     {.header = "Use", .field = "checked", .editable = true}}};
    std::optional<MenuBar> menuBar_;
};

// Plays the lines in a new temporary folder and returns what the terminal found wrong; an empty
// string means that each expectation held.
std::string failuresOf(const QString& lines) {
    const app::Product product{
        .name = "sample", .mainWindow = "sample", .install = [](app::Program& program) {
            dialogs::install(program.context());
            program.context().windows.add<SampleWindow>({"sample", "oSample"});
        }};
    const QTemporaryDir folder;
    const ScenarioCase scenario{.lines = lines.split('\n')};
    ScenarioTerminal terminal(scenario);
    Driver(product, folder.path(), terminal).run();
    return terminal.finish().join('\n').toStdString();
}

// In the fourth case the assignment prints nothing, so the 1 expected after it is missing. The
// last case raises an error that no line expects.
TEST(Scenarios, FailOnADifferenceAMissingLineAndAnUnexpectedError) {
    for (const char* lines : {"? 1\n=> 2", "? 1\n~> 1.00001", "? 'a'\n*> b", "? 1\nx = 1\n=> 1", "? nothing"})
        EXPECT_NE(failuresOf(lines), "") << lines;
}

// While Locked is set, neither the shortcut nor the menu path may reach the bar, so seen keeps
// "nothing". Alt+F and then x choose Clear & Exit, after which oSample is undefined.
TEST(Menus, BarsAndShortcutsFollowTheirConditions) {
    EXPECT_EQ(failuresOf(R"(
@menu File > Convert > F -> C
? seen
=> celsius
seen = ""
@key oSample Ctrl+T
? seen
=> celsius
seen = "nothing"
oSample.Locked = .T.
@key oSample Ctrl+T
@menu File > Convert > F -> C
*> disabled
? seen
=> nothing
@key oSample Alt+F
@key oSample x
? VARTYPE(oSample)
=> U)"),
              "");
}

TEST(Menus, AContextMenuTakesTheQueuedChoiceOrIsDismissed) {
    EXPECT_EQ(failuresOf(R"(
seen = "nothing"
@click oSample.Command1 right
? seen
=> nothing
@choose Convert > F -> C
@click oSample.Command1 right
? seen
=> celsius)"),
              "");
}

// Ctrl+End and Up lead to row 499, whose square is 249001. Typing 4, 2 and Return stores 42 there,
// while "many" is refused with a dialog. The wheel scrolls without moving the current cell, so the
// value stays 3 squared, 9.
TEST(Grid, FollowsTheKeysAndTheTableAndStoresEdits) {
    EXPECT_EQ(failuresOf(R"(
@key oSample.Grid1 Ctrl+End
@key oSample Up
? seen
=> row
? oSample.Grid1.Column1.Text1.Value
=> 249001
@key oSample 4
@key oSample 2
@key oSample Return
@field Squares 499 nsquare
=> 42
@type oSample.Grid1 many
@dialog
=> Error|"many" is not a number.
@key oSample Right
@key oSample Space
@field Squares 499 checked
=> .T.
oSample.Grid1.ActivateCell(3, 1)
@wheel oSample.Grid1 down
? oSample.Grid1.Value
=> 9)"),
              "");
}

// The second click finds its window blocked by the modal one and opens nothing, so a single
// Release leads back to Sample. The last click lets the lines run out inside a modal window.
TEST(Driver, ReadsOnInsideAModalWindowAndRestartsFromThere) {
    EXPECT_EQ(failuresOf(R"(
@click oSample.Command1
? oTop.Caption
=> Modal
@click oSample.Command1
oTop.Release()
? oTop.Caption
=> Sample
@click oSample.Command1
@restart
@count Squares
=> 1000
@click oSample.Command1)"),
              "");
}

// Shift+8 arrives as the character *, code 42, and the keypad plus as 43. The last Colour() has no
// answer queued, so it counts as cancelled and gives .NULL.
TEST(Driver, TypesDragsAndAnswersPickers) {
    EXPECT_EQ(failuresOf(R"(
@key oSample Shift+8
? seen
=> key 42
@key oSample Num++
? seen
=> key 43
@drag oSample.Text1 oSample.Text2
? oSample.Text2.Value
=> 7
@answer 255
? oSample.Colour() = RGB(255, 0, 0)
=> .T.
@answer chart
? oSample.File()
=> chart.png
? oSample.Colour()
=> .NULL.)"),
              "");
}

} // namespace
} // namespace nb::driver
