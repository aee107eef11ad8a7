#pragma once

#include "platform/core/object.h"
#include "platform/ui/events.h"

#include <QPoint>

class QEvent;

namespace nb {

/// The dragging of a value from one control onto another, in any window of the program. The
/// pointer shows whether the control under it takes the value.
class ValueDrag {
public:
    ~ValueDrag();

    void start(const DraggedValue& value);
    bool isActive() const { return source_.get() != nullptr; }
    /// Follows a mouse event that reached `receiver`, and tells whether it was used up.
    bool follow(Control& receiver, QEvent& event);

private:
    Control* targetOf(Control& receiver, const QMouseEvent& event) const;
    void showPointer(Qt::CursorShape shape);
    void end();

    DraggedValue value_;
    ObjectRef source_;
    bool showsPointer_ = false;
};

} // namespace nb
