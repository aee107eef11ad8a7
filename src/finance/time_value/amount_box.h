#pragma once

#include "platform/ui/controls/text_box.h"

#include <QString>

namespace nb::finance {

/// The number in a picture, or asterisks as wide as the picture when it does not fit.
QString moneyText(double value, const QString& picture);

/// A box for an amount of money: it takes any text or a dropped value, and shows the amount in its
/// window's picture once the user leaves it.
class AmountBox : public TextBox {
public:
    /// `picture` is the window's, and may change.
    AmountBox(Container& parent, const QString& name, const QString& picture);

    double amount() const { return amount_; }

    /// Lets the window's scripts read and set the amount under that name.
    void publishAmount(const QString& name);

    /// Lets a dropped value keep the decimals that the picture hides when the box is next left.
    void keepDroppedDecimals();

private:
    void show(double amount);
    double typedAmount() const;
    void read();

    const QString& picture_;
    double amount_ = 0;
    bool readsWhenLeft_ = true;
};

} // namespace nb::finance
