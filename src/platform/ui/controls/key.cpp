/*
 * Builds a push button that measures, shortens and draws its own caption, and steers it from a
 * control that scripts can reach. Mouse, Return and access key all end in the button's click,
 * whose signal fires the control's Click event. The control keeps the caption as given, while the
 * button's text also carries the access key mark. Passing captions and colours that follow a
 * window are laid over this by a timer and by the window registry's signals.
 */
#include "platform/ui/controls/key.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/internal/elided_caption.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace nb {
namespace {

// The button behind a Key. Its size hints start from the measured caption, add the icon, then the
// padding, and are raised to the least height of a normal or compact key.
class KeyButton : public QPushButton {
public:
    void setCompact() {
        compact_ = true;
        updateGeometry();
    }
    void setElided(int digits) {
        elidedDigits_ = digits;
        // The cached width includes the cap for elided captions, but the cache is checked only by
        // text and font, so a new cap must empty it.
        measuredText_.clear();
        updateGeometry();
    }

    QSize sizeHint() const override { return naturalSize(contentSize()); }
    QSize minimumSizeHint() const override {
        // Measuring a caption shapes its text, which is most of what a key costs to lay out.
        const QSize content = contentSize();
        const QSize natural = naturalSize(content);
        // A key may shrink to its content plus 10, though not below the compact height nor above
        // its natural width: content 60 wide gives 70 if both limits allow it.
        return {std::min(natural.width(), std::max(content.width() + compactPadding, theme::compactHeight)),
                natural.height()};
    }

    bool isClipped() const { return elidedDigits_ > 0 && shownText() != text(); }

    /// Runs in place of Qt's handling of the access key, which clicks late, and never when it is shared.
    Action accessKeyTyped;

protected:
    bool event(QEvent* event) override {
        // Another screen may measure the same font otherwise.
        if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::FontChange)
            measuredText_.clear();
        if (event->type() != QEvent::Shortcut)
            return QPushButton::event(event);
        // The base class never sees the shortcut, so this handler alone decides which button is
        // clicked; the Key constructor sets it.
        accessKeyTyped();
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        if (elidedDigits_ == 0)
            return QPushButton::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shownText();
        QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Qt's own button acts on these keys only while it is a default or auto-default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }

private:
    static constexpr int compactPadding = 10;

    QString shownText() const {
        const int iconRoom = icon().isNull() ? 0 : iconSize().width() + theme::keySpacing;
        // Takes off the same padding that naturalSize adds for a key with a caption, so a caption
        // is shortened only when the key is narrower than it asked for or the caption exceeds the
        // cap.
        return elidedCaption(fontMetrics(), text(),
                             width() - iconRoom - (compact_ ? compactPadding : 2 * theme::margin));
    }

    QSize naturalSize(QSize content) const {
        const int height = compact_ ? theme::compactHeight : theme::controlHeight;
        const int padding = compact_ || text().isEmpty() ? compactPadding : 2 * theme::margin;
        // The width is never less than the minimum height, so a key with a short caption or none
        // does not become a sliver.
        return {std::max(content.width() + padding, height),
                std::max(content.height() + theme::lineSpacing, height)};
    }

    QSize contentSize() const {
        const QSize caption = captionSize();
        if (icon().isNull())
            return caption;
        // The gap separates icon and caption, so a key with an icon alone goes without it.
        const int gap = text().isEmpty() ? 0 : theme::keySpacing;
        return {caption.width() + iconSize().width() + gap, std::max(caption.height(), iconSize().height())};
    }

    /// Layouts ask for both size hints of every key, often more than once: shaping the caption once
    /// for each text and font keeps that from being most of what a window costs to open.
    QSize captionSize() const {
        if (text().isEmpty())
            return {0, 0};
        // An empty measuredText_ means that nothing is measured; it cannot pass for a match,
        // because an empty caption has returned above.
        if (text() != measuredText_ || font() != measuredFont_) {
            measuredText_ = text();
            measuredFont_ = font();
            // With this flag the "&" that marks the access key takes no room.
            measuredCaption_ = theme::textSize(*this, Qt::TextShowMnemonic, measuredText_);
            if (elidedDigits_ > 0)
                measuredCaption_.setWidth(
                    std::min(measuredCaption_.width(), theme::widthForDigits(*this, elidedDigits_)));
        }
        return measuredCaption_;
    }

    bool compact_ = false;
    /// The widest caption that the key makes room for, in figures; 0 for any.
    int elidedDigits_ = 0;
    // Mutable because the size hints, which are const, fill the cache.
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measuredCaption_;
};

KeyButton* buttonOf(const Key& key) {
    // The cast holds because the constructor gives each Key a KeyButton.
    return static_cast<KeyButton*>(key.widget());
}

/// A shared access key belongs to the menu bar, or else to the oldest key that can be clicked.
void pressByAccessKey(const Key& typed) {
    for (QShortcut* ofMenu : typed.window().widget()->findChildren<QShortcut*>()) {
        if (ofMenu->key() == buttonOf(typed)->shortcut())
            return ofMenu->activated();
    }
    // Only controls with the same parent compete. Hidden and disabled ones are passed over, so two
    // keys can share a letter as long as one of them can be clicked at a time.
    for (Control* control : typed.parent()->controls()) {
        auto* button = qobject_cast<QPushButton*>(control->widget());
        if (!button || !button->isEnabled() || !button->isVisible() ||
            button->shortcut() != buttonOf(typed)->shortcut())
            continue;
        // Focus moves before the click, so a box the user was typing in loses it before the click
        // handlers run. A key that takes no focus leaves it where it is.
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        return button->click();
    }
}

} // namespace

