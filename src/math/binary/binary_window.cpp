/*
 * Runs the window for binary functions: two operand boxes, a table of operation keys, three result
 * boxes and keys that carry values to and from the calculator. A key or a script call tidies the
 * operands, hands their texts to the functions for binary values and shows the outcome in all
 * three result boxes, or a timed notice on failure. One table drives the creation, tips and layout
 * of the operation keys, so the keys have to be added before they are laid out. Changes to V1
 * decide which conversion keys are enabled.
 */
#include "math/binary/binary_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "calc/window/main_window.h"
#include "lib/integers/number_bases.h"
#include "memory/memory.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::math {
namespace {

constexpr double noticeSeconds = 3;

/// An operation key: a conversion, a rotation or a bit operation of one or two operands.
struct OperationKey {
    // Identifies the control for later lookups and, on a bit key, also selects the operation.
    const char* name;
    const char* caption;
    // Tells rotations from the rest and selects the conversion. Both rotations share "nRotate", so
    // their direction comes from the name.
    const char* operation;
    // Affects only the wording of the tip.
    bool oneOperand;
    // Sends the click to convert and leaves the note on ambiguous values out of the tip.
    bool conversion;
};

// The order of the rows is the order of the keys in the window, three to a line.
constexpr OperationKey operationKeys[] = {
    {"BitAnd", "Bit AND", "BitAnd", false, false},
    {"BitOr", "Bit OR", "BitOr", false, false},
    {"BitXor", "Bit XOR", "BitXor", false, false},
    {"BitLshift", "Bit LSHIFT", "BitLshift", false, false},
    {"bitrshift", "Bit RSHIFT", "bitrshift", false, false},
    {"bitclear", "Bit CLR", "bitclear", false, false},
    {"BitSet", "Bit SET", "BitSet", false, false},
    {"BitTest", "Bit TEST", "BitTest", false, false},
    {"BitNot", "Bit NOT", "BitNot", true, false},
    {"Lrotate", "Rotate V1 L V2", "nRotate", false, false},
    {"RRotate", "Rotate V1 R V2", "nRotate", false, false},
    {"Bin_to_DecHex", "Bin => D/H", "BTOD", true, true},
    {"Dec_to_BinHex", "Dec => B/H", "DTOB", true, true},
    {"Hex_to_BinDec", "Hex => B/D", "HTOD", true, true},
};

// "BitNot" is not among these because it takes one operand; callers test for it separately.
std::optional<BitOperation> bitOperationOf(const QString& name) {
    const std::pair<const char*, BitOperation> operations[] = {
        {"bitand", BitOperation::And},           {"bitor", BitOperation::Or},
        {"bitxor", BitOperation::Xor},           {"bitlshift", BitOperation::LeftShift},
        {"bitrshift", BitOperation::RightShift}, {"bitclear", BitOperation::Clear},
        {"bitset", BitOperation::Set},           {"bittest", BitOperation::Test},
    };
    for (const auto& [key, operation] : operations) {
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return operation;
    }
    return std::nullopt;
}

QString firstCapital(const QString& name) {
    return name.left(1).toUpper() + name.mid(1).toLower();
}

// A box can hold a number as well as a text, and the functions that read operands take only text.
QString textOf(const TextBox& box) {
    return box.value().isText() ? box.value().text() : fixedText(box.value().number());
}

} // namespace

BinaryWindow::BinaryWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Binary Functions") {
    setName("BINARYFUNCTIONS");
    setFrame(Frame::CloseOnly);
    for (TextBox* box : {&first_, &second_, &binary_})
        box->setMaxLength(widestBinary);
    // Every digit of the longest binary result shows.
    binary_.keepRoomFor(QString(widestBinary, u'1'));
    hex_.setMaxLength(20);
    hex_.setUpperCase();
    decimal_.setMask(QString(30, '9'));
    first_.setToolTip(
        "Enter Binary, Decimal, or Hex numbers.  For ambiguous decimal or hex values, put a 'D' or "
        "'H' at the end");
    // Must precede layOut, which looks these keys up by name.
    addOperationKeys();
    addTransferKeys();
    layOut();
    first_.onChange([this] { enableConversions(); });
    // The script's entry to the same operations. The direction counts only for "nRotate", which
    // clicks the matching key. A name that is neither a rotation nor a bit operation goes to
    // convert in capitals, since convert compares exactly.
    addMethod("DoOperation(operation, left)", [this](const QString& operation, bool left) {
        if (operation.compare("nRotate", Qt::CaseInsensitive) == 0)
            control(left ? "Lrotate" : "RRotate").click();
        else if (bitOperationOf(operation) || operation.compare("BitNot", Qt::CaseInsensitive) == 0)
            applyBitKey(operation);
        else
            convert(operation.toUpper());
    });
    // Gives the focus to a key on the first movement only; the flag stops further movements from
    // pulling it out of a box in which the user is typing. Deactivating the window resets it.
    on(EventKind::MouseMove, Action([this] {
           if (!hasFocus_) {
               fromCalculator_.setFocus();
               hasFocus_ = true;
           }
       }));
    onDeactivate([this] { hasFocus_ = false; });
    // The arguments are captured by value because the handler outlives the constructor call.
    onOpen([this, arguments] {
        if (auto* main = context().windows.find<calc::MainWindow>(calc::mainWindowName)) {
            main->dockCompanions();
            // Beside the calculator or the functions window it opens 2 pixels above their top;
            // only the calculator's later moves set it 2 pixels below.
            constexpr int riseAtOpening = 4;
            if (!context().windows.find("oPt"))
                moveTo(left(), top() - riseAtOpening);
        } else
            moveToArguments(arguments, 1);
    });
}

