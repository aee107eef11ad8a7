#pragma once

#include "dialogs/dialog.h"

#include <optional>
#include <vector>

namespace nb::dialogs {

/// Everything in which the warnings, messages, small boxes and questions differ.
struct MessagePlan {
    /// The family decides the caption, the picture, the keys and the result.
    enum class Family {
        Warning,  ///< "Ok" gives true.
        Message,  ///< "Ok" gives true; it also closes when it loses the focus.
        ErrorBox, ///< Gives no result.
        BriefBox, ///< Gives no result; only one is open at a time.
        Question, ///< "Yes" gives true and "No" false.
        TitledQuestion,
    };

    Family family;
    /// In place of the family's caption.
    std::optional<QString> caption = {};
    QString text = {};
    Position position = {};
    bool onTop = true;
    Frame frame = Frame::TitleOnly;
    /// In place of the family's picture.
    QString picture = {};
    /// The picture stands on both sides of the message, not only before it.
    bool marksBothSides = false;
    QString okCaption = "Ok";
    /// "Ok" stands in the middle of the box, and so may the message.
    bool centresKey = false;
    bool centresText = false;

    /// When it closes by itself, if it does.
    std::optional<double> seconds = {};
    /// A countdown on show closes without a result; a hidden one presses "Ok".
    bool showsCountdown = false;
    /// The number of the sound that the companion's window is asked to play.
    std::optional<double> sound = {};

    int narrowest = 340;
    int widest = 560;
    int lowest = 0;
    std::optional<double> fontSize = {};
};

/// What a positional argument of a dialog module means.
enum class Parameter {
    Text,
    Caption,
    Centred,
    LeaveOpen,
    Seconds,
    OneDigitOfSeconds,
    Sound,
    NoSound,
    Smaller,
    Left,
    Top,
    PixelsUp,
    FontSize,
    Ignored,
};

/// One dialog module: its plan before any argument, and the arguments that it takes.
struct MessageModule {
    QString module;
    std::vector<Parameter> parameters;
    MessagePlan plan;

    /// An argument of the wrong kind leaves the plan's default.
    MessagePlan planFor(Arguments arguments) const;
};

std::vector<MessageModule> messageModules();

} // namespace nb::dialogs
