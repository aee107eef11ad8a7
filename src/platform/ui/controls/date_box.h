#pragma once

#include "platform/ui/controls/text_box.h"

#include <QDate>

namespace nb {

/// A box for a date as MM/DD/YYYY. An invalid `QDate` is the empty date. A typed digit takes the
/// place of the one under the cursor; a text that is no date gives way to the earlier date when the
/// user leaves the box, with a message that says so.
class DateBox : public LineBox {
public:
    DateBox(Container& parent, const QString& name, QDate date = {});

    Value value() const override { return date_; }
    QDate date() const { return date_; }
    void setDate(QDate date) { setValue(date); }

protected:
    void showValue(const Value& value) override;
    void readTyped(const QString& text) override;
    void finishTyping() override;

private:
    void overtype(int character);

    QDate date_;
    QDate beforeTyping_;
    QString refused_;
};

} // namespace nb
