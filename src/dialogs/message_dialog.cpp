/*
 * Builds one dialog out of a MessagePlan: the family picks the name and the default caption and
 * picture, and the other fields set the text, size, sound and countdown. The constructor does the
 * whole set-up, and what follows runs from events: opening, being shown, a click, a timer tick or
 * the loss of focus. An approving answer goes through accept(), which picks the result by family.
 * Other endings use close(), except that "No" finishes with false.
 */
#include "dialogs/message_dialog.h"

#include "platform/script/interpreter.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/theme/theme.h"

#include <QPainter>

namespace nb::dialogs {
namespace {

using Family = MessagePlan::Family;

constexpr int keyWidth = 84;
constexpr int pictureSize = 32;
// Bounds for a plan's font size: 2 becomes 4, and 100 becomes 72.
constexpr double smallestFont = 4;
constexpr double largestFont = 72;
// The name under which the newest brief box is published, and by which the next one finds it.
constexpr auto briefBoxName = "oMCDialog";

struct FamilyLook {
    const char* name;
    const char* caption;
    const char* picture;
};

FamilyLook lookOf(Family family) {
    switch (family) {
    case Family::Warning: return {"Form1", "Warning", "warning"};
    case Family::Message: return {"MessageBox", "Message Window", "information"};
    case Family::ErrorBox: return {"CALCDIALOG", "Error Message", "error"};
    case Family::BriefBox: return {"MinCalcDialog", "", "information"};
    case Family::Question: return {"CALCDIALOG", "Dialog", "question"};
    case Family::TitledQuestion: break;
    }
    // TitledQuestion breaks out of the switch to arrive here, so the function ends in a return on
    // every path.
    return {"Form1", "Dialog", "question"};
}

} // namespace

// The base class reads the caption and position from the parameter before it is moved into plan_.
// The body must therefore use plan_ and not plan.
MessageDialog::MessageDialog(Context& context, MessagePlan plan)
    : Dialog(context, plan.caption.value_or(lookOf(plan.family).caption), plan.position, "ReturnVal"),
      plan_(std::move(plan)) {
    const FamilyLook look = lookOf(plan_.family);
    setName(look.name);
    setFrame(plan_.frame);
    setAlwaysOnTop(plan_.onTop);
    const QString picture =
        QString(":/dialogs/%1.svg").arg(plan_.picture.isEmpty() ? look.picture : plan_.picture);
    picture_.setSource(picture);
    closingMark_.setSource(picture);
    message_.setCaption(plan_.text);
    if (plan_.fontSize)
        message_.setFontSize(std::clamp(*plan_.fontSize, smallestFont, largestFont));

    // The countdown comes before the layout, because layOut() asks whether the badge is visible
    // when it centres the key.
    setUpCountdown();
    layOut();
    fitToText(message_, plan_.narrowest, plan_.widest, plan_.lowest);

    accept_.onClick([this] { accept(); });
    if (plan_.family == Family::Message)
        onDeactivate([this] { close(); });
    if (plan_.family == Family::BriefBox)
        onOpen([this] { replaceOpenBriefBox(); });
    onOpen([this] { playSound(); });
    onShown([this] { letStandInAnswer(); });
}

bool MessageDialog::isQuestion() const {
    return plan_.family == Family::Question || plan_.family == Family::TitledQuestion;
}

void MessageDialog::layOut() {
    picture_.setFixedSize(pictureSize, pictureSize);
    closingMark_.setFixedSize(pictureSize, pictureSize);
    closingMark_.setVisible(plan_.marksBothSides);
    accept_.setCaption(isQuestion() ? "Yes" : plan_.okCaption);
    accept_.setFixedWidth(keyWidth);
    accept_.setPrimary();
    setDefaultKey(accept_);

    Row keys{Stretch{}, badge_, accept_};
    if (plan_.centresKey) {
        // The badge's counterweight keeps "Ok" itself in the middle.
        if (badge_.isVisible())
            keys.add(Space{theme::controlHeight});
        keys.add(Stretch{});
    }
    if (plan_.centresText)
        message_.setAlignment(Qt::AlignCenter);
    if (isQuestion()) {
        Key& refuse = add<Key>("Command2", "No");
        refuse.setFixedWidth(keyWidth);
        refuse.setAccessKey('N');
        accept_.setAccessKey('Y');
        refuse.onClick([this] { finish(false); });
        setCancelKey(refuse);
        keys.add(refuse);
    } else {
        // With a single key, cancelling is the same as pressing "Ok". A question has "No" as its
        // cancel key instead, so cancelling it finishes with false.
        setCancelKey(accept_);
    }
    Row message{picture_, Grow{message_}};
    if (plan_.marksBothSides)
        message.add(closingMark_);
    Column{Grow{message.spacing(theme::margin)}, keys}.attachTo(*this);
}

void MessageDialog::setUpCountdown() {
    addVariable("nCountdown", secondsLeft_);
    badge_.setFixedSize(theme::controlHeight, theme::controlHeight);
    badge_.setVisible(plan_.seconds && plan_.showsCountdown);
    badge_.onPaint([this](QPainter& painter, const QRect& area) { paintBadge(painter, area); });
    badge_.onClick([this] { accept(); });
    // A plan without seconds never starts the timer, so the dialog stays until something else
    // closes it.
    if (!plan_.seconds)
        return;
    secondsLeft_ = *plan_.seconds;
    timer_.onTick([this] { countDown(); });
    timer_.start();
}

void MessageDialog::countDown() {
    --secondsLeft_;
    if (secondsLeft_ > 0)
        badge_.refresh();
    else if (plan_.showsCountdown)
        close();
    else
        accept();
}

void MessageDialog::paintBadge(QPainter& painter, const QRect& area) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::selection);
    painter.drawEllipse(area);
    painter.setPen(colors::accent);
    // Rounding up shows a started second as a whole one, so 2.5 reads as 3 and 0.5 as 1. A value
    // below zero is drawn as 0.
    painter.drawText(area, Qt::AlignCenter, QString::number(std::ceil(std::max(secondsLeft_, 0.0))));
}

// An ErrorBox or BriefBox finishes with false even when "Ok" is pressed; the other families finish
// with true.
void MessageDialog::accept() {
    finish(plan_.family != Family::ErrorBox && plan_.family != Family::BriefBox);
}

// The older box must be looked up before this one takes the name, or the search would find this
// box and close it.
void MessageDialog::replaceOpenBriefBox() {
    if (auto* older = dynamic_cast<Window*>(context().interpreter.findObject(briefBoxName)))
        older->close();
    publishAs(briefBoxName);
}

// Stays silent when there is no oFC object or when the plan has no sound, for example after a
// NoSound argument.
void MessageDialog::playSound() {
    Object* companion = context().interpreter.findObject("oFC");
    if (companion && plan_.sound)
        callMethod(*companion, "PlaySoundNo", {*plan_.sound});
}

void MessageDialog::letStandInAnswer() {
    StandIn* standIn = context().prompts.standIn();
    if (!standIn)
        return;
    standIn->read(caption(), plan_.text);
    if (!isQuestion() && standIn->leavesMessagesOpen())
        return;
    if (!isQuestion() || standIn->agrees())
        accept();
    else
        close();
}

} // namespace nb::dialogs
