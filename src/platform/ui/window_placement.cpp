#include "platform/tables/store.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/internal/window_state.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>

namespace nb {
namespace {

QRect screenAround(const QRect& bounds) {
    const QScreen* screen = QGuiApplication::screenAt(bounds.center());
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

/// The nearest position at which the whole window is on a screen, or at least its top left corner.
QPoint onScreen(const QRect& bounds) {
    const QRect screen = screenAround(bounds);
    return {std::max(screen.left(), std::min(bounds.left(), screen.left() + screen.width() - bounds.width())),
            std::max(screen.top(), std::min(bounds.top(), screen.top() + screen.height() - bounds.height()))};
}

QPoint centeredIn(const QRect& area, QSize size) {
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QSize frameBorder(const QWidget& widget) {
    return widget.frameSize() - widget.size();
}

/// The frame that the desktop gives a window, or will give it: until it has framed this one, it is
/// taken to frame it as it framed the window in use.
QSize expectedBorder(const QWidget& widget) {
    if (widget.windowFlags().testFlag(Qt::FramelessWindowHint) || widget.frameGeometry() != widget.geometry())
        return frameBorder(widget);
    const QWidget* inUse = QApplication::activeWindow();
    return inUse && inUse != &widget && inUse->isVisible() ? frameBorder(*inUse).expandedTo({0, 0})
                                                           : QSize(0, 0);
}

QSize framedSize(const QWidget& widget) {
    return widget.size() + expectedBorder(widget);
}

int pixelsIn(const Value& value) {
    constexpr double farthest = 100'000;
    return value.isNumber() ? static_cast<int>(std::clamp(value.number(), -farthest, farthest)) : 0;
}

} // namespace

void Window::fitToContent() {
    widget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::fitToText(Label& text, int narrowest, int widest, int lowest) {
    QWidget& frame = *widget();
    QLayout& layout = *frame.layout();
    const QWidget* inUse = QApplication::activeWindow();
    const QSize room = screenAround((inUse ? inUse : &frame)->geometry()).size() - expectedBorder(frame);
    int width = std::clamp(layout.totalSizeHint().width(), std::min(narrowest, room.width()),
                           std::min(widest, room.width()));
    text.setWordWrap();
    text.setMinimumSize(1, 0);
    const auto heightAt = [&layout](int across) {
        layout.activate();
        return layout.hasHeightForWidth() ? layout.totalHeightForWidth(across)
                                          : layout.totalSizeHint().height();
    };
    // A text too long for the screen at that width takes the screen's width, and what still does not
    // fit ends in "…", with the whole text in the tooltip.
    if (heightAt(width) > room.height())
        width = room.width();
    const int lineHeight = text.widget()->fontMetrics().lineSpacing();
    for (int lines = room.height() / lineHeight; heightAt(width) > room.height() && lines > 0; --lines)
        text.setElided(lines);
    frame.setFixedSize(width, std::max(lowest, heightAt(width)));
}

void Window::setStatedWidth(int width) {
    state_->statedWidth = width;
    widget()->setFixedWidth(width);
}

void Window::setMinimumSize(int width, int height) {
    state_->leastSize = QSize(width, height);
    keepStatedBounds();
}

void Window::setHeightRange(int least, int most) {
    state_->leastSize = QSize(state_->leastSize ? state_->leastSize->width() : 0, least);
    state_->mostHeight = most;
    keepStatedBounds();
}

void Window::setWidthRange(int least, int most) {
    state_->leastSize = QSize(least, state_->leastSize ? state_->leastSize->height() : 0);
    state_->mostWidth = most;
    keepStatedBounds();
}

void Window::keepStatedBounds() const {
    if (!state_->leastSize)
        return;
    QWidget& frame = *widget();
    QSize least = state_->leastSize->expandedTo(frame.minimumSizeHint());
    // A greatest size that the window fixed itself stays a bound, the window's own choice.
    if (state_->mostHeight == 0 && state_->mostWidth == 0)
        least = least.boundedTo(frame.maximumSize()).expandedTo(*state_->leastSize);
    // A stated width already holds what the content needs.
    if (state_->statedWidth == 0)
        frame.setMinimumWidth(least.width());
    frame.setMinimumHeight(least.height());
    if (state_->mostHeight > 0)
        frame.setMaximumHeight(std::max(state_->mostHeight, least.height()));
    if (state_->mostWidth > 0)
        frame.setMaximumWidth(std::max(state_->mostWidth, least.width()));
}

void Window::prepareSize() const {
    QWidget& frame = *widget();
    frame.ensurePolished();
    frame.layout()->activate();
    const QSize wanted = state_->wantedSize;
    const QSize natural = frame.sizeHint().boundedTo(screenAround(frame.geometry()).size());
    if (state_->statedWidth > 0) {
        // Only now are the fonts of every control known, and with them what the content needs.
        frame.setFixedWidth(std::max(state_->statedWidth, frame.minimumSizeHint().width()));
    }
    keepStatedBounds();
    const QSize least = frame.minimumSizeHint();
    const int width = std::max(wanted.width() > 0 ? wanted.width() : natural.width(), least.width());
    int height = wanted.height() > 0 ? wanted.height() : natural.height();
    if (frame.hasHeightForWidth())
        height =
            std::max(wanted.height(), wanted.height() > 0 ? frame.layout()->totalMinimumHeightForWidth(width)
                                                          : frame.heightForWidth(width));
    frame.resize(width, std::max(height, least.height()));
}

// Until a window is first shown, a control whose content changes (a longer caption, say) does not tell
// the layout around it: Qt passes the news up only from controls that are shown. Whatever measured the
// window while it was being built (its least size, a form lining up its captions) has left the layouts
// with the old sizes, and once shown they would widen the window to what the content needs, after it
// was placed. So every layout forgets what it measured, and every part that holds a layout of its own
// is measured again from its controls, which know their own sizes: the window is placed for the size
// it keeps.
void Window::growToFinalSize() const {
    QWidget& frame = *widget();
    // Each part asks to be polished as it is made, and a key measures itself again when asked. Answered
    // once the window shows, the requests would have the whole window laid out once more before its
    // first paint; answered here, every part, a hidden one that keeps its room too, is polished before
    // it is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    for (QLayout* layout : frame.findChildren<QLayout*>())
        layout->invalidate();
    const QList<QWidget*> parts = frame.findChildren<QWidget*>();
    for (QWidget* part : parts)
        if (part->layout())
            part->updateGeometry();
    // The layout of each part is put to work here too, the innermost first. Left to the moment the part
    // shows, each would have the layouts around it measured again, and the whole window laid out once
    // more between its showing and its first paint.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (QLayout* own = (*part)->layout())
            own->activate();
    frame.layout()->activate();
    keepStatedBounds();
}

QRect Window::bounds() const {
    if (!state_->hasBeenShown)
        prepareSize();
    return {widget()->pos(), widget()->size()};
}

void Window::place(const QRect& bounds) {
    if (bounds.size() != this->bounds().size())
        resize(bounds.width(), bounds.height());
    if (bounds.topLeft() != widget()->pos())
        moveTo(bounds.left(), bounds.top());
}

// A window learns the size of its frame only once it is shown, and the frame must fit as well.
void Window::keepFrameOnScreen() {
    const QPoint inside = onScreen(widget()->frameGeometry());
    if (inside != widget()->pos())
        widget()->move(inside);
}

// A desktop may frame a window only after it has been shown, and take the place given before then for
// the place of its inside. Once the frame is known, the place is given again for the frame, which is
// what `bounds` reads back: a place stored at closing stays where it was at the next opening.
void Window::placeFrameOnceKnown() {
    QWidget& frame = *widget();
    if (!state_->framePending || frame.frameGeometry() == frame.geometry())
        return;
    state_->framePending = false;
    if (const std::function<void()> again = std::exchange(state_->placeAgain, {}))
        again();
    else if (state_->wantedPosition)
        position(state_->wantedPosition);
}

void Window::fitFrameToScreen() {
    // Only a shown window knows its frame. Its code may have asked for any size, but a window opens
    // on its screen; later a script may still make it larger.
    QWidget& frame = *widget();
    const QSize room = screenAround(frame.frameGeometry()).size() - (frame.frameSize() - frame.size());
    if (frame.width() > room.width() || frame.height() > room.height())
        frame.resize(frame.size().boundedTo(room));
}

void Window::resize(int width, int height) {
    state_->wantedSize = {width, height};
    if (state_->hasBeenShown) {
        prepareSize();
        // A window that grows at its right or bottom edge may not grow off its screen.
        keepFrameOnScreen();
    }
}

void Window::giveBackSizeAfter(QSize size, const std::function<void()>& work) {
    const QPointer<QWidget> frame = widget();
    const auto giveBack = qScopeGuard([this, frame, size] {
        if (!frame || !isOpen())
            return;
        resize(size.width(), size.height());
        widget()->move(onScreen(bounds()));
    });
    work();
}

void Window::position(std::function<QPoint()> where) {
    const QSize size = bounds().size() + (widget()->frameSize() - widget()->size());
    widget()->move(onScreen({where(), size}));
    state_->wantedPosition = std::move(where);
}

void Window::moveTo(int left, int top) {
    state_->placeAgain = {};
    position([left, top] { return QPoint(left, top); });
}

void Window::moveToGiven(const Value& left, const Value& top) {
    const QPoint given(pixelsIn(left), pixelsIn(top));
    if (given.isNull())
        return;
    state_->placeAgain = {};
    position([this, given] {
        const QPoint center = centeredIn(screenAround({given, given}), framedSize(*widget()));
        return QPoint(given.x() ? given.x() : center.x(), given.y() ? given.y() : center.y());
    });
}

void Window::center() {
    const QWidget* inUse = QApplication::activeWindow();
    const QRect screen = screenAround((inUse ? inUse : widget())->geometry());
    state_->placeAgain = {};
    position([this, screen] { return centeredIn(screen, framedSize(*widget())); });
    state_->wantedPosition = {};
}

void Window::centerOn(const Window& other) {
    state_->placeAgain = {};
    position([this, area = other.bounds()] { return centeredIn(area, framedSize(*widget())); });
}

void Window::placeBeside(const Window& other, Side side, QPoint offset) {
    standBeside(const_cast<Window&>(other), {.side = side, .offset = offset});
}

void Window::standBeside(Window& other, const Berth& berth) {
    // Only a window that has been shown knows its frame, so this one is taken to have the other's.
    const QSize border = frameBorder(*other.widget());
    const auto scene = [this, &other, border] {
        const QRect frame(other.widget()->pos(), other.bounds().size() + border);
        QRect uncovered;
        if (const QWidget* part = other.state_->uncovered; part && !part->isHidden())
            uncovered = QRect(part->mapTo(other.widget(), QPoint()) + other.widget()->geometry().topLeft(),
                              part->size());
        return DockingScene{screenAround(frame), frame, bounds().size() + border, uncovered};
    };
    const QPoint otherFrom = other.widget()->pos();
    const Docking docking = dock(scene(), berth);
    if (docking.otherAt != otherFrom)
        other.moveTo(docking.otherAt.x(), docking.otherAt.y());
    Berth staying = berth;
    staying.roomFromEdge.reset();
    position([this, settled = scene(), staying, border] {
        DockingScene now = settled;
        now.size = widget()->size() + border;
        return dock(now, staying).bounds.topLeft();
    });
    // Until the desktop has framed both, the room that the other window made was worked out without
    // frames, and for the size this one had then. It is made again from where the other stood, unless
    // the user has moved it since: room made for a larger window is given back.
    if (berth.roomFromEdge && (!state_->hasBeenShown || state_->framePending))
        state_->placeAgain = [this, beside = QPointer<QWidget>(other.widget()), &other, berth, otherFrom,
                              madeAt = docking.otherAt] {
            if (!beside || !other.isOpen())
                return;
            if (other.widget()->pos() == madeAt && madeAt != otherFrom)
                other.moveTo(otherFrom.x(), otherFrom.y());
            standBeside(other, berth);
        };
}

void Window::dockBeside(Window& other, Side side, QPoint offset) {
    dockBeside(other, {.side = side, .offset = offset});
}

void Window::dockBeside(Window& other, const Berth& berth) {
    standBeside(other, berth);
    Berth staying = berth;
    staying.roomFromEdge.reset();
    state_->dock = other.state_->moved.connect([this, &other, staying] {
        if (state() == WindowState::Normal && other.state() == WindowState::Normal)
            standBeside(other, staying);
    });
}

void Window::keepUncovered(const Control& part) {
    state_->uncovered = part.widget();
}

void Window::rememberBounds(const SettingInfo& left, const SettingInfo& top, const SettingInfo* width,
                            const SettingInfo* height) {
    Store& store = context_.store;
    if (width && height &&
        std::max(pixelsIn(store.settingValue(*width)), pixelsIn(store.settingValue(*height))) > 0)
        resize(pixelsIn(store.settingValue(*width)), pixelsIn(store.settingValue(*height)));
    const QPoint stored(pixelsIn(store.settingValue(left)), pixelsIn(store.settingValue(top)));
    if (!stored.isNull())
        moveTo(stored.x(), stored.y());

    onClose([this, &store, &left, &top, width, height] {
        if (!state_->hasBeenShown || state() != WindowState::Normal)
            return;
        const QRect last = bounds();
        store.setSettingValue(left, last.left());
        store.setSettingValue(top, last.top());
        if (width && height) {
            store.setSettingValue(*width, last.width());
            store.setSettingValue(*height, last.height());
        }
    });
}

} // namespace nb
