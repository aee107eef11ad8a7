#include "platform/ui/controls/number_box.h"

#include "platform/core/number_picture.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/ui/internal/line_editor.h"

#include <QRegularExpression>

namespace nb {
namespace {

constexpr int digitsWithoutMask = 12;

bool mayBecomeNumber(const QString& text) {
    static const QRegularExpression start(R"(^ *[-+]?[0-9,]*\.?[0-9]*([eE][-+]?[0-9]{0,3})? *$)");
    return start.match(text).hasMatch();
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
    editor()->setNaturalDigits(mask.isEmpty() ? digitsWithoutMask : static_cast<int>(mask.size()));
    filterTyped();
    showNumber();
}

void NumberBox::setRange(double lowest, double highest) {
    lowest_ = lowest;
    highest_ = std::max(lowest, highest);
}

void NumberBox::setDigitsOnly() {
    digitsOnly_ = true;
    filterTyped();
}

void NumberBox::filterTyped() {
    const bool takesSign = !digitsOnly_;
    if (mask_.isEmpty()) {
        filterTyping([takesSign](const QString& text) {
            return mayBecomeNumber(text) && (takesSign || !text.trimmed().startsWith(u'-'));
        });
        return;
    }
    filterTyping([picture = NumberPicture::parse(mask_), takesSign](const QString& text) {
        return picture.accepts(text) && (takesSign || !text.trimmed().startsWith(u'-'));
    });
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
    if (std::exchange(number_, number) != number || !isTyping())
        showNumber();
}

void NumberBox::showNumber() {
    showText(blankWhenZero_ && number_ == 0 ? QString() : pictureText(number_, mask_));
}

double NumberBox::asEntered(double number) const {
    return std::clamp(mask_.isEmpty() ? number : NumberPicture::parse(mask_).round(number), lowest_,
                      highest_);
}

void NumberBox::readTyped(const QString& text) {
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
