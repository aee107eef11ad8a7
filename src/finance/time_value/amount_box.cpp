/*
 * Keeps an amount beside the text that shows it, since the picture may hide decimals. Typing
 * updates the amount at once, and leaving the box reads the text back and formats it.
 */
#include "finance/time_value/amount_box.h"

#include "calc/engine/display_format.h"
#include "platform/core/number_picture.h"
#include "platform/ui/window.h"

#include <utility>

namespace nb::finance {
namespace {

constexpr int digits = 16;
constexpr QChar overflowMark = u'*';

} // namespace

QString moneyText(double value, const QString& picture) {
    const QString text = pictureText(value, picture);
    // With the picture "999.99", a text of seven characters turns into six asterisks.
    return text.size() > picture.size() ? QString(picture.size(), overflowMark) : text;
}

AmountBox::AmountBox(Container& parent, const QString& name, const QString& picture)
    : TextBox(parent, name), picture_(picture) {
    setNumberLook();
    setWidthInDigits(digits);
    selectOnEntry();
    setToolTip("Right-click to clear");

    onChange([this] {
        amount_ = typedAmount();
        readsWhenLeft_ = true;
    });
    onLeave([this] {
        // The exchange sets the flag again, so a drop that cleared it skips the reading for one
        // departure only.
        if (std::exchange(readsWhenLeft_, true))
            read();
    });
    onRightClick([this] { show(0); });
    acceptsDrop([this](const DraggedValue& dropped) { show(dropped.number); });
}

void AmountBox::publishAmount(const QString& name) {
    window().addVariable(name, amount_);
}

void AmountBox::keepDroppedDecimals() {
    window().addVariable("Nodrag", readsWhenLeft_);
    acceptsDrop([this](const DraggedValue& dropped) {
        show(dropped.number);
        // Reading the formatted text back would cut the amount to the decimals shown.
        readsWhenLeft_ = false;
    });
}

void AmountBox::show(double amount) {
    amount_ = amount;
    setText(moneyText(amount, picture_));
}

double AmountBox::typedAmount() const {
    return calc::readDecimal(text().remove(' '));
}

void AmountBox::read() {
    // Asterisks stand for an amount that is too wide, which must survive a visit to the box.
    if (text() != QString(picture_.size(), overflowMark))
        show(typedAmount());
}

} // namespace nb::finance
