#include "expr/scripts/script_message.h"

#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

constexpr auto publishedName = "oScriptMsg";
constexpr double defaultSeconds = 4;
constexpr double longestSeconds = 15;
constexpr int smallWidth = 130;

enum Argument {
    Title,
    Message,
    Centred,
    LeaveOpen,
    WindowColor,
    BoxColor,
    TextColor,
    KeyColor,
    KeyTextColor,
    Bold
};

bool isTrue(const Value& value) {
    return value.isFlag() && value.flag();
}

/// A message of one line stands lower in its box, so that it is not lost at the top.
QString placed(const QString& message, int emptyLines) {
    return message.contains('\r') ? message : QString(emptyLines, '\r') + message;
}

/// The small window's arguments stand where the script message has its second to fourth.
std::vector<Value> asScriptArguments(ScriptMessage::Kind kind, const Arguments& arguments) {
    std::vector<Value> result(arguments.begin(), arguments.end());
    if (kind == ScriptMessage::Kind::Small)
        result.insert(result.begin(), Value());
    return result;
}

dialogs::Position positionFor(ScriptMessage::Kind kind, const Arguments& given) {
    const bool centred = isTrue(conversion::valueAt(asScriptArguments(kind, given), Centred));
    const auto placement = centred ? dialogs::Placement::OnScreen : dialogs::Placement::OnCaller;
    return {.placement = placement, .offset = kind == ScriptMessage::Kind::Small ? QPoint(2, 0) : QPoint()};
}

} // namespace

ScriptMessage::ScriptMessage(Context& context, Kind kind, const Arguments& given)
    : Dialog(context, kind == Kind::Script ? "Numbrava Message" : "Message Window", positionFor(kind, given),
             "ReturnVal") {
    const std::vector<Value> arguments = asScriptArguments(kind, given);
    setName("MessageBox");
    setFrame(Frame::TitleOnly);
    setAlwaysOnTop(true);
    setIcon(":/icons/note.svg");
    addVariable("ntimetogo", secondsLeft_);
    const Value& title = conversion::valueAt(arguments, Title);
    if (kind == Kind::Script && title.isText())
        setCaption(title.text());
    const Value& text = conversion::valueAt(arguments, Message);
    message_.setText(placed(text.isText() ? text.text() : QString(), kind == Kind::Script ? 2 : 1));
    layOut(kind);
    if (kind == Kind::Script) {
        applyColors(arguments);
        message_.setBold(isTrue(conversion::valueAt(arguments, Bold)));
    }
    setDisplayTime(conversion::valueAt(arguments, LeaveOpen));
    ok_.onClick([this] { close(); });
    countdown_.onClick([this] { close(); });
    timer_.onTick([this] { countDown(); });
    onOpen([this] { publishAs(publishedName); });
    onShown([this] {
        if (StandIn* standIn = this->context().prompts.standIn())
            standIn->read(caption(), message_.text());
    });
}

void ScriptMessage::layOut(Kind kind) {
    message_.setReadOnly();
    message_.hideScrollBars();
    message_.setAlignment(kind == Kind::Script ? Qt::AlignHCenter : Qt::AlignLeft);
    message_.setHeightInLines(kind == Kind::Script ? 6 : 4);
    countdown_.setAlignment(Qt::AlignCenter);
    countdown_.setWidthInDigits(3);
    countdown_.setCursor(Qt::PointingHandCursor);
    setDefaultKey(ok_);
    Column{Grow{message_}, Row{Stretch{}, countdown_, ok_, Stretch{}}}.attachTo(*this);
    if (kind == Kind::Small)
        setFixedWidth(smallWidth);
}

void ScriptMessage::applyColors(const Arguments& arguments) {
    const auto colorAt = [&](int index) {
        const Value& given = conversion::valueAt(arguments, index);
        return given.isNumber() ? colorFromNumber(static_cast<int>(given.number())) : QColor();
    };
    for (Control* control : std::initializer_list<Control*>{this, &message_, &ok_, &countdown_})
        control->paintExactColors();
    setBackColor(colorAt(WindowColor));
    message_.setColors(colorAt(BoxColor), colorAt(TextColor));
    for (Control* key : std::initializer_list<Control*>{&ok_, &countdown_})
        key->setColors(colorAt(KeyColor), colorAt(KeyTextColor));
}

void ScriptMessage::setDisplayTime(const Value& time) {
    if (isTrue(time)) {
        countdown_.setVisible(false);
        timer_.stop();
        return;
    }
    secondsLeft_ = time.isNumber() ? std::min(time.number(), longestSeconds) : defaultSeconds;
    countdown_.setCaption(QString::number(secondsLeft_));
    timer_.start();
}

void ScriptMessage::countDown() {
    --secondsLeft_;
    countdown_.setCaption(QString::number(std::max(secondsLeft_, 0.0)));
    if (secondsLeft_ <= 0)
        ok_.click();
}

void addScriptMessages(Context& context) {
    for (const auto& [module, kind] : {std::pair{"showmessagescript", ScriptMessage::Kind::Script},
                                       std::pair{"showmessagescriptintop", ScriptMessage::Kind::Small}}) {
        context.windows.addFactory({module, {}, Instances::Many},
                                   [kind](Context& context, const Arguments& arguments) {
                                       return std::make_unique<ScriptMessage>(context, kind, arguments);
                                   });
    }
}

} // namespace nb::expr
