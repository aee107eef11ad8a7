#pragma once

#include <QString>

namespace nb {

/// The tooltip of a key with two actions: "Click for …", " - Or -", "Right-click for …".
QString twoPartTip(const QString& click, const QString& rightClick);

/// The text with every kind of line end made "\n", the only one that widgets show as such.
QString withPlainLineEnds(QString text);

/// A tooltip as Qt must be given it to show it as written, wrapped where a line is long: Qt wraps
/// only rich text, and would take a text such as "<b>" for markup.
QString shownToolTip(const QString& tip);

/// The tooltip of something whose caption is cut short: the whole caption, then its own tip, if any.
QString tipWithWholeCaption(const QString& whole, const QString& tip);

/// A caption as buttons and tabs must be given it, so that "&" is not taken for an access key.
QString literalCaption(const QString& caption);

} // namespace nb
