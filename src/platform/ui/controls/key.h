#pragma once

#include "platform/core/signal.h"
#include "platform/ui/control.h"
#include "platform/ui/theme/colors.h"

#include <memory>

namespace nb {

class Timer;

/// A push button.
class Key : public Control {
public:
    Key(Container& parent, const QString& name, const QString& caption = {}, const QString& toolTip = {});
    ~Key() override;

    QString caption() const override { return caption_; }
    /// A line break makes a caption of two lines; "&" is an ordinary character.
    void setCaption(const QString& caption) override;
    /// Underlines that letter of the caption; Alt with the letter presses the key.
    void setAccessKey(QChar letter);
    /// Shows a picture before the caption: ":/icons/print.svg".
    void setIcon(const QString& resource);
    /// Marks the window's main action with the accent colour.
    void setPrimary();
    /// Makes the key as small as its caption allows, for dense panels.
    void setCompact();
    /// Keeps room for no more than `digits` figures of the caption and ends a longer one with "…", for
    /// a caption that carries what a user typed. Scripts still read the whole caption, and the
    /// tooltip shows it.
    void setElided(int digits = 32);
    /// Lets the key fill its cell in both directions, as on a keypad.
    void setExpanding();
    /// Repeats the click while the key is held down.
    void setAutoRepeat();

    /// Takes `over` as its back colour while the pointer is on it, and `rest` otherwise.
    void setHoverColor(const QColor& over = colors::hover, const QColor& rest = colors::white);
    /// The type that a passing caption is shown in.
    enum class FlashFont { Same, SmallerBold };
    /// Shows a caption, and a back colour if given, for a while; then the key is as before.
    void flash(const QString& caption, int milliseconds, const QColor& back = {},
               FlashFont font = FlashFont::Same);
    /// Colours the key by whether the window of that name is open, from now on.
    void showsOpenWindow(const QString& name, const QColor& closed = colors::windowClosed,
                         const QColor& open = colors::windowOpen);
    /// Makes this the close mark of a window: visible while it is open, and a click closes it.
    void closesWindow(const QString& name);

protected:
    void describe(ScriptObject& members) override;
    QString clippedCaption() const override;

private:
    void showCaption();
    void followWindow(const QString& name, std::function<void(bool open)> show);

    QString caption_;
    QString icon_;
    QChar accessKey_;
    Connections connections_;
    std::unique_ptr<Timer> flashTimer_;
    Action endFlash_;
};

} // namespace nb
