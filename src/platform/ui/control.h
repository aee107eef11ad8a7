#pragma once

#include "platform/script/script_object.h"
#include "platform/ui/captions.h"
#include "platform/ui/events.h"
#include "platform/ui/theme/tones.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace nb {

class Container;
class ControlEvents;
class ControlMembers;
class Window;
struct Context;

/// Something in a window that scripts reach by name. It owns one widget.
///
/// Each `on…` call adds a handler. Handlers that the user sets off run inside the guard; those
/// that code or a script sets off (`click()`, …) pass their errors on to the caller.
class Control : public ScriptObject {
public:
    /// Takes over `widget`, which shows once a layout or `place` has given it a position.
    Control(Container& parent, const QString& name, QWidget* widget);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QString name() const;
    QWidget* widget() const;
    /// The container that scripts find it in; null for a window.
    Container* parent() const { return parent_; }
    Window& window() const { return *window_; }
    Context& context() const;

    virtual QString caption() const;
    virtual void setCaption(const QString& caption);
    virtual bool isEnabled() const;
    virtual void setEnabled(bool enabled);
    /// The control's own switch, whether or not its window or page is showing.
    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Keeps the neighbours from moving when the control is hidden.
    void keepSpaceWhenHidden();
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    QColor backColor() const;
    /// An invalid colour gives the theme's colour back.
    void setBackColor(const QColor& color);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    void setColors(const QColor& back, const QColor& fore);
    /// The theme paints glaring colours in calmer tones; a swatch or a user's own colour must opt out.
    void paintExactColors();
    /// Paints the colours in a way of the caller's own; they are still read as they were set.
    void setToning(theme::Toning toning);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setFontSize(double points);
    void setFontName(const QString& family);
    void setCursor(Qt::CursorShape shape);

    /// The tooltip as it would show now: none while the window shows no tooltips. A caption that is
    /// cut short shows whole above it all the same.
    QString toolTip() const;
    /// The tooltip that is set, whether the window shows it or not.
    QString toolTipText() const;
    void setToolTip(const QString& text);
    /// Sets a two-part tooltip.
    void setToolTip(const QString& click, const QString& rightClick);
    /// Sets a tooltip that is computed whenever it is asked for.
    void setToolTip(std::function<QString()> compute);

    /// Place and size: inside the window for a control, on the screen for a window.
    virtual QRect bounds() const;
    int left() const { return bounds().left(); }
    int top() const { return bounds().top(); }
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }
    /// Puts the control at a pixel position, outside any layout; at first, one in its container.
    virtual void place(const QRect& bounds);
    void setFixedSize(int width, int height);
    void setFixedWidth(int width);
    void setMinimumSize(int width, int height);
    /// Makes room for at least this many digits.
    virtual void setWidthInDigits(int digits);

    virtual void setFocus();
    bool hasFocus() const;
    /// Keeps clicks and the Tab key from bringing the focus here.
    void refuseFocus();
    /// Reads a bound value again and repaints.
    virtual void refresh();

    void onClick(Action handler);
    /// For a click that code and scripts may pass arguments to; the user's click has none.
    void onClickWith(std::function<void(const Arguments&)> handler);
    void onRightClick(Action handler);
    void onDoubleClick(Action handler);
    void onMouseDown(std::function<void(const MousePress&)> handler);
    void onMouseUp(std::function<void(const MousePress&)> handler);
    void onMouseMove(std::function<void(const MousePress&)> handler);
    /// Runs with true when the pointer enters, also a disabled control, and false when it leaves.
    void onHover(std::function<void(bool over)> handler);
    /// Runs once a notch, with 1 for up and -1 for down.
    void onWheel(std::function<void(int direction)> handler);
    /// The handler returns true to take the key. A window sees keys before its controls.
    void onKey(std::function<bool(const KeyStroke&)> handler);
    void onFocus(Action handler);
    /// Runs when the focus moves on to another control of the window.
    void onLeave(Action handler);
    void onRefresh(Action handler);
    void onResize(Action handler);
    /// The general form of all the above.
    void on(EventKind kind, std::function<void(Event&)> handler);
    void on(EventKind kind, Action handler);
    /// For a key that acts only as a button goes down, reading the button and the keys held:
    /// `click` and `rightClick` by code or by a script then do nothing, while `mouseDown` still acts.
    void setPressOnly() { pressOnly_ = true; }

    /// Presses by code, which works on a disabled or hidden control too. Without a handler of
    /// their own, `click` and `rightClick` are the plain left and right mouse-down, unless the
    /// control is press-only.
    virtual void click(std::vector<Value> arguments = {});
    void rightClick();
    void mouseDown(MouseButton button, Held held = Held::None);
    /// Hands a key to the key handlers and tells whether one took it.
    bool pressKey(const KeyStroke& stroke);

    /// Lets the left button drag a value out. `value` may give nothing to refuse.
    void dragsValue(std::function<std::optional<DraggedValue>()> value);
    /// Takes dropped values whose tag is one of the letters of `tags`.
    void acceptsDrop(std::function<void(const DraggedValue&)> handler, const QString& tags = "m");
    bool takes(const DraggedValue& value) const;
    void drop(const DraggedValue& value);

    bool handles(EventKind kind) const;
    /// Runs the handlers of an event for code or a script, and tells whether one took it.
    bool fire(Event event);
    /// The same for something that the user did: inside the guard, and not in a closed window.
    bool fireForUser(Event event);

protected:
    /// Runs `work` inside the guard, unless the window has closed.
    void guarded(const Action& work);
    /// Reports the events of a part of the widget, such as a list's viewport, as the control's.
    void watchPart(QWidget* part);
    /// Adds the members that scripts expect of this kind of control. It runs when a script first
    /// asks for one, so a control that no script touches pays nothing for them.
    virtual void describe(ScriptObject& members);
    /// Adds a method that runs the handlers of an event.
    void describeEvent(ScriptObject& members, const QString& name, EventKind kind);
    /// Runs the click handlers or, when there are none, the change handlers.
    void clickOrChange(std::vector<Value> arguments);
    /// The whole caption while the control shows only a part of it, ended with "…"; else nothing.
    virtual QString clippedCaption() const { return {}; }
    /// The back colour that it was given; invalid while the theme's is in force.
    const QColor& ownBackColor() const { return backColor_; }

private:
    friend class Window;
    friend class Container;
    friend class ControlEvents;
    friend class ControlMembers;
    Control(Window& self, QWidget* widget);
    void applyColors();
    void onMouse(EventKind kind, std::function<void(const MousePress&)> handler);
    void press(EventKind kind, MouseButton button, std::vector<Value> arguments);
    void describeLook(ScriptObject& members);
    void describeBounds(ScriptObject& members);
    void describeActions(ScriptObject& members);

    struct Handler {
        EventKind kind;
        std::shared_ptr<std::function<void(Event&)>> run;
    };

    Window* window_;
    Container* parent_ = nullptr;
    /// Null once a panel that the widget stood in has gone.
    QPointer<QWidget> widget_;
    std::unique_ptr<ControlEvents> events_;
    std::unique_ptr<ControlMembers> standardMembers_;
    std::vector<Handler> handlers_;
    std::function<QString()> toolTip_;
    std::function<void(const DraggedValue&)> drop_;
    QString dropTags_;
    QString tag_;
    QColor backColor_;
    QColor foreColor_;
    bool visible_ = true;
    bool pressOnly_ = false;
    theme::Toning toning_ = theme::calmed;
};

} // namespace nb
