#pragma once

#include <QString>

namespace nb {

/// The tooltip of a key with two actions: "Click for …", " - Or -", "Right-click for …".
QString twoPartTip(const QString& click, const QString& rightClick);

/// The text with every kind of line end made "\n", the only one that widgets show as such.
QString withPlainLineEnds(QString text);

/// A caption as buttons and tabs must be given it, so that "&" is not taken for an access key.
QString literalCaption(const QString& caption);

} // namespace nb