void BinaryWindow::addOperationKeys() {
    for (const OperationKey& row : operationKeys) {
        Key& key = add<Key>(row.name, row.caption);
        // The tip is a function, so it shows the operands of the moment. Holding the row by
        // reference works because the table is static.
        key.setToolTip([this, &row] { return operationTip(row.name, row.oneOperand, row.conversion); });
        const QString operation = row.operation;
        if (operation == "nRotate") {
            const bool left = QString(row.name) == "Lrotate";
            key.onClick([this, left] {
                // Trimming comes first, since the kind of V1 is judged from its exact text.
                tidyOperands();
                show(rotated(textOf(first_), textOf(second_), left));
            });
        } else if (row.conversion) {
            key.onClick([this, operation] { convert(operation); });
        } else {
            key.onClick([this, name = QString(row.name)] { applyBitKey(name); });
        }
    }
}

void BinaryWindow::addTransferKeys() {
    const auto put = [](TextBox& box, const QString& text) { box.setText(text); };
    fromCalculator_.onClick([this, put] {
        if (!context().windows.isOpen(calc::mainWindowName))
            return;
        // The decimal kind adds a "D" where needed: 101 arrives as "101D" and is not read as
        // binary five.
        put(first_, typedAs(fixedText(roundTo(takeFromCalculator())), OperandKind::Decimal));
        enableConversions();
    });
    fromCalculator_.setToolTip(
        [this] { return "Transfer \"" + fixedText(roundTo(calculator().value())) + "\" to V1"; });
    decimalToFirst_.onClick([this, put] {
        put(first_, typedAs(decimalText(), OperandKind::Decimal));
        enableConversions();
    });
    decimalToFirst_.setToolTip([this] { return "Transfer decimal result " + decimalText() + " to V1"; });
    binaryToFirst_.onClick([this, put] {
        // Needs no closing letter, as a text of 0 and 1 reads as binary anyway.
        put(first_, textOf(binary_));
        enableConversions();
    });
    binaryToFirst_.setToolTip([this] { return "Transfer binary result " + textOf(binary_) + " to V1"; });
    hexToFirst_.onClick([this, put] {
        // Decimal 257 is hexadecimal "101" and is entered as "101H", so it keeps its value.
        put(first_, typedAs(textOf(hex_), OperandKind::Hexadecimal));
        enableConversions();
    });
    hexToFirst_.setToolTip([this] { return "Transfer Hex result \"" + textOf(hex_) + "\" to V1"; });
    // V2 has no influence on the conversion keys, so they are not updated here.
    decimalToSecond_.onClick([this, put] { put(second_, typedAs(decimalText(), OperandKind::Decimal)); });
    decimalToSecond_.setToolTip([this] { return "Transfer decimal result " + decimalText() + " to V2"; });
    binaryToSecond_.onClick([this, put] { put(second_, textOf(binary_)); });
    binaryToSecond_.setToolTip([this] { return "Transfer binary result " + textOf(binary_) + " to V2"; });

    toCalculator_.onClick([this] {
        if (context().windows.isOpen(calc::mainWindowName))
            toCalculator({decimal_.number(), "Binary Function Result ="});
    });
    toCalculator_.setToolTip([this] { return "Transfer " + decimalText() + " to Calc active calc level"; });
    toMemory_.onClick([this] {
        // Adds to the memory only while the calculator window is open; otherwise the click does
        // nothing.
        if (context().windows.isOpen(calc::mainWindowName))
            memory().add(decimal_.number());
    });
    toMemory_.setToolTip(
        [this] { return "Transfer " + decimalText() + " to first non-zero memory location in Calc"; });
}

