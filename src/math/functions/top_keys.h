#pragma once

#include <QString>

#include <span>

namespace nb::calc {
struct ValueFlags;
}

namespace nb::math {

/// The values for which a key can act.
enum class Domain {
    Any,
    Positive,
    NotNegative,
    NonZero,
    SineNotZero,
    CosineNotZero,
    WithinOne,
    AtLeastOne,
    StrictlyWithinOne,
};

bool admits(Domain domain, const calc::ValueFlags& flags);

/// How the angle unit shows in a tooltip: " Degrees", or " in Degrees".
enum class AngleWords { None, Unit, InUnit };

/// What a key does besides handing an operation to the calculator.
enum class KeyRole { Operation, LogBase, MatrixLauncher, StopScript };

/// Where a tooltip comes from.
enum class TipKind { Phrase, Round, RandomWhole, IsPrime, Prime, Matrix, Constants, Silent };

/// One key above the pages. `rightKey` names the key whose click the right-click runs; with
/// `rightNeedsEnabled` only while that key is enabled.
struct TopKey {
    const char* name;
    const char* caption;
    const char* operation = nullptr;
    const char* rightOperation = nullptr;
    const char* rightKey = nullptr;
    bool rightNeedsEnabled = false;
    Domain domain = Domain::Any;
    TipKind tip = TipKind::Phrase;
    const char* phrase = nullptr;
    const char* inversePhrase = nullptr;
    AngleWords angle = AngleWords::None;
    /// The right-click line shows while this key is enabled; without it, whenever there is one.
    const char* inverseWhileEnabled = nullptr;
    /// The tooltip is made again only when the pointer comes onto the key.
    bool tipOnEntry = false;
    KeyRole role = KeyRole::Operation;
    /// For a matrix launcher: the window's module, published name and the words of its tooltip.
    const char* module = nullptr;
    const char* published = nullptr;
    const char* windowWords = nullptr;
};

/// The keys in the window's order.
std::span<const TopKey> topKeys();

/// The key of that name, in any case; null for none.
const TopKey* findTopKey(const QString& name);

} // namespace nb::math
