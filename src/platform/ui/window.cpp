/*
 * Carries a window through its phases: Built, Opening, Open, Closing and Closed. The first show()
 * registers the window, runs its Open handlers and then sizes, places and shows it. close() runs
 * the Close handlers and ends in withdraw(), which cuts its connections and takes it out of the
 * registry. Handlers may close the window at nearly any point, so the phase is checked again after
 * they have run. Nothing leads back from Closed to an earlier phase.
 */
#include "platform/ui/window.h"

#include "platform/ui/controls/key.h"
#include "platform/ui/internal/backing_store.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/window_state.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QScopeGuard>
#include <QWindow>

#include <algorithm>

namespace nb {
namespace {

// CustomizeWindowHint switches off the default title bar keys, so a frame gets just the ones that
// are listed for it.
Qt::WindowFlags flagsOf(Frame frame) {
    constexpr Qt::WindowFlags titled = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    constexpr Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case Frame::Full: return closable | Qt::WindowMinMaxButtonsHint;
    case Frame::NoMaximize: return closable | Qt::WindowMinimizeButtonHint;
    case Frame::CloseOnly: return closable;
    case Frame::TitleOnly: return titled;
    case Frame::None: break;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

/// Keeps a dialog above the window that it interrupts, and lets a window that a dialog opens
/// take input. Qt's parent would do the same, but would also destroy the window.
void standAboveOpener(QWidget& widget, bool modal) {
    // A modal dialog blocks input to other windows, so even a window that is not modal must be
    // tied to it. Without such a dialog, only a modal window gets an opener, namely the active
    // window.
    QWidget* opener = QApplication::activeModalWidget();
    if (!opener && modal)
        opener = QApplication::activeWindow();
    if (!opener || opener == &widget || !opener->isVisible())
        return;
    // Forces the native window into being, as windowHandle() may be null before that.
    widget.winId();
    widget.windowHandle()->setTransientParent(opener->windowHandle());
}

} // namespace

// The base class receives this window before state_ exists, so nothing it does during construction
// may rely on state_. The qualified call to setCaption() shows that no override in a derived class
// can run here.
Window::Window(Context& context, const QString& caption)
    : Container(*this, new WindowWidget(*this)), context_(context), state_(std::make_unique<State>()) {
    Window::setCaption(caption);
    applyFlags();
}

// The phase is set first, so that a close() or withdraw() during the teardown returns at once. The
// owned controls are destroyed here rather than left to the base class, whose destructor runs only
// after state_ is gone.
Window::~Window() {
    state_->phase = State::Phase::Closed;
    static_cast<WindowWidget*>(widget())->detach();
    events_.reset();
    destroyOwnedControls();
}

void Window::setName(const QString& name) {
    widget()->setObjectName(name);
}

const QString& Window::module() const {
    return state_->module;
}

bool Window::isNamed(const QString& name) const {
    // A window that is not registered has an empty module name, which an empty `name` would
    // otherwise match.
    return (!name.isEmpty() && state_->module.compare(name, Qt::CaseInsensitive) == 0) ||
           state_->publishedNames.contains(name, Qt::CaseInsensitive);
}

void Window::publishAs(const QString& name) {
    // Before opening, the name is only noted and open() publishes it; from the Opening phase on,
    // it is published at once.
    state_->publishedNames.append(name);
    if (isOpen())
        context_.windows.publish(name, *this);
}

QString Window::caption() const {
    return widget()->windowTitle();
}

void Window::setCaption(const QString& caption) {
    Container::setCaption(caption);
    widget()->setWindowTitle(caption);
}

void Window::setIcon(const QString& resource) {
    widget()->setWindowIcon(QIcon(resource));
}

void Window::setFrame(Frame frame) {
    state_->frame = frame;
    applyFlags();
}

void Window::showToolTipsWhile(std::function<bool()> shown) {
    state_->toolTipsShown = std::move(shown);
}

bool Window::showsToolTips() const {
    return !state_->toolTipsShown || state_->toolTipsShown();
}

bool Window::isAlwaysOnTop() const {
    return state_->onTop;
}

void Window::setAlwaysOnTop(bool onTop) {
    if (std::exchange(state_->onTop, onTop) == onTop)
        return;
    applyFlags();
    if (onTop && widget()->isVisible())
        widget()->raise();
}

// Works out all flags afresh from the frame, the modality and the on-top wish, so it has to run
// after a change to one of them.
void Window::applyFlags() {
    // A modal window must not be covered by one that it blocks.
    const bool onTop = state_->onTop || (state_->modal && std::ranges::any_of(context_.windows.openWindows(),
                                                                              &Window::isAlwaysOnTop));
    Qt::WindowFlags flags = flagsOf(state_->frame).setFlag(Qt::WindowStaysOnTopHint, onTop);
    // So that the desktop treats it as a dialog: centred on its opener, and without keys to minimise it.
    if (state_->modal)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    // The widget's own setter would hide the window.
    widget()->overrideWindowFlags(flags);
    // The override changes only what the widget has on record; a native window that already exists
    // must be told separately.
    if (QWindow* handle = widget()->windowHandle())
        handle->setFlags(flags);
}

void Window::setDefaultKey(Key& key) {
    state_->defaultKey = &key;
}

void Window::setCancelKey(Key& key) {
    state_->cancelKey = &key;
}

// Returns whether the stroke was used up, which is not the same as whether it had an effect.
bool Window::pressesDialogKey(const KeyStroke& stroke) {
    const bool isEscape = stroke.qtKey == Qt::Key_Escape;
    if (!isEscape && stroke.qtKey != Qt::Key_Return && stroke.qtKey != Qt::Key_Enter)
        return false;
    if (Key* key = isEscape ? state_->cancelKey : state_->defaultKey) {
        // A disabled or hidden key is not clicked but still uses up the stroke, so Escape does not
        // go on to close a window that has a cancel key.
        if (key->isEnabled() && key->isVisible())
            guarded([key] { key->click(); });
        return true;
    }
    const bool closes = isEscape && (state_->frame == Frame::None || state_->modal);
    if (closes) {
        // Sent as a close event, like a click on the frame's close key, instead of calling close()
        // directly.
        QCloseEvent request;
        QCoreApplication::sendEvent(widget(), &request);
    }
    return closes;
}

void Window::setModal(bool modal) {
    state_->modal = modal;
    widget()->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    applyFlags();
}

bool Window::isModal() const {
    return state_->modal;
}

// The modality is set before showing, because Qt does not apply a change of it to a visible
// window. A handler typically calls finish(), which stores the result and closes; isOpen() then
// turns false, the wait ends and the result is returned. If an Open handler has already closed the
// window, the condition holds from the start.
Value Window::runModal() {
    setModal();
    show();
    context_.windows.guard().waitForInput(
        [this] { context_.prompts.waitUntil([this] { return !isOpen(); }); });
    // The wait also ends when the program does.
    close();
    return state_->result;
}

const Value& Window::result() const {
    return state_->result;
}

void Window::setResult(Value result) {
    state_->result = std::move(result);
}

void Window::finish(Value result) {
    // The result comes first, since closing is what lets runModal() go on and read it.
    setResult(std::move(result));
    close();
}

void Window::open() {
    state_->phase = State::Phase::Opening;
    WindowRegistry& registry = context_.windows;
    // Registered and published before the Open handlers run, so that they can already find the
    // window by name.
    registry.open_.push_back(this);
    for (const QString& name : std::as_const(state_->publishedNames))
        registry.publish(name, *this);

    // If a handler throws, the guard takes the half-opened window out of the registry again. If
    // the window was already closed by then, withdraw() does nothing.
    auto abandon = qScopeGuard([this] { withdraw(); });
    fire({EventKind::Open});
    abandon.dismiss();
    // A handler may have closed the window; going on would set a closed window back to Open.
    if (!isOpen())
        return;

    state_->phase = State::Phase::Open;
    // A modal window ignores the wish to start hidden, as its opener would wait for a window that
    // nobody sees. A hidden start leaves hasBeenShown false, so a later show() still goes through
    // showFirst().
    if (state_->startsHidden && !state_->modal)
        setState(WindowState::Minimized);
    else
        showFirst();
    // The Shown handlers ran within showFirst() and may have closed the window too.
    if (isOpen())
        registry.opened(*this);
}

void Window::showFirst() {
    growToFinalSize();
    prepareSize();
    // Measured once and for all: from here on the place is worked out for the size the window keeps.
    state_->hasBeenShown = true;
    if (state_->wantedPosition)
        position(state_->wantedPosition);
    else
        center();
    // Done before the widget is shown, so that the window appears above its opener from the start.
    standAboveOpener(*widget(), state_->modal);
    state_->storePages = prepareBackingStore(*widget());
    widget()->show();
    // A window without a frame has none to wait for.
    state_->framePending = !widget()->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                           widget()->frameGeometry() == widget()->geometry();
    // These follow show() because the size of the frame is not known before the window is on the
    // screen.
    fitFrameToScreen();
    keepFrameOnScreen();
    fireForUser({EventKind::Shown});
}

void Window::close() {
    // A Close handler that calls close() again ends here, so the handlers are not run a second
    // time.
    if (state_->phase == State::Phase::Closing || state_->phase == State::Phase::Closed)
        return;
    // Read before the phase changes, as isOpen() is false while closing. A window that was never
    // opened runs no Close handlers.
    const bool wasOpen = isOpen();
    state_->phase = State::Phase::Closing;
    // Each handler on its own, so that one that fails does not keep the others from saving.
    for (std::size_t index = 0; wasOpen && index < handlers_.size(); ++index) {
        // The loop goes by index and reads the size anew each round, so a handler may add others
        // meanwhile. Each handler gets a fresh event, so what one changes in it does not reach the
        // next.
        Event event{EventKind::Close};
        if (handlers_[index].kind == event.kind)
            context_.windows.guard().attempt([&] { (*handlers_[index].run)(event); });
    }
    withdraw();
}

void Window::withdraw() {
    // The exchange lets the rest run just once, whether close() or a failed open() comes first.
    if (std::exchange(state_->phase, State::Phase::Closed) == State::Phase::Closed)
        return;
    state_->connections.clear();
    state_->dock.disconnect();
    state_->delays.clear();
    widget()->hide();
    context_.windows.withdraw(*this);
    revokeAllReferences();
}

bool Window::isOpen() const {
    return state_->phase == State::Phase::Opening || state_->phase == State::Phase::Open;
}

void Window::show() {
    // The wish to start hidden survives only the show() that opens the window. If an Open handler
    // calls show(), the phase is Opening: the wish is dropped, no branch below applies, and open()
    // goes on to show the window normally.
    state_->startsHidden = state_->startsHidden && state_->phase == State::Phase::Built;
    if (state_->phase == State::Phase::Built)
        open();
    else if (state_->phase == State::Phase::Open && !state_->hasBeenShown)
        showFirst();
    else if (state_->phase == State::Phase::Open)
        widget()->show();
}

void Window::hide() {
    widget()->hide();
}

void Window::startHidden() {
    state_->startsHidden = true;
}

bool Window::isVisible() const {
    return widget()->isVisible();
}

void Window::setVisible(bool visible) {
    if (visible)
        show();
    else
        hide();
}

WindowState Window::state() const {
    // Tested first, because a minimised window may also carry the maximised flag.
    if (widget()->isMinimized())
        return WindowState::Minimized;
    return widget()->isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void Window::setState(WindowState state) {
    switch (state) {
    case WindowState::Normal: return widget()->setWindowState(Qt::WindowNoState);
    case WindowState::Minimized:
        // Adds the flag to the present state, so that a maximised window is maximised again when
        // restored.
        return widget()->setWindowState(widget()->windowState() | Qt::WindowMinimized);
    case WindowState::Maximized: return widget()->setWindowState(Qt::WindowMaximized);
    }
    // Reached when a number outside the enumeration, such as 3, was cast to WindowState.
    throw Error("A window's state is 0, 1 or 2.");
}

void Window::bringToFront() {
    // Clears only the minimised flag, which keeps a maximised window maximised.
    widget()->setWindowState(widget()->windowState() & ~Qt::WindowMinimized);
    show();
    widget()->raise();
    setFocus();
}

void Window::setFocus() {
    widget()->activateWindow();
}

bool Window::isActive() const {
    return QApplication::activeWindow() == widget();
}

QWidget* Window::waitingRoom() const {
    return &state_->waitingRoom;
}

} // namespace nb
