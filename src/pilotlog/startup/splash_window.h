#pragma once

#include "platform/ui/controls.h"

namespace nb::pilotlog {

/// The borderless picture that stands while the companion starts, and closes itself.
class SplashWindow : public Window {
public:
    static constexpr const char* module = "PMSplash";

    explicit SplashWindow(Context& context);

private:
    Picture picture_{*this, "Image1", ":/icons/plenmark.svg", {96, 96}};
    Label name_{*this, "Label1", "Plenmark"};
    Label role_{*this, "Label2", "The pilot's calendar and flight log"};
    Label version_{*this, "Label3", "Version 10.3 Rev 01"};
};

} // namespace nb::pilotlog
