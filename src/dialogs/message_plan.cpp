/*
 * Turns a module's positional arguments into the MessagePlan that a dialog is built from.
 * planFor() walks the arguments and the module's parameters side by side: the argument's kind
 * picks the helper, and the parameter picks the field to change. An argument whose kind does not
 * suit its parameter falls through the helper without effect. The table in messageModules() holds
 * each module's parameter order and the plan it starts from.
 */
#include "dialogs/message_plan.h"

namespace nb::dialogs {
namespace {

using Family = MessagePlan::Family;
using enum Parameter;
using enum Placement;

constexpr int warningSound = 6;
constexpr int questionSound = 9;
constexpr QSize smallerMessageSize{400, 180};
constexpr QPoint aboveCentre{0, -80};
constexpr double farthestPixel = 100'000;

// Clamps before the cast, because converting a double that does not fit an int is undefined. 1e12
// becomes 100000, and 7.9 is cut to 7.
int pixels(double number) {
    return static_cast<int>(std::clamp(number, -farthestPixel, farthestPixel));
}

void applyText(MessagePlan& plan, Parameter parameter, const QString& text) {
    if (parameter == Text)
        plan.text = text;
    else if (parameter == Caption)
        plan.caption = text;
}

void applyNumber(MessagePlan& plan, Parameter parameter, double number) {
    switch (parameter) {
    case Seconds: plan.seconds = number; break;
    // Replaces the seconds only while there are some, so a LeaveOpen earlier in the list wins. For
    // Warningx, 4 turns the 7 seconds into 4, 12 leaves them at 7, and true followed by 4 keeps
    // the window open.
    case OneDigitOfSeconds:
        if (plan.seconds && number >= 2 && number <= 9)
            plan.seconds = number;
        break;
    case Sound: plan.sound = number; break;
    case Left: plan.position.left = pixels(number); break;
    case Top: plan.position.top = pixels(number); break;
    // Screen coordinates grow downwards, so moving up subtracts: 30 turns an offset of {3, 0} into
    // {3, -30}.
    case PixelsUp: plan.position.offset.ry() -= pixels(number); break;
    case FontSize: plan.fontSize = number; break;
    default: break;
    }
}

void applyTrueFlag(MessagePlan& plan, Parameter parameter) {
    switch (parameter) {
    // Drops the whole offset. A message that starts 80 pixels above the centre moves to the
    // centre, while a false flag leaves it above.
    case Centred: plan.position.offset = {}; break;
    case LeaveOpen: plan.seconds.reset(); break;
    case NoSound: plan.sound.reset(); break;
    case Smaller:
        // Equal bounds fix the width at 400, while the height of 180 is only a minimum.
        plan.narrowest = plan.widest = smallerMessageSize.width();
        plan.lowest = smallerMessageSize.height();
        break;
    default: break;
    }
}

} // namespace

// Works on a copy, so the module's own plan stays the same for the next call. Missing arguments
// keep the defaults and surplus ones are dropped. Of the flags only true has an effect; false,
// like an argument of another kind, changes nothing.
MessagePlan MessageModule::planFor(Arguments arguments) const {
    MessagePlan result = plan;
    for (std::size_t i = 0; i < std::min(arguments.size(), parameters.size()); ++i) {
        const Value& argument = arguments[i];
        if (argument.isText())
            applyText(result, parameters[i], argument.text());
        else if (argument.isNumber())
            applyNumber(result, parameters[i], argument.number());
        else if (argument == Value(true))
            applyTrueFlag(result, parameters[i]);
    }
    return result;
}

// The order of the parameters is what callers rely on, so inserting or removing one shifts the
// meaning of those after it. Ignored holds a place for that reason: in ShowMsgXS the caption is
// still the third argument. Fields that an entry does not name keep the defaults of MessagePlan.
std::vector<MessageModule> messageModules() {
    using enum Family;
    // clang-format off
    return {
        {"Warning", {Caption, Text},
         {.family = Warning, .position = {OnScreen}, .seconds = 6}},
        {"Warningxs", {Caption, Text},
         {.family = Warning, .onTop = false, .seconds = 6}},
        {"Warningx", {Caption, Text, LeaveOpen, OneDigitOfSeconds},
         {.family = Warning, .position = {OnScreen}, .seconds = 7, .showsCountdown = true}},
        {"Warning4", {Caption, Text, NoSound},
         {.family = Warning, .position = {OnScreen}, .seconds = 5, .sound = warningSound, .narrowest = 518}},

        {"ShowMessage2", {Text, Centred, LeaveOpen, Caption, Sound, Smaller},
         {.family = Message, .position = {OnScreen, aboveCentre}, .seconds = 5,
          .narrowest = 500, .widest = 500, .lowest = 210}},
        {"ShowMessage3", {Text, Centred, LeaveOpen},
         {.family = Message, .position = {OnCaller, aboveCentre}, .okCaption = "OK", .seconds = 5}},
        {"ShowMessage4", {Text, Centred, LeaveOpen},
         {.family = Message, .position = {OnScreen, aboveCentre}, .okCaption = "OK", .seconds = 5}},

        {"ShowMsgXS", {Text, Ignored, Caption},
         {.family = ErrorBox, .marksBothSides = true}},
        {"ShowMsgWinXS", {Text, Ignored, Caption, Seconds, Left, Top},
         {.family = BriefBox, .position = {OnScreen}, .centresKey = true, .seconds = 5, .showsCountdown = true,
          .narrowest = 350, .widest = 700, .lowest = 90}},
        {"ShowMsgWinXSt", {Text, Caption, Seconds, FontSize},
         {.family = BriefBox, .showsCountdown = true, .narrowest = 260, .widest = 800}},
        {"ShowMsgWinXSnt", {Text, Ignored, Caption, Ignored, Left, Top},
         {.family = BriefBox, .position = {OnScreen}, .centresKey = true, .centresText = true,
          .narrowest = 350, .widest = 800, .lowest = 90}},

        {"CalcDialog", {Text, PixelsUp},
         {.family = Question, .marksBothSides = true}},
        {"CalcDialogxs", {Text, PixelsUp},
         {.family = Question, .marksBothSides = true, .narrowest = 260}},
        {"CalcDialogxxs", {Text, PixelsUp},
         {.family = Question, .position = {OnCaller, {3, 0}}, .frame = Frame::None, .marksBothSides = true,
          .narrowest = 130}},
        {"CalcDialogxswin", {Text, PixelsUp},
         {.family = Question, .position = {OnScreen}, .marksBothSides = true}},

        {"Dialogxs", {Caption, Text, NoSound},
         {.family = TitledQuestion, .marksBothSides = true, .sound = questionSound}},
        {"Dialogxs2", {Caption, Text, NoSound},
         {.family = TitledQuestion, .marksBothSides = true, .sound = questionSound}},
        {"infomessage", {Caption, Text},
         {.family = TitledQuestion, .onTop = false, .picture = "warning"}},
    };
    // clang-format on
}

} // namespace nb::dialogs
