/*
 * Asks for a code, typed or taken from the known ones, and a purpose, and finishes with both in a
 * script object. Each edit runs updateOk(), which alone decides whether Ok is enabled after the
 * start. A typed code is checked when its box is left, and the visible warning then serves as the
 * state that keeps the user out of the purpose box.
 */
#include "time/log/code_dialog.h"

#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "time/log/time_log_tables.h"

namespace nb::time {
namespace {

const QString placeholder = "Enter Text";
constexpr int codeLength = 4;
constexpr int riseAbovePoint = 30;
const QColor hintColor{128, 128, 128};
const QColor textColor{0, 0, 0};

} // namespace

CodeDialog::CodeDialog(Context& context, const Arguments& arguments)
    : Window(context, "Enter Code and Purpose") {
    setModal();
    setFrame(Frame::CloseOnly);
    code_.setMaxLength(codeLength);
    code_.setWidthInDigits(6);
    // The hint is real text in the box, so the focus handler has to remove it and updateOk() must
    // not take it for a purpose.
    purpose_.setText(placeholder);
    purpose_.setForeColor(hintColor);
    purpose_.setWidthInDigits(30);
    warning_.setForeColor({255, 0, 0});
    warning_.setVisible(false);
    warning_.keepSpaceWhenHidden();

    Table& codes = context.store[codesAndRatesTable];
    const std::vector<QString> known = codes.column(codesAndRatesTable.code);
    codes_.setItems(QStringList(known.begin(), known.end()));
    // Items count from 1, and 0 means that none is chosen.
    codes_.setIndex(known.empty() ? 0 : 1);
    select_.setEnabled(!known.empty());
    ok_.setEnabled(false);
    ok_.setPrimary();
    setDefaultKey(ok_);

    Column{
        Form{{codeCaption_, Row{code_, warning_, Stretch{}}},
             {purposeCaption_, purpose_},
             {listCaption_, Row{codes_, select_, Stretch{}}}},
        Row{Stretch{}, ok_},
    }
        .attachTo(*this);
    connect();

    const Value left = conversion::valueAt(arguments, 0);
    const Value top = conversion::valueAt(arguments, 1);
    // Without two numbers the window keeps its usual place. Otherwise it is centred on the left
    // value and put a little higher than the top: a width of 300 at 500, 200 moves it to 350, 170.
    if (left.isNumber() && top.isNumber())
        moveTo(static_cast<int>(left.number()) - width() / 2,
               static_cast<int>(top.number()) - riseAbovePoint);
    onActivate([this] { code_.setFocus(); });
}

void CodeDialog::connect() {
    select_.onClick([this] { takeSelected(); });
    codes_.onChange([this] {
        // With several codes a choice waits for the Select key; a single one is taken at once.
        if (codes_.count() == 1)
            takeSelected();
    });
    code_.onChange([this] {
        warning_.setVisible(false);
        updateOk();
    });
    code_.onLeave([this] {
        // Puts the trimmed code back into the box, because the answer takes the box's text as it
        // stands.
        code_.setText(code());
        if (!codeIsValid()) {
            warning_.setVisible(true);
            code_.setFocus();
        }
        updateOk();
    });
    purpose_.onFocus([this] {
        // Sends the user back to the end of the code until an edit there, or Select, has hidden
        // the warning.
        if (warning_.isVisible()) {
            code_.setFocus();
            code_.setCursorPosition(static_cast<int>(code_.text().size()));
        } else if (purpose_.text() == placeholder) {
            purpose_.setText({});
            purpose_.setForeColor(textColor);
        }
    });
    purpose_.onChange([this] { updateOk(); });
    ok_.onClick([this] {
        if (!ok_.isEnabled())
            return;
        const auto answer = std::make_shared<ScriptObject>();
        answer->addValue("codex", code_.text());
        answer->addValue("purpose", purpose_.text());
        finish(ObjectRef(answer));
    });
}

void CodeDialog::takeSelected() {
    // Leaves a typed code alone when nothing is chosen in the list.
    if (codes_.index() < 1)
        return;
    code_.setText(codes_.text());
    warning_.setVisible(false);
    updateOk();
    purpose_.setFocus();
}

// A text that still begins with the hint counts as no purpose, even with words typed after it.
void CodeDialog::updateOk() {
    const QString text = purpose_.text();
    // A purpose of blanks says nothing.
    ok_.setEnabled(codeIsValid() && !text.trimmed().isEmpty() && !text.startsWith(placeholder));
}

} // namespace nb::time
