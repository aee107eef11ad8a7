#include "dialogs/entry_dialogs.h"

#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"

namespace nb::dialogs {
namespace {

using conversion::valueAt;

constexpr int okWidth = 64;
constexpr int textBoxWidth = 240;
constexpr int narrowestTextEntry = 330;
// A prompt from a script may be of any length; beyond this it wraps, as a question's text does.
constexpr int widestEntry = 560;
constexpr double longestText = 32'767;
constexpr auto numberCaption = "Value Entry ";
constexpr auto placeholder = "Text";

// A mask given as text wins over the whole-number flag. False in its place, as `askNumber` passes
// for no mask, falls through to that flag.
QString maskFor(Arguments arguments) {
    if (arguments.empty())
        return "999,999,999.9999999";
    if (const Value& mask = valueAt(arguments, 3); mask.isText())
        return mask.text();
    return valueAt(arguments, 1) == Value(true) ? "9999" : "9999999999.999999";
}

} // namespace

EntryDialog::EntryDialog(Context& context, const QString& caption, Placement placement)
    : Dialog(context, caption, {placement}, "retval") {
    setFrame(Frame::CloseOnly);
    ok_.setPrimary();
    ok_.setFixedWidth(okWidth);
    setDefaultKey(ok_);
}

// A blank or non-text prompt leaves the caption as it was, and the return value tells the caller
// so.
bool EntryDialog::setPrompt(const Value& prompt) {
    const bool isGiven = prompt.isText() && !prompt.text().trimmed().isEmpty();
    if (isGiven)
        prompt_.setCaption(prompt.text());
    return isGiven;
}

// The handlers keep a reference to the box, so it must live as long as the dialog.
void EntryDialog::askThrough(LineBox& box, int narrowest) {
    fitToText(prompt_, narrowest, widestEntry);
    box.selectOnEntry();
    box.setFocus();
    ok_.onClick([this, &box] {
        // Leaving the box brings what was typed into its range.
        ok_.setFocus();
        finish(box.value());
    });
    onShown([this, &box] { letStandInAnswer(box); });
}

void EntryDialog::askForNumber(NumberBox& box, const Value& proposal) {
    Row{Grow{prompt_}, box, ok_}.attachTo(*this);
    askThrough(box);
    if (proposal.isNumber()) {
        box.setValue(proposal);
        // Comes after `askThrough`, which puts the focus in the box; with a proposal, the Ok key
        // has it instead.
        ok_.setFocus();
    }
}

void EntryDialog::letStandInAnswer(LineBox& box) {
    StandIn* standIn = context().prompts.standIn();
    if (!standIn)
        return;
    const std::optional<QString> reply = standIn->reply();
    // For a number box, "no" closes the window, "yes" accepts the value already there and other
    // replies are typed in. A text box takes both words as ordinary text.
    const bool takesWords = box.value().isText();
    if (!reply || (!takesWords && *reply == "no"))
        return close();
    if (takesWords || *reply != "yes")
        box.enter(*reply);
    // Ok is disabled while a text misses its exact length; the window then closes without taking
    // the reply.
    if (ok_.isEnabled())
        ok_.click();
    else
        close();
}

NumberEntry::NumberEntry(Context& context, Arguments arguments)
    : EntryDialog(context, numberCaption, Placement::OnCaller) {
    setName("EnterNumber");
    setPrompt(valueAt(arguments, 0));
    box_.setMask(maskFor(arguments));
    askForNumber(box_, valueAt(arguments, 2));
}

SpinnerEntry::SpinnerEntry(Context& context, Arguments arguments)
    : EntryDialog(context, numberCaption, Placement::OnCaller) {
    setName("EnterNumberSpinner");
    setPrompt(valueAt(arguments, 0));
    askForNumber(box_, valueAt(arguments, 1));
}

TextEntry::TextEntry(Context& context, Arguments arguments)
    : EntryDialog(context, "Text Entry Form", Placement::OnScreen) {
    setName("ENTERTEXT");
    setResult("");
    prompt_.setCaption("Enter Text Value:");
    const Value& title = valueAt(arguments, 0);
    const Value& prompt = valueAt(arguments, 1);
    // With false as the prompt, the title is shown as the prompt and the caption stays. Otherwise
    // the title becomes the caption only if the prompt was usable.
    if (prompt == Value(false))
        setPrompt(title);
    else if (setPrompt(prompt) && title.isText() && !title.text().trimmed().isEmpty())
        setCaption(title.text());

    const Value& proposal = valueAt(arguments, 4);
    box_.setText(proposal.isText() ? proposal.text() : placeholder);
    box_.setMinimumSize(textBoxWidth, 0);
    box_.onFocus([this] {
        if (box_.text() == placeholder)
            box_.setText({});
    });

    note_.setQuiet();
    note_.setVisible(false);
    // Clamped before it becomes an int, so -5 gives 0 and a huge number gives 32767.
    if (const Value& length = valueAt(arguments, 2); length.isNumber())
        limitLength(std::clamp(length.number(), 0.0, longestText), valueAt(arguments, 3) == Value(true));

    Column{prompt_, Row{Grow{box_}, ok_}, note_}.attachTo(*this);
    askThrough(box_, narrowestTextEntry);
}

void TextEntry::limitLength(int length, bool exactly) {
    // A length of 0 sets no maximum.
    if (length > 0)
        box_.setMaxLength(length);
    if (!exactly)
        return;
    note_.setCaption(QString("Field must contain %1 characters").arg(length));
    note_.setVisible(true);
    ok_.setEnabled(false);
    // Outer spaces do not count: for a length of 5, "ab cd" enables Ok but " abcd" does not.
    box_.onChange([this, length] { ok_.setEnabled(box_.text().trimmed().size() == length); });
}

} // namespace nb::dialogs
