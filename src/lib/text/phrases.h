#pragma once

#include <QString>

#include <optional>

namespace nb::lib {

/// The trimmed text between double quotes.
QString quoted(const QString& text);

/// `quoted`, with a blank after it where the sentence runs on: "Set \"Rate\" to 5".
QString quotedRunOn(const QString& text);

/// The text without its first and last character when each is a double quote or an apostrophe.
QString unquoted(const QString& text);

/// Two tips with " -- Or --" between them. Tooltip lines end in a carriage return alone.
QString eitherTip(const QString& first, const QString& second);

/// "Click to …", " - Or -", "Right-click to …".
QString clickToTip(const QString& click, const QString& rightClick);

/// "Click for …", " - Or -", "Right-click for …".
QString clickForTip(const QString& click, const QString& rightClick);

/// "Q1" or "Q1 2024".
QString quarterLabel(int quarter, std::optional<int> year = {});

/// "Quarter 1" or "Quarter 1 2024".
QString longQuarterLabel(int quarter, std::optional<int> year = {});

/// Turns "2024-03-05T14:07:09" into "03/05/2024::14:07:09".
QString isoToTimeStamp(const QString& iso);

/// A value's text with an affix behind or in front of it; for a memory cell, "Mem affix: value".
QString withAffix(const QString& value, const QString& affix, bool inFront, bool isMemoryCell);

} // namespace nb::lib
