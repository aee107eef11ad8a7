#pragma once

#include "platform/core/whole_numbers.h"

class QFontMetrics;

namespace nb {

/// `fittedText` in a font, for the controls and cells of the kit. `flags` are those of the
/// drawing, such as Qt::TextShowMnemonic; a text that is not a number is elided as Qt elides it.
QString fittedText(const QFontMetrics& metrics, const QString& text, int room, int flags = 0);

/// The width of the widest number of a form such as "999,999,999.99" in a font whose digits may
/// differ in width: every digit counts as the widest of them.
int widestFiguresWidth(const QFontMetrics& metrics, const QString& form);

} // namespace nb
