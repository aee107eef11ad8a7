#include "puzzles/aphorisms/picture_window.h"

#include "platform/ui/layouts.h"

namespace nb::puzzles {

PictureWindow::PictureWindow(Context& context) : Window(context, "Can you say \"Easter Egg\"?") {
    setName("Chick");
    setFrame(Frame::NoMaximize);
    Row{Grow{bird_}, Grow{chick_}}.attachTo(*this);
    bird_.setStretching(Qt::IgnoreAspectRatio);
    chick_.setStretching(Qt::IgnoreAspectRatio);
    center();
}

} // namespace nb::puzzles
