/*
 * Sets up and arranges the controls of one iteration tab. Tab 1 differs from the others in two
 * places: it can test the result, and it has the box for checking every pass where the others have
 * the one for restoring the initial value.
 */
#include "expr/equations/iteration/iteration_page.h"

#include "platform/ui/layouts.h"

namespace nb::expr {
namespace {

constexpr int captionDigits = 60;
constexpr int variableNameDigits = 16;

// The order matters: testsResult takes option 2 to be the result.
QStringList subjects(int number) {
    return number == 1 ? QStringList{"Variable", "Result"} : QStringList{"Variable"};
}

} // namespace

IterationPage::IterationPage(Page& frontPage, int tabNumber)
    : page(frontPage), number(tabNumber), subject(frontPage, "Optiongroup2", subjects(tabNumber)) {
    assignLabel.setCaption(QString("Assign Different Variable to Tab %1").arg(number));
    // These name the tab's variable and the result, as long as the user wrote them in the equation.
    steps.setElided(captionDigits);
    variable.setElided();
    subject.setElided(variableNameDigits);
    steps.setToolTip("Check to auto-increment/decrement this variable");
    for (NumberBox* box : {&step, &initial, &until}) {
        box->resetsOnRightClick(0);
        box->setToolTip("Right-Click to clear");
    }
    // Exactly one of the two optional boxes is created, and layOut relies on it: without everyPass
    // it uses restores unchecked.
    if (number == 1) {
        everyPass.emplace(page, "lCheckGlobalCondition", "Check this condition in every tab iteration");
    } else {
        restores.emplace(page, "Check2", "Restore Init Value After Loop");
        restores->setToolTip("Check to restore the value in this tab variable to the initial value after the "
                             "iteration loop is complete");
    }
    // Comes last, since it places whichever optional box exists by now.
    layOut();
}

void IterationPage::layOut() {
    Column{
        steps,
        variable,
        Row{direction, stepLabel, step, Stretch{}},
        Form{{"Initial Value:", initial}},
        Row{untilLabel, subject, condition, Grow{until}},
        everyPass ? LayoutItem(*everyPass) : LayoutItem(*restores),
        Row{assignLabel, Grow{assign}},
        Stretch{},
    }
        .attachTo(page);
}

} // namespace nb::expr
