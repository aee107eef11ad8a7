#pragma once

#include "platform/ui/container.h"

#include <memory>
#include <vector>

namespace nb::calc {

class Calculator;

/// The dark plate on which a range of levels stand, the lowest at the bottom. Each line has the
/// operator that waits before its level, a mark for an open bracket, and the level's text.
class LevelDisplay : public Container {
public:
    enum class Range { Main, Additional };

    /// The lines' controls become the window's own, and follow the calculator from now on.
    LevelDisplay(Container& window, Calculator& calculator, Range range);
    ~LevelDisplay() override;

private:
    class Line;

    std::vector<std::unique_ptr<Line>> lines_;
};

} // namespace nb::calc
