#pragma once

#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QString>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <optional>
#include <type_traits>
#include <utility>

class QFontMetrics;

namespace nb {

/// A caption as a control `room` pixels wide shows it: each line that is wider ends with "…", or
/// shows the number marker when it is a number. An "&" marks the access key, as on a button.
QString elidedCaption(const QFontMetrics& metrics, const QString& caption, int room);

/// A check box or radio button that, once told, keeps room for no more than some figures of its
/// caption and ends a longer one with "…".
template <class Button>
class ElidingButton : public Button {
    static_assert(std::is_same_v<Button, QCheckBox> || std::is_same_v<Button, QRadioButton>);

public:
    void setElided(int digits) {
        digits_ = digits;
        this->updateGeometry();
        this->update();
    }
    bool isElided() const { return digits_ > 0; }
    bool isClipped() const { return isElided() && shownText() != this->text(); }

    QSize sizeHint() const override { return narrowed(naturalSize()); }
    QSize minimumSizeHint() const override { return isElided() ? sizeHint() : Button::minimumSizeHint(); }

protected:
    static constexpr bool isCheckBox = std::is_same_v<Button, QCheckBox>;

    /// The natural size less what the caption has beyond its room.
    QSize narrowed(QSize natural) const {
        if (!isElided())
            return natural;
        const int over = theme::textSize(*this, Qt::TextShowMnemonic, this->text()).width() -
                         theme::widthForDigits(*this, digits_);
        return {natural.width() - std::max(over, 0), natural.height()};
    }

    /// The size that Qt gives the button, with the caption measured from the shaping that draws it:
    /// Qt shapes it once more of its own.
    QSize naturalSize() const {
        this->ensurePolished();
        QStyleOptionButton option;
        this->initStyleOption(&option);
        if (!option.icon.isNull() || this->text().isEmpty())
            return Button::sizeHint();
        const Measure measure{this->text(), this->font(), this->style(), this->logicalDpiY()};
        if (measured_ && measured_->first == measure)
            return measured_->second;
        QSize caption = theme::textBounds(*this, {}, Qt::TextShowMnemonic, measure.text).size();
        // Qt measures the caption as a disabled one, which some styles draw etched.
        if (this->style()->styleHint(QStyle::SH_EtchDisabledText))
            caption += {1, 1};
        const QSize size = this->style()->sizeFromContents(
            isCheckBox ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &option, caption, this);
        measured_.emplace(measure, size);
        return size;
    }

    /// The width that the caption is drawn in.
    virtual int captionRoom() const {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        return this->style()
            ->subElementRect(isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                             &option, this)
            .width();
    }

    QString shownText() const {
        return isElided() ? elidedCaption(this->fontMetrics(), this->text(), captionRoom()) : this->text();
    }

    void paintEvent(QPaintEvent* event) override {
        if (!isElided())
            return Button::paintEvent(event);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text = shownText();
        QStylePainter(this).drawControl(isCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);
    }

private:
    /// What the natural size depends on.
    struct Measure {
        QString text;
        QFont font;
        const QStyle* style = nullptr;
        int dpi = 0;
        bool operator==(const Measure&) const = default;
    };

    /// The widest caption that the button makes room for, in figures; 0 for any.
    int digits_ = 0;
    mutable std::optional<std::pair<Measure, QSize>> measured_;
};

} // namespace nb