void BinaryWindow::layOut() {
    Grid keys;
    int index = 0;
    for (const OperationKey& row : operationKeys) {
        // Counting from 0, BitTest has index 7 and so lands in row 2, column 1. The last row holds
        // two keys.
        keys.add(control(row.name), index / 3, index % 3);
        ++index;
    }
    Column{
        Form{{"V1:", Row{Grow{first_}, fromCalculator_}}, {"V2:", second_}},
        keys.equalColumns(),
        Group{"Result", Form{{"BIN:", Row{Grow{binary_}, binaryToFirst_, binaryToSecond_}},
                             {"DEC:", Row{Grow{decimal_}, decimalToFirst_, decimalToSecond_}},
                             {"HEX:", Row{Grow{hex_}, hexToFirst_}}}},
        Row{Stretch{}, toCalculator_, toMemory_},
    }
        .attachTo(*this);
}

// Writes the cleaned texts back into the boxes, so the user sees what was calculated. Only V1 is
// capitalised.
void BinaryWindow::tidyOperands() {
    first_.setText(textOf(first_).trimmed().toUpper());
    second_.setText(textOf(second_).trimmed());
}

void BinaryWindow::show(const BinaryResult& result) {
    binary_.setText(result.binary);
    decimal_.setNumber(result.decimal);
    hex_.setText(result.hex);
}

void BinaryWindow::convert(const QString& operation) {
    tidyOperands();
    // A conversion uses V1 alone, so V2 is reset, even when the value is then refused.
    second_.setText("0");
    const QString text = textOf(first_);
    if (operation == "BTOD") {
        // The key is disabled for other kinds, but a script can still get here with any text.
        if (kindOf(text) != OperandKind::Binary)
            return complain("Non-binary value entered");
        show(resultOf(lib::fromBinaryText(text)));
    } else if (operation == "DTOB") {
        // Reads V1 by its own kind, so a script that passes "FF" gets 255.
        show(resultOf(valueOf(text)));
    } else {
        // Reads the text as hexadecimal whatever its kind: "101" gives 257.
        BinaryResult result = resultOf(lib::fromHexText(text));
        // Shows the digits as typed instead of the ones computed from the value.
        result.hex = text;
        show(result);
    }
}

void BinaryWindow::applyBitKey(const QString& name) {
    tidyOperands();
    const QString first = textOf(first_);
    const QString second = textOf(second_);
    // Handled before the lookup, which does not know this name.
    if (name.compare("BitNot", Qt::CaseInsensitive) == 0) {
        if (const std::optional<BinaryResult> result = complementOf(first))
            return show(*result);
        return complain("Problem with \"" + fixedText(integerPart(valueOf(first))) + "\" value");
    }
    const std::optional<BitOperation> operation = bitOperationOf(name);
    // An unknown name yields nothing, just like operands that do not fit, and ends in the same
    // notice.
    const std::optional<double> result =
        operation ? applyBits(*operation, valueOf(first), valueOf(second)) : std::nullopt;
    if (!result)
        return complain("Problem with \"" + fixedText(integerPart(valueOf(second))) + "\" value");
    show(resultOf(*result));
}

void BinaryWindow::enableConversions() {
    // Trims for itself, because this runs while the user types, before any key has tidied the box.
    const OperandKind kind = kindOf(textOf(first_).trimmed());
    // "101" enables the binary key and disables the decimal one; "101D" does the reverse. The
    // hexadecimal key is left alone.
    control("Bin_to_DecHex").setEnabled(kind == OperandKind::Binary);
    control("Dec_to_BinHex").setEnabled(kind == OperandKind::Decimal);
}

QString BinaryWindow::operationTip(const QString& key, bool oneOperand, bool conversion) const {
    QString first = textOf(first_);
    // Holds for the bit keys only; the names of conversions and rotations do not contain "bit".
    if (key.contains("bit", Qt::CaseInsensitive))
        first += " (in binary form)";
    QString tip = "Click to calculate ";
    if (oneOperand)
        tip += firstCapital(key) + " \"" + first + '"';
    else
        tip += '"' + first + "\"  " + firstCapital(key) + " \"" + textOf(second_) + '"';
    if (!conversion) {
        tip += " with binary/decimal/hex values\rFor ambiguous decimal values, put a \"D\" or \"d\" or \"H\" "
               "or \"h\" "
               "at the end of the value: eg. \"101D\"";
    }
    return tip;
}

QString BinaryWindow::decimalText() const {
    // Drops any fraction, so that a transferred result consists of whole digits.
    return fixedText(integerPart(decimal_.number()));
}

void BinaryWindow::complain(const QString& text) const {
    context().prompts.notice(text, noticeSeconds);
}

} // namespace nb::math