Key::Key(Container& parent, const QString& name, const QString& caption, const QString& toolTip)
    : Control(parent, name, new KeyButton) {
    Key::setCaption(caption);
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
    widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttonOf(*this)->accessKeyTyped = [this] { pressByAccessKey(*this); };
    QObject::connect(buttonOf(*this), &QPushButton::clicked, [this] { fireForUser({EventKind::Click}); });
}

// Defined here because the header only declares Timer, and the unique_ptr needs the whole type to
// delete it.
Key::~Key() = default;

void Key::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Control::setCaption(caption);
    showCaption();
}

void Key::setAccessKey(QChar letter) {
    accessKey_ = letter;
    showCaption();
}

void Key::showCaption() {
    QString shown = literalCaption(caption_);
    const qsizetype letter = accessKey_.isNull() ? -1 : shown.indexOf(accessKey_, 0, Qt::CaseInsensitive);
    // The first match in either case is marked: "Print" with the letter R becomes "P&rint", from
    // which Qt derives the shortcut. A letter not in the caption leaves the key without one. The
    // mark goes in after literalCaption, so it is not taken for part of the caption.
    buttonOf(*this)->setText(letter < 0 ? shown : shown.insert(letter, '&'));
}

void Key::setIcon(const QString& resource) {
    icon_ = resource;
    buttonOf(*this)->setIcon(resource.isEmpty() ? QIcon() : theme::icon(resource));
}

void Key::setPrimary() {
    setBackColor(colors::accent);
}

void Key::setCompact() {
    buttonOf(*this)->setCompact();
}

void Key::setElided(int digits) {
    buttonOf(*this)->setElided(digits);
}

QString Key::clippedCaption() const {
    // Gives the whole caption, not the shortened one, and nothing when it is shown in full.
    return buttonOf(*this)->isClipped() ? caption_ : QString();
}

void Key::setExpanding() {
    QSizePolicy policy = widget()->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    widget()->setSizePolicy(policy);
}

void Key::setAutoRepeat() {
    buttonOf(*this)->setAutoRepeat(true);
}

void Key::setHoverColor(const QColor& over, const QColor& rest) {
    setBackColor(rest);
    // The colour is chosen when the pointer enters or leaves; a key that is disabled at that
    // moment takes the resting colour.
    onHover([this, over, rest](bool isOver) { setBackColor(isOver && isEnabled() ? over : rest); });
}

void Key::flash(const QString& caption, int milliseconds, const QColor& back, FlashFont font) {
    if (!flashTimer_)
        flashTimer_ = std::make_unique<Timer>(context().desktop.clock, [this] { endFlash_(); });
    // A flash still running is ended first, so that the state saved below is the key's own.
    // Otherwise "Copy" flashing "Copied" twice in a row would save "Copied" and keep it for good.
    if (flashTimer_->isActive())
        endFlash_();
    // Saves caption, colour and font by value before any of them changes. The colour is put back
    // only if this flash sets one.
    endFlash_ = [this, before = caption_, colorBefore = ownBackColor(), recolors = back.isValid(),
                 fontBefore = widget()->font()] {
        setCaption(before);
        widget()->setFont(fontBefore);
        if (recolors)
            setBackColor(colorBefore);
    };
    setCaption(caption);
    if (font == FlashFont::SmallerBold) {
        setBold(true);
        setFontSize(widget()->font().pointSizeF() - 1);
    }
    if (back.isValid())
        setBackColor(back);
    flashTimer_->startOnce(Milliseconds(milliseconds));
}

void Key::showsOpenWindow(const QString& name, const QColor& closed, const QColor& open) {
    followWindow(name, [this, closed, open](bool isOpen) { setBackColor(isOpen ? open : closed); });
}

void Key::closesWindow(const QString& name) {
    // The hidden key keeps its place, so its neighbours do not move when the window opens or
    // closes.
    keepSpaceWhenHidden();
    followWindow(name, [this](bool isOpen) { setVisible(isOpen); });
    onClick([this, name] { context().windows.close(name); });
}

void Key::followWindow(const QString& name, std::function<void(bool)> show) {
    WindowRegistry& windows = context().windows;
    // Shows the present state at once, as the signals report only later changes.
    show(windows.isOpen(name));
    const auto update = [&windows, name, show](const Window& changed) {
        // Both signals share this function, so it asks the registry for the state instead of
        // inferring it from the signal.
        if (changed.isNamed(name))
            show(windows.isOpen(name));
    };
    connections_ += windows.opened.connect(update);
    connections_ += windows.closed.connect(update);
}

void Key::describe(ScriptObject& members) {
    Control::describe(members);
    members.addProperty(
        "Picture", [this] { return icon_; }, [this](const QString& resource) { setIcon(resource); });
}

} // namespace nb
