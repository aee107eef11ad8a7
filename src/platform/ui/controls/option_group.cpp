/*
 * Offers a set of options of which at most one is chosen, drawn as radio buttons or as coloured
 * keys. A click on a button runs Option::click(), which hands its position to OptionGroup::pick(),
 * and that updates the choice, stores the bound value and fires the events. chosen_ is what
 * counts, and showValue() brings the marks of the buttons in line with it. Positions count from 1,
 * and 0 means that none is chosen.
 */
#include "platform/ui/controls/option_group.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/ui/internal/elided_caption.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QButtonGroup>
#include <QPainter>

namespace nb {
namespace {

// In percent, as QColor::darker() takes it: a brightness of 200 becomes 160.
constexpr int chosenDarkening = 125;

/// A radio button that can pass for a key in its option's back colour.
class OptionButton : public ElidingButton<QRadioButton> {
public:
    void showAsKey(const Option& option) {
        // Set before the size is asked for, since sizeHint() gives the size of a key only once
        // this is there.
        keyOption_ = &option;
        setFixedSize(sizeHint());
    }
    void setElided(int digits) {
        ElidingButton::setElided(digits);
        // A key has a fixed size, which would otherwise stay at the width it had before.
        if (keyOption_)
            setFixedSize(sizeHint());
    }

    QSize sizeHint() const override {
        if (!keyOption_)
            return ElidingButton::sizeHint();
        // The padding counts once for each side, and captionRoom() takes the same amount off
        // again.
        return narrowed(
            {fontMetrics().horizontalAdvance(text()) + 2 * theme::cardPadding, theme::controlHeight});
    }

protected:
    bool hitButton(const QPoint& point) const override {
        // The whole plate of a key reacts, while a radio button answers only on its mark and
        // caption.
        return keyOption_ ? rect().contains(point) : QRadioButton::hitButton(point);
    }

    int captionRoom() const override {
        return keyOption_ ? width() - 2 * theme::cardPadding : ElidingButton::captionRoom();
    }

