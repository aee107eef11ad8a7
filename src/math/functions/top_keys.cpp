/*
 * Holds the table that defines the keys above the pages, with the small builders that fill its
 * rows and the test of whether a value suits a key. A row carries what the key shows, what its
 * click and right-click do, and how its tooltip is worded, so adding or changing a key is mostly a
 * matter of editing one row. Rows refer to each other by key name, and the window's code reads
 * them through a span or by name lookup.
 */
#include "math/functions/top_keys.h"

#include "calc/engine/value_flags.h"

namespace nb::math {

// Decides from the calculator's flags alone, without looking at the number. With `negative` and
// `nonZero` both false, as for 0, NotNegative admits the value while Positive and NonZero refuse
// it.
bool admits(Domain domain, const calc::ValueFlags& flags) {
    switch (domain) {
    case Domain::Any: return true;
    case Domain::Positive: return !flags.negative && flags.nonZero;
    case Domain::NotNegative: return !flags.negative;
    case Domain::NonZero: return flags.nonZero;
    case Domain::SineNotZero: return !flags.sineIsZero;
    case Domain::CosineNotZero: return !flags.cosineIsZero;
    case Domain::WithinOne: return flags.withinOne;
    case Domain::AtLeastOne: return flags.atLeastOne;
    case Domain::StrictlyWithinOne: return flags.strictlyWithinOne;
    }
    // Reached only for a number outside the listed enumerators, which is then treated like Any.
    return true;
}

namespace {

using enum Domain;
using enum AngleWords;
using TipKind::Phrase, TipKind::Prime, TipKind::Matrix, TipKind::Round, TipKind::RandomWhole,
    TipKind::IsPrime, TipKind::Constants;

/// A key whose tooltip names only what its click computes.
constexpr TopKey plain(const char* name, const char* caption, const char* operation, const char* phrase,
                       Domain domain = Any, AngleWords angle = None) {
    // No right operation or right key is set, so connectTopKey gives such a key no right-click.
    return {.name = name,
            .caption = caption,
            .operation = operation,
            .domain = domain,
            .phrase = phrase,
            .angle = angle};
}

/// A key whose right-click runs the click of another key.
constexpr TopKey paired(const char* name, const char* caption, const char* operation, const char* rightKey,
                        const char* phrase, const char* inversePhrase, Domain domain = Any) {
    // `operation` is a calculator operation, but `rightKey` must be the `name` of another row, not
    // its caption or operation. The two can differ: CubeRt is the name of the key whose operation
    // is "CUBRT", and InvLog the name of the key captioned "InLog10".
    return {.name = name,
            .caption = caption,
            .operation = operation,
            .rightKey = rightKey,
            .domain = domain,
            .phrase = phrase,
            .inversePhrase = inversePhrase};
}

/// A paired key whose right-click acts only while the other key can.
constexpr TopKey guarded(TopKey key) {
    // Works on its own copy of the row and expects `rightKey` to be set already, so it wraps
    // paired(). Setting both fields together keeps the tooltip in step with the click: while Ln is
    // disabled, a right-click on Exp does nothing and the tip has no line for it. Ln itself needs
    // no guard, because Exp has the domain Any.
    key.rightNeedsEnabled = true;
    key.inverseWhileEnabled = key.rightKey;
    return key;
}

// Unlike a paired key, this one carries its inverse as a second operation, since the table has no
// separate keys for the arc functions of Csc, Sec and Cot. A right-click on Csc therefore applies
// "ACSC" directly. The domain describes the click's function: Csc needs a sine that is not zero,
// being one divided by the sine.
constexpr TopKey reciprocal(const char* name, const char* caption, const char* operation,
                            const char* rightOperation, const char* phrase, const char* inversePhrase,
                            Domain domain) {
    return {.name = name,
            .caption = caption,
            .operation = operation,
            .rightOperation = rightOperation,
            .domain = domain,
            .phrase = phrase,
            .inversePhrase = inversePhrase,
            .angle = InUnit};
}

// Wraps a finished row and changes one flag in the copy, leaving the builder's other choices
// alone. Sin, Cos and Tan use it; matrixLauncher sets the flag itself.
constexpr TopKey entryOnly(TopKey key) {
    key.tipOnEntry = true;
    return key;
}

// Leaves `operation` null, because the role sends the click to toggleMatrixWindow. `module` and
// `published` are both needed: the first opens the window, the second finds it once it is open.
constexpr TopKey matrixLauncher(const char* name, const char* caption, const char* module,
                                const char* published, const char* words) {
    return {.name = name,
            .caption = caption,
            .tip = Matrix,
            .tipOnEntry = true,
            .role = KeyRole::MatrixLauncher,
            .module = module,
            .published = published,
            .windowWords = words};
}

// clang-format off
constexpr TopKey keys[] = {
    entryOnly(plain("Sin", "Sin", "SIN", "the Sine", Any, Unit)),
    entryOnly(plain("Cos", "Cos", "COS", "the Cosine", Any, Unit)),
    entryOnly(plain("Tan", "Tan", "TAN", "the Tangent", NonZero, Unit)),
    guarded(paired("Exp", "Exp", "Exp", "Ln", "e raised to the power", "the natural log")),
    paired("Ln", "Ln", "Ln", "Exp", "the natural log", "the Exp", Positive),
    {.name = "Prime", .caption = "Prime #", .operation = "PRIMEX", .rightOperation = "PRIME()", .tip = Prime},
    plain("ASIN", "ASin", "ASin", "the ArcSine", WithinOne, InUnit),
    plain("ACOS", "ACos", "ACos", "the ArcCosine", WithinOne, InUnit),
    plain("ATAN", "ATan", "ATan", "the ArcTangent", Any, InUnit),
    paired("Log10", "Log10", "Log", "InvLog", "the log base 10", "10 raised to the power", Positive),
    guarded(paired("InvLog", "InLog10", "InvLog", "Log10", "10 raised to the power", "Log10")),
    paired("Int", "Int", "Int", "Round", "the Integer part", "Rounded value"),
    {.name = "Round", .caption = "Rnd", .operation = "Round", .rightKey = "Int", .tip = Round,
              .inversePhrase = "the integer"},
    plain("Sinh", "Sinh", "sinh", "the Sinh"),
    plain("Cosh", "Cosh", "cosh", "the Cosh"),
    plain("tanh", "Tanh", "tanh", "the Tanh"),
    plain("Sech", "Sech", "SECH", "the Sech"),
    plain("Csch", "CSch", "CSCH", "the Csch"),
    plain("Coth", "Coth", "COTH", "the Coth"),
    plain("Asinh", "ASinh", "ASINH", "the Asinh"),
    plain("ACosh", "ACosh", "ACOSH", "the Acosh", AtLeastOne),
    {.name = "Atanh", .caption = "ATanh", .operation = "ATANH", .rightOperation = "ATAN2",
     .domain = StrictlyWithinOne, .phrase = "the Atanh"},
    plain("ASech", "ASech", "ASECH", "the Asech"),
    plain("Acsch", "ACSch", "ACSCH", "the Acsch", NonZero),
    plain("ACoth", "ACoth", "ACOTH", "the Acoth", NonZero),
    {.name = "IsPrime", .caption = "Prime ?", .operation = "IsPrime", .rightOperation = "RetIsPrime",
     .tip = IsPrime},
    reciprocal("csc", "Csc", "CSC", "ACSC", "the Csc", "the ArcCsc", SineNotZero),
    reciprocal("Sec", "Sec", "SECANT", "ASEC", "the Sec", "the ArcSec", CosineNotZero),
    reciprocal("cot", "Cot", "COT", "ACOT", "the Cot", "the ArcCot", NonZero),
    paired("Cube", "X³", "CUBE", "CubeRt", "the cube", "the cube root"),
    paired("SqRt", "√", "SQRT", "Sqr", "the square root", "the square", NotNegative),
    paired("CubeRt", "CubeRt", "CUBRT", "Cube", "the cube root", "the cube"),
    {.name = "Randx", .caption = "Rand x", .operation = "RANDX", .rightOperation = "RAND()", .tip = RandomWhole},
    guarded(paired("Sqr", "X²", "SQR", "SqRt", "the square", "the square root")),
    matrixLauncher("Matrix1", "Matrix 1", "matrixmultiply", "oMatrix", "Matrix Calc Window"),
    matrixLauncher("Matrix2", "Matrix 2", "matrixtest", "oFFMatrix", "Free Form Matrix Calc Window"),
    {.name = "StopScript", .caption = "Stop Script", .tip = TipKind::Silent, .role = KeyRole::StopScript},
    {.name = "pct", .caption = "Pct", .operation = "Pct", .rightOperation = "ipct", .phrase = "the percentage",
     .inversePhrase = "the inverse percentage"},
    {.name = "Logn", .caption = "Log N", .phrase = "the Log base [1..20.30..100] (menu select)",
     .inversePhrase = "the Inverse Log base [1..20.30..100] (menu select)", .role = KeyRole::LogBase},
    {.name = "Exp1", .caption = "e", .operation = "E", .rightOperation = "PI", .tip = Constants},
    paired("Mant", "Mant", "Mant", "Int", "Mantissa", "the integer"),
};
// clang-format on

} // namespace

// The span views a constant array that lives as long as the program, so callers may keep
// references to its rows, as the click and tooltip handlers do. The order of the rows is the order
// in which the keys fill the grid.
std::span<const TopKey> topKeys() {
    return keys;
}

const TopKey* findTopKey(const QString& name) {
    // Searches in table order and returns the first match, so names must differ by more than case.
    // "SIN" finds Sin, while "Exp" does not find Exp1, because the whole name is compared.
    for (const TopKey& key : keys) {
        if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

} // namespace nb::math
