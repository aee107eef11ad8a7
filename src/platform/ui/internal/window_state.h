#pragma once

#include "platform/desktop/clock.h"
#include "platform/ui/window.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <thread>

namespace nb {

/// What a window knows beyond being a container.
struct Window::State {
    enum class Phase { Built, Opening, Open, Closing, Closed };

    /// The key event that a control of the window has seen last.
    struct KeyInFlight {
        const QKeyEvent* event = nullptr;
        int qtKey = 0;
        QPointer<QWidget> receiver = {};
    };

    Phase phase = Phase::Built;
    QString module;
    QStringList publishedNames;
    Frame frame = Frame::NoMaximize;
    bool modal = false;
    bool onTop = false;
    bool startsHidden = false;
    bool hasBeenShown = false;
    Value result = false;
    /// Whether the controls show their tooltips; without it they always do.
    std::function<bool()> toolTipsShown;

    /// Where the window is to stand; asked again when it is first shown and knows its size.
    std::function<QPoint()> wantedPosition;
    /// Shown, but the desktop has not yet told the size of its frame.
    bool framePending = false;
    /// Places the window anew once the frames are known, where its place depends on them more than
    /// `wantedPosition` tells, as beside another window that moves to make room.
    std::function<void()> placeAgain;
    QSize wantedSize{0, 0};
    /// The fixed width that the window is meant to have; 0 for none.
    int statedWidth = 0;
    /// The least size and the greatest height that the user may give the window, each widened
    /// to what the content needs; set only where a window states them.
    std::optional<QSize> leastSize;
    int mostHeight = 0;
    int mostWidth = 0;

    Key* defaultKey = nullptr;
    Key* cancelKey = nullptr;
    KeyInFlight keyInFlight;

    Signal<> moved;
    Connection dock;
    /// What windows beside this one leave uncovered.
    QPointer<QWidget> uncovered;
    Connections connections;
    std::vector<std::unique_ptr<Timer>> delays;

    /// Faults in the pages of the window's store of pixels while it first shows.
    std::jthread storePages;

    /// The parent, never shown, of controls that are hidden before they have a place; the others
    /// have none until then. As layouts give them their parent they join the tab order, which
    /// therefore follows the layout.
    QWidget waitingRoom;
};

} // namespace nb
