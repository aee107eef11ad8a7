/*
 * Lets the user turn the labels of the x axis by typing an angle or pressing a preset key. Both
 * ways end in apply, which copies the box into the label style shared with the chart's look,
 * redraws and updates the keys. Scripts reach the same path through methods added to the window.
 */
#include "charts/window/rotation_controls.h"

#include "charts/look/look_settings.h"
#include "charts/names.h"
#include "platform/ui/context.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <utility>

namespace nb::charts {
namespace {

constexpr int fullTurn = 360;
constexpr int angleDigits = 3;

// Turns a negative angle into the equal one from 0 to 359: -90 gives 270, -450 also gives 270, and
// -360 gives 0. Other angles pass unchanged, even 450.
int withoutSign(int degrees) {
    return degrees < 0 ? (degrees % fullTurn + fullTurn) % fullTurn : degrees;
}

} // namespace

RotationControls::RotationControls(Window& window, chart::TextStyle& labels, Action redraw)
    : window_(window), labels_(labels), redraw_(std::move(redraw)) {
    for (const int degrees : {0, 90, 270, 325, 345})
        addPreset(degrees);
    applied_.setReadout(angleDigits);
    update_.onClick([this] { apply(); });
    box_.bind(settings::rotation);
    box_.onAnyChange([this] {
        // Replaces a negative entry at once, so the box shows the angle in the form that
        // updateKeys compares.
        if (box_.integer() < 0)
            show(withoutSign(box_.integer()));
        updateKeys();
    });

    window.addMethod("SetXAxisRotationValue(degrees)", [this](int degrees) { rotateTo(degrees); });
    window.addMethod("CheckAxisButtonsEnable", [this] { updateKeys(); });
}

LayoutItem RotationControls::layout() {
    Row presetKeys;
    for (const Preset& preset : presets_)
        presetKeys.add(*preset.key);
    return Group{"X-Axis Values Rotation:", Column{Row{box_, "Deg", update_, Stretch{}, applied_},
                                                   presetKeys.spacing(theme::keySpacing)}};
}

void RotationControls::addPreset(int degrees) {
    const QString number = QString::number(degrees);
    const QString tip = "Set X-Axis values rotation to " + number + (degrees == 0 ? "" : " deg");
    Key& key = window_.add<Key>("Butt" + number, degrees == 0 ? "Zero" : number, tip);
    key.setCompact();
    key.onClick([this, degrees] { rotateTo(degrees); });
    presets_.push_back({degrees, &key});
}

void RotationControls::rotateTo(int degrees) {
    // Has to come before apply, which takes the angle from the box.
    show(degrees);
    apply();
}

void RotationControls::apply() {
    labels_.rotation = box_.integer();
    // An open colors dialog has its own field for this angle, which is brought into line here.
    if (Window* dialog = window_.context().windows.find(names::openColorsDialog))
        dialog->control<Input>("xAxisLegend2Rotation").setValue(labels_.rotation);
    redraw_();
    updateKeys();
}

void RotationControls::updateKeys() {
    // Compares without sign, so an applied -90 disables the key for 270. The update key works only
    // while the box differs from the applied angle, and the readout is padded to three digits, as
    // in 090.
    const int applied = withoutSign(labels_.rotation);
    for (const auto [degrees, key] : presets_)
        key->setEnabled(degrees != applied);
    update_.setEnabled(box_.integer() != applied);
    applied_.setCaption(QString::number(applied).rightJustified(angleDigits, '0'));
}

} // namespace nb::charts
