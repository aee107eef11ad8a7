/*
 * Builds a modal, frameless window of four centred rows that closes itself. The timer starts when
 * the window is shown, so the time spent building it does not shorten the 1500 ms.
 */
#include "pilotlog/startup/splash_window.h"

#include "platform/ui/layouts.h"

namespace nb::pilotlog {
namespace {

constexpr int shownMs = 1500;

} // namespace

SplashWindow::SplashWindow(Context& context) : Window(context, "Plenmark") {
    setFrame(Frame::None);
    setModal();
    Column{Row{Stretch{}, picture_, Stretch{}}, Row{Stretch{}, name_, Stretch{}},
           Row{Stretch{}, role_, Stretch{}}, Row{Stretch{}, version_, Stretch{}}}
        .attachTo(*this);
    name_.setHeading();
    role_.setQuiet();
    version_.setQuiet();
    resize(370, 282);
    onShown([this] { after(shownMs, [this] { close(); }); });
}

} // namespace nb::pilotlog
