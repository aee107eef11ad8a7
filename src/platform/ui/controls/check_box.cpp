/*
 * Joins a Qt check box to the script value, the bound value and the handlers of an input. A change
 * by the user, or through `enter`, arrives by the `clicked` signal, which stores the value and
 * runs the handlers. `setChecked` and `showValue` set the tick directly, and Qt sends no `clicked`
 * for that.
 */
#include "platform/ui/controls/check_box.h"

#include "platform/ui/internal/elided_caption.h"

namespace nb {
namespace {

ElidingButton<QCheckBox>* boxOf(const CheckBox& box) {
    return static_cast<ElidingButton<QCheckBox>*>(box.widget());
}

} // namespace

CheckBox::CheckBox(Container& parent, const QString& name, const QString& caption, bool checked)
    : Input(parent, name, new ElidingButton<QCheckBox>) {
    CheckBox::setCaption(caption);
    boxOf(*this)->setChecked(checked);
    QObject::connect(boxOf(*this), &QCheckBox::clicked, [this] {
        guarded([this] {
            // Stored first, so that handlers already find the new state in the bound value.
            storeBoundValue();
            fire({EventKind::Change});
            fire({EventKind::Click});
        });
    });
}

Value CheckBox::value() const {
    return numeric_ ? Value(isChecked() ? 1 : 0) : Value(isChecked());
}

bool CheckBox::isChecked() const {
    return boxOf(*this)->isChecked();
}

void CheckBox::setChecked(bool checked) {
    boxOf(*this)->setChecked(checked);
    changedByCode();
}

// A 5 ticks the box and makes it numeric, so it reads back as 1. Null clears the tick but leaves
// the kind alone.
void CheckBox::showValue(const Value& value) {
    boxOf(*this)->setChecked(value.isNumber() ? value.number() != 0 : !value.isNull() && value.flag());
    if (!value.isNull() && !keepsItsKind())
        numeric_ = value.isNumber();
}

// Text outside the list, such as "no", means unticked. Clicking the widget, not setting it, makes
// the handlers run, and just when the state differs.
void CheckBox::enter(const QString& text) {
    const bool wanted =
        QStringList{".T.", "T", "1", "true", "yes"}.contains(text.trimmed(), Qt::CaseInsensitive);
    if (wanted != isChecked())
        boxOf(*this)->click();
}

// Qt shows "&&" as one "&", so "A && B" on the widget reads back as "A & B".
QString CheckBox::caption() const {
    return boxOf(*this)->text().replace("&&", "&");
}

void CheckBox::setCaption(const QString& caption) {
    Input::setCaption(caption);
    boxOf(*this)->setText(literalCaption(caption));
}

void CheckBox::setElided(int digits) {
    boxOf(*this)->setElided(digits);
}

QString CheckBox::clippedCaption() const {
    return boxOf(*this)->isClipped() ? caption() : QString();
}

void CheckBox::click(std::vector<Value> arguments) {
    clickOrChange(std::move(arguments));
}

} // namespace nb
