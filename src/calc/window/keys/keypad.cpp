/*
 * Makes one key for each row of the table keypadKeys() and lays the keys out in two blocks. The
 * constructor names, styles and connects each key, then appends it to keys_, so an index means the
 * same key there and in the table; showStates() and layout() depend on that. The click handlers
 * refer to the table's rows, which stay in place because the table is static. A follower runs
 * showStates() to pass the calculator's key states on.
 */
#include "calc/window/keys/keypad.h"

#include "calc/engine/calculator.h"
#include "calc/window/keys/keypad_table.h"
#include "calc/window/main_window.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/theme/theme.h"

namespace nb::calc {
namespace {

constexpr QSize functionKeySize{48, 42};
constexpr QSize numberKeySize{58, 42};
constexpr QColor clearKeyText{190, 40, 40};

// Hovering changes both colours here, and a disabled key keeps its resting colours under the
// pointer.
void styleEqualsKey(Key& key) {
    key.setColors(colors::black, colors::white);
    key.onHover([&key](bool over) {
        if (over && key.isEnabled())
            key.setColors(colors::hover, colors::black);
        else
            key.setColors(colors::black, colors::white);
    });
}

void style(Key& key, KeyFamily family) {
    const QSize size = family == KeyFamily::Function ? functionKeySize : numberKeySize;
    const bool isWord = family == KeyFamily::Function || family == KeyFamily::Clear;
    key.setCompact();
    key.setExpanding();
    key.setMinimumSize(size.width(), size.height());
    // Figures as the display shows them, words in the text font: each size and weight of a font
    // that the first window shows costs its start a font of its own to load.
    if (!isWord)
        key.widget()->setFont(theme::figureFont(theme::displayPoints));
    // Leaves before setHoverColor(), since this key has its own hover handler.
    if (family == KeyFamily::Equals)
        return styleEqualsKey(key);

    key.setHoverColor();
    if (family == KeyFamily::Operator)
        key.setForeColor(colors::accent);
    else if (family == KeyFamily::Clear)
        key.setForeColor(clearKeyText);
}

void connect(Key& key, const KeypadKey& row, Calculator& calculator) {
    key.onClickWith([&row, &calculator](const Arguments& arguments) {
        // Only the sign key looks at its arguments. A first argument of true runs "Minus" with the
        // pasted flag; without it the row's own action runs.
        if (row.name == signKeyName && conversion::valueAt(arguments, 0) == Value(true))
            calculator.applyUnary("Minus", /*pasted=*/true);
        else
            row.click(calculator);
    });
    // An empty std::function throws when it is called, so a row without a right-click action gets
    // no handler.
    if (row.rightClick)
        key.onRightClick([&row, &calculator] { row.rightClick(calculator); });
}

} // namespace

Keypad::Keypad(MainWindow& window) : window_(window) {
    for (const KeypadKey& row : keypadKeys()) {
        Key& key = window.add<Key>(row.name, row.caption, row.toolTip);
        key.setAccessKey(row.accessKey);
        style(key, row.family);
        connect(key, row, window.calculator());
        // Must happen once for each row, in the table's order, or the indexes no longer match.
        keys_.push_back(&key);
    }
    window.followCalculator([this] { showStates(); });

    for (const char* signature : {"SetColors(key, over)", "Setfnbuttcolors(key, over)"}) {
        window.addMethod(signature, [](Object& key, bool over) {
            key.setMember("BackColor", colorNumber(over ? colors::hover : colors::white));
        });
    }
}

void Keypad::showStates() {
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        // A key without a state is left alone, so it stays enabled whatever the calculator
        // reports.
        if (const std::optional<CalcKey> state = keypadKeys()[index].state)
            keys_[index]->setEnabled(window_.calculator().isEnabled(*state));
    }
}

LayoutItem Keypad::layout(const LayoutItem& cornerKey, const LayoutItem& footer) const {
    Grid functions;
    Grid numbers;
    // The footer takes the whole last row of the functions; the table has no key in that row's
    // first three columns, nor in the top left cell.
    functions.add(cornerKey, 0, 0).add(Span{footer, functionColumns}, keypadRows - 1, 0);
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        // Columns are counted across both blocks. The key "7" at row 1, column 3 goes to column 0
        // of the numbers, because 3 - functionColumns is 0.
        const auto [row, column] = keypadKeys()[index].cell;
        if (column < functionColumns)
            functions.add(*keys_[index], row, column);
        else
            numbers.add(*keys_[index], row, column - functionColumns);
    }
    // The footer's row is as tall as one of keys, so that the rows of the two blocks line up.
    functions.add(Column{Space{functionKeySize.height()}}, keypadRows - 1, 0);
    for (int row = 0; row < keypadRows; ++row) {
        functions.growRow(row);
        numbers.growRow(row);
    }
    // Three function columns share 5 parts and four number columns share 8. Spacing aside, a
    // number key is 2 parts wide and a function key about 1.67.
    constexpr int functionShare = 5;
    constexpr int numberShare = 8;
    return Row{Grow{functions.equalColumns(), functionShare}, Grow{numbers.equalColumns(), numberShare}}
        .spacing(theme::margin);
}

} // namespace nb::calc
