#include "expr/tables/formula_name_dialog.h"

#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

constexpr int usualTop = 10;
constexpr int aboveTheKey = 40;
constexpr int nameBoxWidth = 280;

dialogs::Position positionFor(const Value& top) {
    // A top of 300 puts the dialog at 260; an argument that is no number counts as 10 and gives
    // -30.
    const int given = top.isNumber() ? static_cast<int>(top.number()) : usualTop;
    return {.top = given - aboveTheKey};
}

} // namespace

FormulaNameDialog::FormulaNameDialog(Context& context, const Arguments& arguments)
    : Dialog(context, "Formula Name", positionFor(conversion::valueAt(arguments, 1)), "cretval") {
    setName("Form3");
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);
    const Value& given = conversion::valueAt(arguments, 0);
    answer_ = given.isText() ? given.text().trimmed() : QString();
    // Set at the start, so that closing without Save still returns the name so far.
    setResult(answer_);
    Column{prompt_, Row{Grow{name_}, save_}}.attachTo(*this);
    fitToContent();
    name_.setMinimumSize(nameBoxWidth, 0);
    name_.setText(given.isText() ? given.text() : QString());
    name_.onAnyChange([this] { enableSave(); });
    save_.setPrimary();
    save_.onClick([this] { finish(name_.text().trimmed()); });
    setDefaultKey(save_);
    // The text was put in before the change handler was attached, so the key's first state is set
    // here.
    enableSave();
    name_.setFocus();
    onShown([this] { answerForStandIn(); });
}

void FormulaNameDialog::enableSave() {
    save_.setEnabled(!name_.text().trimmed().isEmpty());
}

void FormulaNameDialog::answerForStandIn() {
    StandIn* standIn = context().prompts.standIn();
    if (!standIn)
        return;
    const std::optional<QString> reply = standIn->reply();
    if (!reply)
        return close();
    name_.enter(*reply);
    // A blank reply cannot be saved, so the dialog closes with the result set in the constructor.
    save_.isEnabled() ? save_.click() : close();
}

QString askFormulaName(Context& context, const QString& name, int top) {
    const Value answer = context.windows.run("formuladescription", {name, static_cast<double>(top)});
    return answer.isText() ? answer.text() : name.trimmed();
}

} // namespace nb::expr
