#pragma once

#include "platform/ui/controls.h"

namespace nb::puzzles {

/// A small surprise behind the about window: two friendly pictures.
class PictureWindow : public Window {
public:
    static constexpr const char* module = "fun1";

    explicit PictureWindow(Context& context);

private:
    Picture bird_{*this, "Image1", ":/puzzles/blue-jay.svg", {220, 220}};
    Picture chick_{*this, "Image2", ":/puzzles/chick.svg", {220, 220}};
};

} // namespace nb::puzzles
