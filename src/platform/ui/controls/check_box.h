#pragma once

#include "platform/ui/controls/input.h"

namespace nb {

/// A tick box. The user's click toggles it and runs `onChange`, then `onClick`. Its `Value` is a
/// flag, or 0 and 1 once it was given a number.
class CheckBox : public Input {
public:
    CheckBox(Container& parent, const QString& name, const QString& caption = {}, bool checked = false);

    Value value() const override;
    bool isChecked() const;
    void setChecked(bool checked);
    void enter(const QString& text) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;
    /// Keeps room for no more than `digits` figures of the caption and ends a longer one with "…",
    /// for a caption that carries a user's names. Scripts still read the whole caption, and the
    /// tooltip shows it.
    void setElided(int digits = 32);
    /// Runs the click handlers, or without any the change handlers, and does not toggle.
    void click(std::vector<Value> arguments = {}) override;

protected:
    void showValue(const Value& value) override;
    QString clippedCaption() const override;

private:
    bool numeric_ = false;
};

} // namespace nb
