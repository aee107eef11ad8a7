#pragma once

#include "platform/ui/controls.h"

namespace nb::time {

/// An analog clock whose face grows with the window, redrawn ten times a second so that the
/// seconds hand sweeps. Its one argument asks for the smallest size.
class ResizableClock : public Window {
public:
    ResizableClock(Context& context, const Arguments& arguments);

private:
    void redraw();
    /// A logo of the working folder, or else the shipped one.
    const QImage& logo();

    Canvas face_;
    WindowTimer timer_{*this, "Timer1", 100};
    QImage shippedLogo_;
    QImage ownLogo_;
    QDateTime ownLogoTime_;
};

} // namespace nb::time
