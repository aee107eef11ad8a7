#pragma once

#include "platform/core/signal.h"
#include "platform/ui/container.h"
#include "platform/ui/context.h"
#include "platform/ui/docking.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>

namespace nb {

class Key;
class Label;
class SettingInfo;

/// A window's state, numbered as scripts number it.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

/// What stands around a window.
enum class Frame {
    Full,       ///< Title bar with minimise, maximise and close keys.
    NoMaximize, ///< The usual frame.
    CloseOnly,
    TitleOnly, ///< No keys: the user cannot close it by its frame.
    None,      ///< No title bar; dragged by its background and closed with Escape.
};

/// A top-level window. The registry makes, owns and destroys it.
///
/// Its life: constructor, published, `onOpen` handlers, shown, `onShown` handlers … `onClose`
/// handlers, name withdrawn, hidden. It is destroyed only once no handler is running any more, so
/// code may go on using its members after `close()`.
class Window : public Container {
public:
    Window(Context& context, const QString& caption);
    ~Window() override;

    Context& context() const { return context_; }
    /// Sets what scripts read as `Name`; the module name unless set.
    void setName(const QString& name);
    /// The name that it was opened by; empty for a window that is not registered.
    const QString& module() const;
    /// Whether that is its module name or one that it is published under.
    bool isNamed(const QString& name) const;
    /// Publishes the window under a program-wide name until it closes.
    void publishAs(const QString& name);

    QString caption() const override;
    void setCaption(const QString& caption) override;
    void setIcon(const QString& resource);
    void setFrame(Frame frame);
    bool isAlwaysOnTop() const;
    void setAlwaysOnTop(bool onTop);
    /// Keeps the window exactly as large as its content, also when controls come and go.
    void fitToContent();
    /// Keeps the window as wide as its content, within `narrowest` and `widest` and never wider than
    /// its screen, and as high as that width needs: `text`, which comes from outside, wraps over as
    /// many lines as it takes, and a word without blanks, such as a path, does not widen it.
    void fitToText(Label& text, int narrowest, int widest, int lowest = 0);
    /// Keeps the window at the width it is meant to have, or at the least that its content needs
    /// where that is more, so that nothing in it is cut.
    void setStatedWidth(int width);
    /// Lets the user make the window no smaller than this, nor smaller than its content needs as
    /// controls come and go.
    void setMinimumSize(int width, int height);
    /// Lets the user make the window as low and as high as stated, though never too low for its
    /// content. It opens at its natural height, brought within the range.
    void setHeightRange(int least, int most);
    /// The same across.
    void setWidthRange(int least, int most);
    /// The keys that Enter and Escape press when nothing else takes them. Without a cancel key,
    /// Escape closes a modal window that the user could close by its frame.
    void setDefaultKey(Key& key);
    void setCancelKey(Key& key);

    /// Lets the controls show their tooltips only while `shown` says so, a setting that the user
    /// may change at any time. Scripts still read and write `ToolTipText`.
    void showToolTipsWhile(std::function<bool()> shown);
    bool showsToolTips() const;

    /// Makes whoever opens the window wait until it has closed.
    void setModal(bool modal = true);
    bool isModal() const;
    /// Opens a window from `WindowRegistry::create`, waits until it closes and gives its result.
    Value runModal();
    /// What a modal window gives back; false until set.
    const Value& result() const;
    void setResult(Value result);
    /// Sets the result and closes.
    void finish(Value result);
    void close();
    bool isOpen() const;

    /// Shows the window; one from `WindowRegistry::create` is opened by this.
    void show();
    void hide();
    /// Called while opening: the window opens invisible and minimised.
    void startHidden();
    bool isVisible() const override;
    void setVisible(bool visible) override;
    WindowState state() const;
    void setState(WindowState state);
    /// Shows, restores, raises and activates the window.
    void bringToFront();
    void setFocus() override;
    bool isActive() const;

    /// A window that is given no position opens centred. All keep it on a screen.
    QRect bounds() const override;
    void place(const QRect& bounds) override;
    void moveTo(int left, int top);
    /// Takes each of two opening arguments that is a number other than 0.
    void moveToGiven(const Value& left, const Value& top);
    /// Never makes the window smaller than its content; 0 stands for the natural width or height.
    void resize(int width, int height);
    /// Runs `work`, while which a calendar or a picker shown inside the window may make it larger,
    /// and then gives the window `size` again, also when `work` fails, and keeps it on its screen.
    void giveBackSizeAfter(QSize size, const std::function<void()>& work);
    void center();
    void centerOn(const Window& other);
    /// Stands beside `other`, shifted by `offset`, or on the opposite side when there is no room.
    void placeBeside(const Window& other, Side side, QPoint offset = {});
    /// Stands beside `other` by `berth`, which may move `other` to make room. On a screen too narrow
    /// for both, it never covers the part that `other` keeps uncovered.
    void standBeside(Window& other, const Berth& berth);
    /// Stands beside `other`, and follows it from then on.
    void dockBeside(Window& other, Side side, QPoint offset = {});
    void dockBeside(Window& other, const Berth& berth);
    /// A part, such as a display, that windows standing beside this one leave uncovered.
    void keepUncovered(const Control& part);
    /// Takes position and size from settings, where they are not 0, and stores them there when it
    /// closes. Call it after giving the window its usual place.
    void rememberBounds(const SettingInfo& left, const SettingInfo& top, const SettingInfo* width = nullptr,
                        const SettingInfo* height = nullptr);

    void onOpen(Action handler);
    void onShown(Action handler);
    /// Lets whoever answers in the user's place answer the window as it shows: `answer` is handed
    /// the queued reply. Without one the window stays open, to be worked like any other.
    void answerForStandIn(std::function<void(const QString& reply)> answer);
    /// Asked when the user closes by the frame; the handler returns false to stay open.
    void onCloseRequest(std::function<bool()> mayClose);
    void onClose(Action handler);
    void onActivate(Action handler);
    void onDeactivate(Action handler);
    void onMove(Action handler);
    void onStateChange(Action handler);

    /// Keeps a connection to a model's signal until the window closes.
    void keep(Connection connection);
    /// Runs `action` once after a delay, unless the window has closed by then.
    void after(int milliseconds, Action action);

protected:
    void describe(ScriptObject& members) override;

private:
    friend class Control;
    friend class ControlEvents;
    friend class WindowRegistry;
    friend class WindowWidget;
    struct State;

    void open();
    void showFirst();
    void withdraw();
    void applyFlags();
    void prepareSize() const;
    /// Holds the size within what the window states, widened to what the content needs now.
    void keepStatedBounds() const;
    void growToFinalSize() const;
    void keepFrameOnScreen();
    void placeFrameOnceKnown();
    void fitFrameToScreen();
    void position(std::function<QPoint()> where);
    bool pressesDialogKey(const KeyStroke& stroke);
    QWidget* waitingRoom() const;

    Context& context_;
    std::unique_ptr<State> state_;
};

} // namespace nb
