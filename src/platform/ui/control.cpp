/*
 * Wraps a Qt widget as a named control and keeps beside it the wanted visibility, the colours
 * asked for and the source of the tooltip. A new control joins its parent's list, and its widget
 * stays in the window's waiting room or without a parent until a layout or `place` gives it a
 * position. Colour changes end in `applyColors`, which works the palette out afresh from the
 * stored colours. The control deletes its widget when it goes.
 */
#include "platform/ui/control.h"

#include "platform/ui/captions.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/control_members.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace nb {
namespace {

constexpr double largestFontPoints = 400;

/// The roles of the palette that give a widget its back and its text colour.
struct ColorRoles {
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

// Push buttons, input fields and scrolling areas paint their ground from roles of their own, so a
// colour set on the Window role would not show there.
ColorRoles colorRolesOf(QWidget* widget) {
    if (qobject_cast<QPushButton*>(widget))
        return {QPalette::Button, QPalette::ButtonText};
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QAbstractScrollArea*>(widget))
        return {QPalette::Base, QPalette::Text};
    return {QPalette::Window, QPalette::WindowText};
}

template <class Change>
void changeFont(QWidget* widget, Change change) {
    QFont font = widget->font();
    change(font);
    widget->setFont(font);
}

} // namespace

Control::Control(Window& self, QWidget* widget)
    : window_(&self),
      widget_(widget),
      events_(std::make_unique<ControlEvents>(*this)),
      standardMembers_(std::make_unique<ControlMembers>(*this)) {
    addFallback(*standardMembers_);
}

Control::Control(Container& parent, const QString& name, QWidget* widget) : Control(parent.window(), widget) {
    parent_ = &parent;
    parent.controls_.push_back(this);
    // The widget gets its parent from the layout or `place` that gives it its position: Qt goes over
    // the palette, font and focus chain of a widget again each time it changes parents. Its accessible
    // name is given as it is polished, before it first shows.
    if (widget->parentWidget())
        widget->setParent(window_->waitingRoom());
    widget->setObjectName(name);
    if (widget->testAttribute(Qt::WA_WState_Polished))
        widget->setAccessibleName(name);
}

Control::~Control() {
    if (parent_)
        std::erase(parent_->controls_, this);
    // The events object goes before the widget, so that the widget's deletion is not reported for
    // a control that is half destroyed.
    events_.reset();
    delete widget_;
}

QString Control::name() const {
    return widget_ ? widget_->objectName() : QString();
}

QWidget* Control::widget() const {
    return widget_;
}

Context& Control::context() const {
    return window_->context_;
}

QString Control::caption() const {
    return {};
}

void Control::setCaption(const QString& caption) {
    widget_->setAccessibleName(caption.isEmpty() ? name() : caption);
}

