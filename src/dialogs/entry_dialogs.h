#pragma once

#include "dialogs/dialog.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/spinner.h"

namespace nb::dialogs {

/// A prompt, a box and "Ok", which gives the box's value as the result.
class EntryDialog : public Dialog {
protected:
    EntryDialog(Context& context, const QString& caption, Placement placement);

    /// Takes a text that is not empty as the prompt, and tells whether it did.
    bool setPrompt(const Value& prompt);
    /// Makes `box` the one whose value is the result, in a window at least `narrowest` wide.
    void askThrough(LineBox& box, int narrowest = 0);
    /// Lays out a number box, with a proposal that Enter accepts if it is a number.
    void askForNumber(NumberBox& box, const Value& proposal);

    Label prompt_{*this, "Label1", "Value:"};
    Key ok_{*this, "Command1", "Ok"};

private:
    void letStandInAnswer(LineBox& box);
};

/// Asks for a number under a mask. Arguments: prompt, whole-number flag, proposal, mask.
class NumberEntry : public EntryDialog {
public:
    NumberEntry(Context& context, Arguments arguments);

private:
    NumberBox box_{*this, "Text1"};
};

/// Asks for a number on a spinner. Arguments: prompt, proposal.
class SpinnerEntry : public EntryDialog {
public:
    SpinnerEntry(Context& context, Arguments arguments);

private:
    Spinner box_{*this, "Spinner1", 0, 1000, "9999"};
};

/// Asks for a line of text. Arguments: title, prompt, length, exact-length flag, proposal.
class TextEntry : public EntryDialog {
public:
    TextEntry(Context& context, Arguments arguments);

private:
    void limitLength(int length, bool exactly);

    TextBox box_{*this, "Text1"};
    Label note_{*this, "Label2"};
};

} // namespace nb::dialogs