    void paintEvent(QPaintEvent* event) override {
        if (!keyOption_)
            return ElidingButton::paintEvent(event);
        QPainter painter(this);
        // The palette holds the colour as the theme paints it, calmed if it glares. The chosen
        // option looks pressed in, with a ring of the accent colour, so that a group of keys
        // still shows its choice.
        const QColor back = palette().color(QPalette::Window);
        const QColor fill = isChecked() ? back.darker(chosenDarkening) : back;
        theme::drawPlate(painter, rect(), fill, hasFocus() || isChecked() ? colors::accent : colors::outline);
        // A second plate, one pixel further in, makes the ring of the chosen key thicker.
        if (isChecked())
            theme::drawPlate(painter, rect().adjusted(1, 1, -1, -1), fill, colors::accent);
        // Judged by the fill and not by the back colour, since the darkened fill of a chosen key
        // may need another text colour.
        painter.setPen(colors::readableOn(fill));
        theme::drawText(painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, shownText());
    }

private:
    const Option* keyOption_ = nullptr;
};

// The cast is unchecked and relies on the constructor of Option, which gives each option an
// OptionButton.
OptionButton* buttonOf(const Option& option) {
    return static_cast<OptionButton*>(option.widget());
}

} // namespace

// The group is cast without a check, so an option may only be added to an OptionGroup, as
// addOptions() does. The position is fixed here for good.
Option::Option(Container& group, int position, const QString& caption)
    : Control(group, "Option" + QString::number(position), new OptionButton),
      group_(static_cast<OptionGroup&>(group)),
      position_(position) {
    Option::setCaption(caption);
    // Qt emits clicked() for the user's clicks and for click(), but not for setChecked(), so the
    // marks that showValue() sets do not come back here as picks.
    QObject::connect(buttonOf(*this), &QRadioButton::clicked, [this] { guarded([this] { click(); }); });
}

QString Option::caption() const {
    // The button holds each ampersand doubled, so that Qt does not take it for a shortcut mark:
    // "Salt && Pepper" is given back as "Salt & Pepper".
    return buttonOf(*this)->text().replace("&&", "&");
}

void Option::setCaption(const QString& caption) {
    Control::setCaption(caption);
    buttonOf(*this)->setText(literalCaption(caption));
}

// The option changes nothing itself; the group does, and fires this option's Click from pick().
void Option::click(std::vector<Value>) {
    group_.pick(position_);
}

QString Option::clippedCaption() const {
    return buttonOf(*this)->isClipped() ? caption() : QString();
}

void Option::describe(ScriptObject& members) {
    Control::describe(members);
    members.addProperty(
        "Value", [this] { return group_.chosen() == position_ ? 1 : 0; },
        [this](const Value& value) {
            // Only a true flag or a number other than 0 has an effect. Writing 0 does not take the
            // choice away, even from the chosen option.
            if (value.isFlag() ? value.flag() : value.number() != 0)
                group_.setChosen(position_);
        });
}

OptionGroup::OptionGroup(Container& parent, const QString& name, const QStringList& captions, int columns)
    : Input(parent, name, new QWidget), buttons_(new QButtonGroup(widget())) {
    // Without a number of columns, all options stand in one row. The minimum of 1 keeps the
    // division below from dividing by zero when there are no captions.
    if (columns <= 0)
        columns = std::max(1, static_cast<int>(captions.size()));
    addOptions(
        captions, [columns](int index) { return QPoint(index % columns, index / columns); },
        columns > 1 ? theme::lineSpacing : theme::keySpacing);
}

OptionGroup::OptionGroup(Container& parent, const QString& name, const QStringList& captions,
                         const std::vector<QPoint>& cells)
    : Input(parent, name, new QWidget), buttons_(new QButtonGroup(widget())) {
    addOptions(
        captions, [&cells](int index) { return cells.at(index); }, theme::keySpacing);
}

void OptionGroup::addOptions(const QStringList& captions, const std::function<QPoint(int)>& cell,
                             int spacing) {
    Grid grid;
    int lastColumn = 0;
    for (const QString& caption : captions) {
        // Options are numbered in the order in which they are added, and option() relies on this
        // when it looks up position - 1.
        const int before = count();
        Option& added = add<Option>(before + 1, caption);
        options_.push_back(&added);
        buttons_->addButton(buttonOf(added));
        // In a cell, x is the column and y the row, while the grid is given the row first.
        const QPoint at = cell(before);
        grid.add(added, at.y(), at.x());
        lastColumn = std::max(lastColumn, at.x());
    }
    grid.spacing(spacing).growColumn(lastColumn).attachTo(*this, 0);
    widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The first option starts out chosen, without any event. In a group without options this gives
    // 0.
    OptionGroup::showValue(1);
}

void OptionGroup::setElided(int digits) {
    for (const Option* each : options_)
        buttonOf(*each)->setElided(digits);
}

void OptionGroup::setKeyLook() {
    for (const Option* each : options_)
        buttonOf(*each)->showAsKey(*each);
}

int OptionGroup::chosen() const {
    return chosen_;
}

QString OptionGroup::chosenCaption() const {
    return chosen_ > 0 ? option(chosen_).caption() : QString();
}

Option& OptionGroup::option(int position) const {
    if (position < 1 || position > count())
        throw Error(QString("'%1' has no option %2.").arg(name()).arg(position));
    return *options_[position - 1];
}

// Case and blanks at the ends do not count, and the first of several equal captions wins.
int OptionGroup::positionOf(const QString& caption) const {
    for (int position = 1; position <= count(); ++position) {
        if (option(position).caption().trimmed().compare(caption.trimmed(), Qt::CaseInsensitive) == 0)
            return position;
    }
    return 0;
}

void OptionGroup::showValue(const Value& value) {
    const int position = value.isNull()   ? 0
                         : value.isText() ? positionOf(value.text())
                                          : clampedInt(value.number());
    // A text that matches no caption and a number out of range both clear the choice.
    chosen_ = position >= 1 && position <= count() ? position : 0;
    // An exclusive group would not let its last mark go.
    buttons_->setExclusive(false);
    for (int each = 1; each <= count(); ++each)
        buttonOf(option(each))->setChecked(each == chosen_);
    // Exclusive again, so that the user's next click takes the mark off the option chosen before.
    buttons_->setExclusive(true);
}

void OptionGroup::enter(const QString& text) {
    const int position = positionOf(text);
    // A caption goes before a position, so "2" means the option with that caption if there is one.
    // Other text gives 0, for which option() throws. Clicking the button takes the same path as
    // the user, and a disabled button ignores it.
    buttonOf(option(position > 0 ? position : text.toInt()))->click();
}

void OptionGroup::click(std::vector<Value> arguments) {
    clickOrChange(std::move(arguments));
}

void OptionGroup::pick(int position) {
    // Compared with chosen_, since Qt has already marked the button by the time it reports the
    // click. Clicking the chosen option again fires the two Click events but no Change.
    if (position != chosen_) {
        showValue(position);
        storeBoundValue();
        fire({EventKind::Change});
    }
    // The option's own handler runs before the group's, and both find the new choice in place.
    option(position).fire({EventKind::Click});
    fire({EventKind::Click});
}

void OptionGroup::describe(ScriptObject& members) {
    Input::describe(members);
    members.addProperty("ButtonCount", [this] { return count(); });
    members.addMethod("Buttons(position)", [this](int position) -> Option& { return option(position); });
}

} // namespace nb
