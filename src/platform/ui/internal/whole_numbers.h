#pragma once

#include "platform/core/whole_numbers.h"

class QFontMetrics;
class QWidget;

namespace nb {

/// `fittedText` in a font, for the controls and cells of the kit. `flags` are those of the
/// drawing, such as Qt::TextShowMnemonic; a text that is not a number is elided as Qt elides it.
QString fittedText(const QFontMetrics& metrics, const QString& text, int room, int flags = 0);

/// The same in a widget's font, from texts measured once for each font (`theme/shaped_text`).
QString fittedText(const QWidget& widget, const QString& text, int room);

/// The width of the widest number of a form such as "999,999,999.99" in a font whose digits may
/// differ in width: every digit counts as the widest of them.
int widestFiguresWidth(const QFontMetrics& metrics, const QString& form);
/// The same in a widget's font, from texts measured once for each font.
int widestFiguresWidth(const QWidget& widget, const QString& form);

} // namespace nb
