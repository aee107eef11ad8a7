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

constexpr int dockGap = 4;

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

QRect besideFrame(const QRect& frame, QSize size, Side side, QPoint offset) {
    QRect bounds(frame.topLeft(), size);
    switch (side) {
    case Side::Left: bounds.moveRight(frame.left() - dockGap - 1); break;
    case Side::Right: bounds.moveLeft(frame.right() + dockGap + 1); break;
    case Side::Above: bounds.moveBottom(frame.top() - dockGap - 1); break;
    case Side::Below: bounds.moveTop(frame.bottom() + dockGap + 1); break;
    }
    return bounds.translated(offset);
}

QPoint besideWithRoom(const QRect& frame, QSize size, Side side, QPoint offset) {
    const QRect screen = screenAround(frame);
    const bool sideways = side == Side::Left || side == Side::Right;
    const auto fits = [&](const QRect& bounds) {
        return sideways ? bounds.left() >= screen.left() && bounds.right() <= screen.right()
                        : bounds.top() >= screen.top() && bounds.bottom() <= screen.bottom();
    };
    const Side opposite = sideways ? (side == Side::Left ? Side::Right : Side::Left)
                                   : (side == Side::Above ? Side::Below : Side::Above);
    const QRect wanted = besideFrame(frame, size, side, offset);
    const QRect other = besideFrame(frame, size, opposite, offset);
    return (fits(wanted) || !fits(other) ? wanted : other).topLeft();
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
    // The frame is known only once the window shows; the one in use has the same.
    const QWidget* inUse = QApplication::activeWindow();
    const QSize border = inUse ? (inUse->frameSize() - inUse->size()).expandedTo({0, 0}) : QSize(0, 0);
    const QSize room = screenAround((inUse ? inUse : &frame)->geometry()).size() - border;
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

void Window::keepStatedBounds() const {
    if (!state_->leastSize)
        return;
    QWidget& frame = *widget();
    QSize least = state_->leastSize->expandedTo(frame.minimumSizeHint());
    // A greatest size that the window fixed itself stays a bound, the window's own choice.
    if (state_->mostHeight == 0)
        least = least.boundedTo(frame.maximumSize()).expandedTo(*state_->leastSize);
    // A stated width already holds what the content needs.
    if (state_->statedWidth == 0)
        frame.setMinimumWidth(least.width());
    frame.setMinimumHeight(least.height());
    if (state_->mostHeight > 0)
        frame.setMaximumHeight(std::max(state_->mostHeight, least.height()));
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
    position([left, top] { return QPoint(left, top); });
}

void Window::moveToGiven(const Value& left, const Value& top) {
    const QPoint given(pixelsIn(left), pixelsIn(top));
    if (given.isNull())
        return;
    position([this, given] {
        const QPoint center = centeredIn(screenAround({given, given}), widget()->size());
        return QPoint(given.x() ? given.x() : center.x(), given.y() ? given.y() : center.y());
    });
}

void Window::center() {
    const QWidget* inUse = QApplication::activeWindow();
    const QRect screen = screenAround((inUse ? inUse : widget())->geometry());
    position([this, screen] { return centeredIn(screen, widget()->size()); });
    state_->wantedPosition = {};
}

void Window::centerOn(const Window& other) {
    position([this, area = other.bounds()] { return centeredIn(area, widget()->size()); });
}

void Window::placeBeside(const Window& other, Side side, QPoint offset) {
    // Only a window that has been shown knows its frame, so this one is taken to have the other's.
    const QRect inner = other.bounds();
    const QSize border = other.widget()->frameSize() - other.widget()->size();
    position([=, this] {
        return besideWithRoom({inner.topLeft(), inner.size() + border}, widget()->size() + border, side,
                              offset);
    });
}

void Window::dockBeside(Window& other, Side side, QPoint offset) {
    placeBeside(other, side, offset);
    state_->dock = other.state_->moved.connect([this, &other, side, offset] {
        if (state() == WindowState::Normal && other.state() == WindowState::Normal)
            placeBeside(other, side, offset);
    });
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
