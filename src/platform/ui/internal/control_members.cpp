/*
 * Gives scripts access to a control by name. A read looks among the controls inside it first and
 * then in a table of standard members; writes and calls go straight to the table. The table is
 * filled on first use by Control::describe, whose helpers add the look, the bounds and the
 * actions. Its entries are closures over the control, so they read its present state and must not
 * be used after it is gone.
 */
#include "platform/ui/internal/control_members.h"

#include "platform/ui/window.h"

#include <QWidget>

namespace nb {

bool ControlMembers::hasMember(const QString& name) {
    // A child that is found ends the search, so asking for it does not build the table.
    return child(name) || standard().hasMember(name);
}

Value ControlMembers::member(const QString& name) {
    // A child hides a standard member of the same name here.
    if (Control* found = child(name))
        return ObjectRef(*found);
    return standard().member(name);
}

void ControlMembers::setMember(const QString& name, const Value& value) {
    standard().setMember(name, value);
}

Value ControlMembers::callMember(const QString& name, Arguments arguments) {
    return standard().callMember(name, arguments);
}

Control* ControlMembers::child(const QString& name) const {
    // Only a Container can hold other controls; for the rest the cast gives null and the name is
    // left to the standard members.
    auto* container = dynamic_cast<Container*>(&control_);
    return container ? container->findControl(name) : nullptr;
}

ScriptObject& ControlMembers::standard() {
    if (!standard_) {
        standard_ = std::make_unique<ScriptObject>();
        control_.describe(*standard_);
    }
    return *standard_;
}

void Control::describe(ScriptObject& members) {
    members.addProperty("Name", [this] { return name(); });
    // A control without a parent answers with an empty Value.
    members.addProperty("Parent", [this] { return parent_ ? Value(ObjectRef(*parent_)) : Value(); });
    members.addProperty(
        "Caption", [this] { return caption(); }, [this](const QString& text) { setCaption(text); });
    members.addProperty(
        "Enabled", [this] { return isEnabled(); }, [this](bool on) { setEnabled(on); });
    members.addProperty(
        "Visible", [this] { return isVisible(); }, [this](bool on) { setVisible(on); });
    members.addProperty(
        "ToolTipText", [this] { return toolTipText(); }, [this](const QString& text) { setToolTip(text); });
    members.addVariable("Tag", tag_);
    describeLook(members);
    describeBounds(members);
    describeActions(members);
}

// The font properties read the font that the widget has now, while writes go through the control's
// own setters.
void Control::describeLook(ScriptObject& members) {
    members.addProperty(
        "BackColor", [this] { return backColor(); }, [this](QColor color) { setBackColor(color); });
    members.addProperty(
        "ForeColor", [this] { return foreColor(); }, [this](QColor color) { setForeColor(color); });
    members.addProperty(
        "FontBold", [this] { return widget_->font().bold(); }, [this](bool on) { setBold(on); });
    members.addProperty(
        "FontItalic", [this] { return widget_->font().italic(); }, [this](bool on) { setItalic(on); });
    members.addProperty(
        "FontSize", [this] { return widget_->font().pointSizeF(); },
        [this](double points) { setFontSize(points); });
    members.addProperty(
        "FontName", [this] { return widget_->font().family(); },
        [this](const QString& family) { setFontName(family); });
}

void Control::describeBounds(ScriptObject& members) {
    struct Measure {
        const char* name;
        int (QRect::*read)() const;
        void (QRect::*write)(int);
    };
    // Static because the closures below keep references to these entries long after this function
    // has returned. Left and Top use the move functions, which keep the size: for a control at 10
    // that is 100 wide, moveLeft(50) leaves the width at 100, where setLeft(50) would cut it to
    // 60.
    static constexpr Measure measures[] = {{"Left", &QRect::left, &QRect::moveLeft},
                                           {"Top", &QRect::top, &QRect::moveTop},
                                           {"Width", &QRect::width, &QRect::setWidth},
                                           {"Height", &QRect::height, &QRect::setHeight}};
    // Limits what a script can ask for in either direction: 20,000 becomes 16,000 and -20,000
    // becomes -16,000.
    constexpr int farthest = 16'000;
    for (const Measure& measure : measures) {
        members.addProperty(
            measure.name, [this, &measure] { return (bounds().*measure.read)(); },
            [this, &measure](int pixels) {
                // Starts from the present bounds, so that the other three measures go back to
                // place as they were.
                QRect changed = bounds();
                (changed.*measure.write)(std::clamp(pixels, -farthest, +farthest));
                place(changed);
            });
    }
}

void Control::describeActions(ScriptObject& members) {
    members.addMethod("Click", [this](Arguments arguments) { click({arguments.begin(), arguments.end()}); });
    members.addMethod("RightClick", [this] { rightClick(); });
    members.addMethod("SetFocus", [this] { setFocus(); });
    members.addMethod("Refresh", [this] { refresh(); });
    members.addMethod("KeyPress(code, shift)", [this](int code, std::optional<Held> held) {
        pressKey({code, held.value_or(Held::None)});
    });
    // Only the sign counts, and a call fires one event: 2.5 gives 1, -3 gives -1, and 0 gives -1
    // too.
    members.addMethod("MouseWheel(direction)", [this](double direction) {
        fire({.kind = EventKind::Wheel, .direction = direction > 0 ? 1 : -1});
    });
    // The closure copies kind, since this list lasts no longer than the loop.
    for (const auto& [name, kind] : {std::pair{"MouseDown", EventKind::MouseDown},
                                     {"MouseUp", EventKind::MouseUp},
                                     {"MouseMove", EventKind::MouseMove}}) {
        // The pointer's position is given in the window's coordinates, as handlers receive it.
        members.addMethod(
            QString(name) + "(button, shift, x, y)",
            [this, kind](std::optional<MouseButton> button, std::optional<Held> held, std::optional<int> x,
                         std::optional<int> y) {
                // An x of 0 counts as given, because the test is for presence. With the control's
                // corner at (40, 30) in the window, x 50 and y 35 become (10, 5). If one is left
                // out it is taken as 0 in the window; if both are, the point is the control's own
                // corner.
                const QPoint at =
                    x || y ? widget()->mapFrom(window().widget(), QPoint(x.value_or(0), y.value_or(0)))
                           : QPoint();
                fire({kind, {button.value_or(MouseButton::Left), held.value_or(Held::None), at}});
            });
    }
    describeEvent(members, "DblClick", EventKind::DoubleClick);
    describeEvent(members, "MouseEnter", EventKind::MouseEnter);
    describeEvent(members, "MouseLeave", EventKind::MouseLeave);
    describeEvent(members, "GotFocus", EventKind::GotFocus);
    describeEvent(members, "LostFocus", EventKind::LostFocus);
    describeEvent(members, "InteractiveChange", EventKind::Change);
}

// The method fires the event and does nothing else, so "GotFocus" does not move the focus as
// "SetFocus" does. Arguments are accepted and ignored.
void Control::describeEvent(ScriptObject& members, const QString& name, EventKind kind) {
    members.addMethod(name, [this, kind](Arguments) { fire({kind}); });
}

} // namespace nb
