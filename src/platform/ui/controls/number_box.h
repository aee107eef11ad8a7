#pragma once

#include "platform/ui/controls/text_box.h"

#include <limits>

namespace nb {

/// A right-aligned box for a number. A mask such as "9,999.99" limits the digits that the user
/// can type and formats what is shown; without one any number goes.
class NumberBox : public LineBox {
public:
    NumberBox(Container& parent, const QString& name, const QString& mask = {});

    Value value() const override { return number_; }
    double number() const { return number_; }
    /// The whole part of the number.
    int integer() const;
    void setNumber(double number) { setValue(number); }
    void setMask(const QString& mask);
    /// Lets the user type at most that many characters; code may set any number.
    void setMaxLength(int characters);
    /// What the user enters is brought into this range.
    void setRange(double lowest, double highest);
    /// Takes no minus sign as the user types, for an amount that is never below 0.
    void setDigitsOnly();
    double lowest() const { return lowest_; }
    double highest() const { return highest_; }
    void setBlankWhenZero();
    /// Shows the mask's decimals but keeps every decimal that is typed, for a value that is only
    /// shown shortened.
    void keepTypedDecimals();
    /// Lets a right-click set the box to that number, as code would.
    void resetsOnRightClick(double number = 0);

protected:
    void showValue(const Value& value) override;
    void readTyped(const QString& text) override;
    void finishTyping() override;
    void describe(ScriptObject& members) override;
    /// The number rounded to the mask and brought into the range.
    double asEntered(double number) const;

private:
    void showNumber();
    void filterTyped();

    QString mask_;
    int maxLength_ = 0;
    double number_ = 0;
    double lowest_ = std::numeric_limits<double>::lowest();
    double highest_ = std::numeric_limits<double>::max();
    bool blankWhenZero_ = false;
    bool digitsOnly_ = false;
    bool keepsTypedDecimals_ = false;
};

} // namespace nb