bool Control::isEnabled() const {
    // Qt sets this attribute for the widget's own disabling only, so a control inside a disabled
    // container still reports its own setting.
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setEnabled(bool enabled) {
    if (enabled != isEnabled())
        widget_->setEnabled(enabled);
}

void Control::setVisible(bool visible) {
    // `visible_` is kept even while the widget has no position yet; `place` reads it later.
    if (std::exchange(visible_, visible) == visible)
        return;
    // A widget without a parent would show as a window of its own.
    if (!widget_->parentWidget() && parent_)
        widget_->setParent(window_->waitingRoom());
    widget_->setVisible(visible);
}

void Control::keepSpaceWhenHidden() {
    QSizePolicy policy = widget_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget_->setSizePolicy(policy);
}

QColor Control::backColor() const {
    return backColor_.isValid() ? backColor_
                                : widget_->palette().color(QPalette::Active, colorRolesOf(widget_).back);
}

void Control::setBackColor(const QColor& color) {
    // The stored colour is passed on, not `foreColor()`, which would turn an unset colour into a
    // fixed black.
    setColors(color, foreColor_);
}

QColor Control::foreColor() const {
    return foreColor_.isValid() ? foreColor_ : colors::black;
}

void Control::setForeColor(const QColor& color) {
    setColors(backColor_, color);
}

void Control::setColors(const QColor& back, const QColor& fore) {
    if (back == backColor_ && fore == foreColor_)
        return;
    backColor_ = back;
    foreColor_ = fore;
    applyColors();
}

void Control::paintExactColors() {
    setToning([](const theme::Tones& set) { return set; });
}

void Control::setToning(theme::Toning toning) {
    toning_ = toning;
    applyColors();
}

void Control::applyColors() {
    // Only what is painted is toned; the stored colours stay as they were asked for.
    const auto [back, fore] = toning_({backColor_, foreColor_});
    const ColorRoles roles = colorRolesOf(widget_);
    // Starts empty, so a role left unset is inherited again once its colour is taken away.
    QPalette palette;
    if (backColor_.isValid())
        palette.setColor(roles.back, back);
    // A container's text colour would also reach the texts on its cards.
    const bool needsContrast = backColor_.isValid() && (roles.back != QPalette::Window || !widget_->layout());
    if (foreColor_.isValid() || needsContrast)
        palette.setColor(roles.fore, fore.isValid() ? fore : colors::readableOn(back));
    // Comes after the text colour above, because setting a role without a group fills the disabled
    // group as well.
    if (roles.back == QPalette::Button)
        palette.setColor(QPalette::Disabled, roles.fore, colors::disabledText);
    widget_->setPalette(palette);
    // Check boxes and bare QWidget objects leave the Window colour unpainted unless auto-fill is
    // on. The exact type is compared, so other subclasses of QWidget keep their own setting; push
    // buttons drop out by their role.
    const bool paintsNoGround =
        qobject_cast<QAbstractButton*>(widget_) || typeid(*widget_) == typeid(QWidget);
    if (paintsNoGround && roles.back == QPalette::Window)
        widget_->setAutoFillBackground(backColor_.isValid());
}

void Control::setBold(bool bold) {
    changeFont(widget_, [bold](QFont& font) { font.setWeight(bold ? QFont::DemiBold : QFont::Normal); });
}

void Control::setItalic(bool italic) {
    changeFont(widget_, [italic](QFont& font) { font.setItalic(italic); });
}

void Control::setFontSize(double points) {
    // Sizes outside 1 to 400 are pulled in: 0 becomes 1 and 1000 becomes 400.
    changeFont(widget_,
               [points](QFont& font) { font.setPointSizeF(std::clamp(points, 1.0, largestFontPoints)); });
}

void Control::setFontName(const QString& family) {
    changeFont(widget_, [&family](QFont& font) { font.setFamilies({family}); });
}

void Control::setCursor(Qt::CursorShape shape) {
    widget_->setCursor(shape);
}

QString Control::toolTip() const {
    // Turning tooltips off silences the control's own tip, but a caption that is cut short can
    // still be read in full.
    const QString tip = window_->showsToolTips() ? toolTipText() : QString();
    const QString whole = clippedCaption();
    return whole.isEmpty() ? tip : tipWithWholeCaption(whole, tip);
}

QString Control::toolTipText() const {
    return toolTip_ ? toolTip_() : QString();
}

void Control::setToolTip(const QString& text) {
    toolTip_ = [text] { return text; };
}

void Control::setToolTip(const QString& click, const QString& rightClick) {
    setToolTip(twoPartTip(click, rightClick));
}

void Control::setToolTip(std::function<QString()> compute) {
    toolTip_ = std::move(compute);
}

QRect Control::bounds() const {
    return {widget_->mapTo(widget_->window(), QPoint()), widget_->size()};
}

void Control::place(const QRect& bounds) {
    if ((!widget_->parentWidget() || widget_->parentWidget() == window_->waitingRoom()) && parent_) {
        widget_->setParent(parent_->widget());
        widget_->setGeometry(bounds);
        // Changing the parent hides a widget, so the wanted visibility is applied again.
        widget_->setVisible(visible_);
        return;
    }
    // Here `bounds` is in window coordinates and setGeometry wants the parent's: with the parent
    // at (100, 50), a top left of (130, 70) becomes (30, 20).
    const QPoint origin = widget_->parentWidget()->mapTo(widget_->window(), QPoint());
    widget_->setGeometry(bounds.translated(-origin));
}

void Control::setFixedSize(int width, int height) {
    widget_->setFixedSize(width, height);
}

void Control::setFixedWidth(int width) {
    widget_->setFixedWidth(width);
}

void Control::setMinimumSize(int width, int height) {
    widget_->setMinimumSize(width, height);
}

void Control::setWidthInDigits(int digits) {
    widget_->setMinimumWidth(theme::widthForDigits(*widget_, digits));
}

void Control::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    // A window remembers its focus widget while it is inactive, so this can be true when no keys
    // arrive. The widget itself counts, and so does a part inside it.
    const QWidget* focused = widget_->window()->focusWidget();
    return focused && widget_->isAncestorOf(focused);
}

void Control::refuseFocus() {
    widget_->setFocusPolicy(Qt::NoFocus);
}

void Control::refresh() {
    // Handlers run before the repaint is asked for, so it shows what they changed.
    fire({EventKind::Refresh});
    widget_->update();
}

void Control::watchPart(QWidget* part) {
    events_->watchPart(part);
}

} // namespace nb
