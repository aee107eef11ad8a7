/*
 * Feeds the user's choice of depth, transparency, bar shape and point shape into a chart::Look
 * that it holds by reference. The four inputs and the preset keys all end in change(), which
 * copies every input into the look and then redraws. load() and resetPointShape() refresh the look
 * without drawing, so the drawing is left to their caller. The lists count their entries from 1
 * and give 0 for no choice, while the depth table and the enums count from 0; choiceOf() converts
 * between the two.
 */
#include "charts/window/shape_controls.h"

#include "charts/look/look_fields.h"
#include "charts/look/look_settings.h"
#include "platform/tables/store.h"
#include "platform/ui/theme/theme.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nb::charts {
namespace {

using chart::Type;

// Position n of the list stands for depthSteps[n - 1]. The settings keep the position and not the
// depth, so inserting or removing a step changes what stored settings mean.
constexpr std::array depthSteps{0,   8,    10,   12,   15,   18,   21,    27,    33,    40,    60,
                                80,  100,  120,  140,  160,  180,  200,   220,   240,   260,   280,
                                300, 320,  340,  360,  400,  450,  500,   550,   600,   700,   800,
                                900, 1000, 1500, 2000, 4000, 8000, 10000, 20000, 40000, 60000, 99999};

// Positions in that list.
constexpr int noDepth = 1;
// The fifteenth step, a depth of 140, which load() takes when no position above noDepth is stored.
constexpr int usualDepth = 15;
// The nineteenth step is 220, the value that the tip of the "Nom" key names; the two must change
// together.
constexpr int nominalDepth = 19;
// Positions start at 1, so the number of steps, 44, is also the position of the last one, 99999.
constexpr int greatestDepth = depthSteps.size();

constexpr int nominalTransparency = 6;

constexpr std::array typesWithBarShapes{
    Type::Bars,           Type::GroupedBars,           Type::StackedBars, Type::PercentBars,
    Type::HorizontalBars, Type::HorizontalStackedBars, Type::BarsInDepth, Type::HorizontalGroupedBars};

/// The chosen entry, counted from 0; the first when a script has chosen none.
int choiceOf(const DropDown& list) {
    // Entry 3 gives 2; no choice, 0, would give -1 and is raised to 0, which keeps it a valid
    // table index.
    return std::max(list.index() - 1, 0);
}

} // namespace

ShapeControls::ShapeControls(Window& window, chart::Look& look, Action redraw)
    : window_(window), look_(look), redraw_(std::move(redraw)) {
    for (const int depth : depthSteps)
        depths_.addItem(QString::number(depth));
    // Each entry is the number of a shape, so shape 0 stands at position 1. The loop relies on
    // Cross being the last shape and on the values having no gaps.
    for (int shape = 0; shape <= static_cast<int>(chart::PointShape::Cross); ++shape)
        pointShapes_.addItem(QString::number(shape));
    for (Input* input : std::initializer_list<Input*>{&depths_, &transparency_, &barShapes_, &pointShapes_})
        input->onChange([this] { change(); });
}

LayoutItem ShapeControls::layout(DropDown& types) {
    // These keys are created while the card is laid out, so each call of layout() adds five more
    // of them to the window.
    const auto depthKey = [this](const char* name, const char* caption, const char* tip,
                                 int position) -> Key& {
        return addPreset(name, caption, tip, [this, position] { depths_.setIndex(position); });
    };
    const auto transparencyKey = [this](const char* name, const char* caption, const char* tip,
                                        int percent) -> Key& {
        return addPreset(name, caption, tip, [this, percent] { transparency_.setNumber(percent); });
    };
    Row depthRow{Grow{depths_}, depthKey("Command5", "Min", "Set Depth to Zero", noDepth),
                 depthKey("Command8", "Nom", "Set Depth to a nominal value of 220", nominalDepth),
                 depthKey("Command4", "Max", "Set Depth to Maximum", greatestDepth)};
    Row transparencyRow{Grow{transparency_},
                        transparencyKey("Command6", "None", "Set Transparency to None (Zero)", 0),
                        transparencyKey("Command7", "Nominal", "", nominalTransparency)};
    return Group{{},
                 Grid{{"Chart Type:", types},
                      {"3D-depth:", depthRow.spacing(theme::keySpacing)},
                      {"% Transparency:", transparencyRow.spacing(theme::keySpacing)},
                      {barShapesLabel_, barShapes_},
                      {pointShapesLabel_, pointShapes_}}
                     .growColumn(1)};
}

void ShapeControls::load(Store& store, bool flat) {
    const int stored = store.get(settings::depthPosition);
    // A stored position of 0 or 1 gives the usual depth, so a chart that is not flat never starts
    // without depth. A stored 19 is kept and gives 220.
    const int deep = stored > noDepth ? stored : usualDepth;
    depths_.setIndex(flat ? noDepth : deep);
    transparency_.setNumber(store.get(settings::transparency));
    barShapes_.setIndex(store.get(settings::barShapePosition));
    updateLook();
}

void ShapeControls::save(Store& store) const {
    // The lists are stored as positions from 1, the form in which load() hands them back to
    // setIndex(). The point shape is not stored.
    store.set(settings::depthPosition, depthPosition());
    store.set(settings::transparency, transparency());
    store.set(settings::barShapePosition, barShapes_.index());
}

void ShapeControls::offerShapesOf(std::optional<Type> type) {
    // An empty type equals no entry here and is not Points either, so both lists are then hidden.
    // Hiding a list leaves its choice in the look.
    const bool hasBars = std::ranges::count(typesWithBarShapes, type) > 0;
    barShapesLabel_.setVisible(hasBars);
    barShapes_.setVisible(hasBars);
    pointShapesLabel_.setVisible(type == Type::Points);
    pointShapes_.setVisible(type == Type::Points);
}

void ShapeControls::resetPointShape() {
    pointShapes_.setIndex(1);
    updateLook();
}

void ShapeControls::updateLook() {
    // at() throws for a position beyond the last step instead of reading past the table.
    look_.depth = depthSteps.at(choiceOf(depths_));
    look_.opacity = alphaOfTransparency(transparency_.number());
    look_.barShape = static_cast<chart::BarShape>(choiceOf(barShapes_));
    look_.pointShape = static_cast<chart::PointShape>(choiceOf(pointShapes_));
}

void ShapeControls::change() {
    updateLook();
    redraw_();
}

Key& ShapeControls::addPreset(const QString& name, const QString& caption, const QString& tip, Action set) {
    Key& key = window_.add<Key>(name, caption, tip);
    key.setCompact();
    // The key outlives this call, so it keeps its own copy of `set`. change() must come after it,
    // since it reads the values that `set` has just put into the inputs.
    key.onClick([this, set] {
        set();
        change();
    });
    return key;
}

} // namespace nb::charts
