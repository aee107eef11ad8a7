/*
 * Holds a number apart from the text that shows it, and filters what may be typed. Typed text goes
 * through readTyped(), which rounds it to the mask and clamps it to the range; finishTyping() then
 * writes the result back. Values set by code arrive in showValue() and are neither rounded nor
 * clamped there. The mask affects the width, the filter and the text shown, so setMask() renews
 * all three.
 */
#include "platform/ui/controls/number_box.h"

#include "platform/core/number_picture.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/ui/internal/line_editor.h"

#include <QRegularExpression>

namespace nb {
namespace {

constexpr int digitsWithoutMask = 12;

// Accepts beginnings as well as whole numbers, or nobody could type past "-" or "1e". "1.5.2" and
// an exponent of four digits fail.
bool mayBecomeNumber(const QString& text) {
    static const QRegularExpression start(R"(^ *[-+]?[0-9,]*\.?[0-9]*([eE][-+]?[0-9]{0,3})? *$)");
    return start.match(text).hasMatch();
}

/// The figures that the widest number of a mask takes: a scientific mask writes "-8.88888889E-188"
/// in a picture of two characters.
int naturalDigitsOf(const QString& mask) {
    constexpr double widestScientific = -8.888888888888888e-188;
    if (mask.isEmpty())
        return digitsWithoutMask;
    const NumberPicture picture = NumberPicture::parse(mask);
    // The mask "9,999.99" takes 8, its separators included.
    return static_cast<int>(picture.scientific ? picture.format(widestScientific).size() : mask.size());
}

} // namespace

NumberBox::NumberBox(Container& parent, const QString& name, const QString& mask) : LineBox(parent, name) {
    setNumberLook();
    selectOnEntry();
    setMask(mask);
}

int NumberBox::integer() const {
    return clampedInt(number_);
}

void NumberBox::setMask(const QString& mask) {
    mask_ = mask;
    editor()->setNaturalDigits(naturalDigitsOf(mask));
    filterTyped();
    showNumber();
}

void NumberBox::setMaxLength(int characters) {
    maxLength_ = characters;
    filterTyped();
}

void NumberBox::setRange(double lowest, double highest) {
    lowest_ = lowest;
    // std::clamp() needs bounds in order, so a range of 5 to 2 becomes 5 to 5.
    highest_ = std::max(lowest, highest);
}

void NumberBox::setDigitsOnly() {
    digitsOnly_ = true;
    filterTyped();
}

void NumberBox::filterTyped() {
    // The filter holds copies of the settings, so each method that changes one must call
    // filterTyped() again. A length of 0 sets no limit, and only a leading minus is refused:
    // "1e-3" passes.
    const auto allowed = [takesSign = !digitsOnly_, longest = maxLength_](const QString& text) {
        return (longest == 0 || text.size() <= longest) && (takesSign || !text.trimmed().startsWith(u'-'));
    };
    if (mask_.isEmpty() || keepsTypedDecimals_) {
        filterTyping([allowed](const QString& text) { return allowed(text) && mayBecomeNumber(text); });
        return;
    }
    filterTyping([allowed, picture = NumberPicture::parse(mask_)](const QString& text) {
        return allowed(text) && picture.accepts(text);
    });
}

void NumberBox::keepTypedDecimals() {
    keepsTypedDecimals_ = true;
    filterTyped();
}

void NumberBox::setBlankWhenZero() {
    blankWhenZero_ = true;
    showNumber();
}

void NumberBox::resetsOnRightClick(double number) {
    onRightClick([this, number] {
        commit();
        setNumber(number);
    });
}

void NumberBox::showValue(const Value& value) {
    const double number = value.isNull()   ? 0
                          : value.isText() ? parseNumber(value.text()).value_or(0)
                                           : value.number();
    // While the user types, the text is rewritten only if the number changes: setting 1 leaves a
    // typed "1." alone.
    if (std::exchange(number_, number) != number || !isTyping())
        showNumber();
}

void NumberBox::showNumber() {
    showText(blankWhenZero_ && number_ == 0 ? QString() : pictureText(number_, mask_));
}

double NumberBox::asEntered(double number) const {
    const bool asTyped = mask_.isEmpty() || keepsTypedDecimals_;
    // Clamping comes last, so that rounding cannot step out of the range: with a highest of 2.5, a
    // rounded 3 ends as 2.5.
    return std::clamp(asTyped ? number : NumberPicture::parse(mask_).round(number), lowest_, highest_);
}

void NumberBox::readTyped(const QString& text) {
    // Only the number changes here: with a highest of 100, a typed 250 gives 100 while the box
    // still reads "250" until finishTyping().
    number_ = asEntered(parseNumber(text).value_or(leadingNumber(QString(text).remove(','))));
}

void NumberBox::finishTyping() {
    showNumber();
}

void NumberBox::describe(ScriptObject& members) {
    LineBox::describe(members);
    members.addProperty(
        "InputMask", [this] { return mask_; }, [this](const QString& mask) { setMask(mask); });
}

} // namespace nb
