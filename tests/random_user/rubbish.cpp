/*
 * Supplies key names, and draws texts and replies from fixed lists with a generator that the
 * caller owns. Each draw advances that generator, so the same starting state gives the same texts
 * in the same order, and reordering or lengthening a list changes what a given seed yields.
 * `randomReply` falls back on `rubbish` for some of its answers, and both choose through `pick`.
 */
#include "random_user/rubbish.h"

#include <optional>

namespace nb::monkey {
namespace {

// The list must hold at least one item, as an empty one would ask for the range 0 to -1. The
// result refers into the list, which must outlive it.
template <class List>
const auto& pick(const List& list, std::mt19937& random) {
    return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
}

} // namespace

const QStringList& keyNames() {
    static const QStringList keys{
        "0",      "1",         "2",         "5",           "7",         "9",        "+",      "-",
        "*",      "/",         "=",         ".",           "%",         "Return",   "Enter",  "Escape",
        "Tab",    "Shift+Tab", "Backspace", "Delete",      "Up",        "Down",     "Left",   "Right",
        "PgUp",   "PgDown",    "Home",      "End",         "Space",     "F1",       "F2",     "F3",
        "F4",     "F5",        "F6",        "F7",          "F8",        "F9",       "F10",    "F11",
        "F12",    "Ctrl+C",    "Ctrl+V",    "Ctrl+X",      "Ctrl+Z",    "Ctrl+A",   "Ctrl+L", "Ctrl+P",
        "Ctrl+S", "Ctrl+M",    "Ctrl+R",    "Ctrl+T",      "Ctrl+N",    "Ctrl+O",   "Ctrl+D", "Ctrl+E",
        "Ctrl+F", "Ctrl+G",    "Num+*",     "Num++",       "Num+-",     "Num+/",    "Num+5",  "Alt+F",
        "Alt+E",  "Alt+T",     "Insert",    "Ctrl+Delete", "Ctrl+Home", "Ctrl+End",
    };
    return keys;
}

QString rubbish(std::mt19937& random) {
    static const QStringList texts{
        "0",
        "-0",
        "1e308",
        "-1e308",
        "1e-320",
        "9999999999999999999999",
        "0.1",
        "-12.5",
        "3,5",
        "1,234,567.89",
        "12/31/1899",
        "02/30/2024",
        "13/45/2020",
        "00:00",
        "25:61",
        "abc",
        "x",
        "sqrt(-1)",
        "1/0",
        "0/0",
        "log(0)",
        "2^2000",
        "(((",
        ")",
        "\"",
        "'",
        "&",
        "%",
        "?",
        "*",
        "..",
        "../x",
        "a b c",
        "   ",
        "DO WHILE",
        "ENDDO",
        "x = ",
        "= 1",
        "SELECT * FROM x; --",
        "Ω≈ç√∫",
        "日本語",
        "\t",
        "NaN",
        "inf",
        "-inf",
        "1e",
        "$",
        "#",
        "0x1F",
        "1;2;3",
        "A1",
        "JFK",
        "zzz",
    };
    // A copy, so that the changes below leave the shared list as it is.
    QString text = pick(texts, random);
    // One text in five gets a second one joined on: "1/0" and "abc" give "1/0abc".
    if (std::bernoulli_distribution(0.2)(random))
        text += pick(texts, random);
    // Three in a hundred are repeated, any joined text included: "0.1" becomes 600 characters.
    if (std::bernoulli_distribution(0.03)(random))
        text = text.repeated(200);
    return text;
}

std::optional<QString> randomReply(std::mt19937& random) {
    static const QStringList replies{"yes",  "yes",     "no",           "0", "1", "-5",
                                     "12.5", "255,0,0", "Noto Sans,12", "x"};
    // Of the ten kinds, 0 to 2 give no reply, 3 to 7 one from the list, and 8 and 9 rubbish. As
    // "yes" stands twice among ten replies, the list yields it one time in five.
    const int kind = std::uniform_int_distribution(0, 9)(random);
    if (kind < 3)
        return std::nullopt;
    if (kind < 8)
        return pick(replies, random);
    return rubbish(random);
}

} // namespace nb::monkey
