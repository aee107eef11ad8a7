#pragma once

#include <QString>
#include <QStringView>

namespace nb {

/// The text without leading and trailing blanks. Unlike `QString::trimmed` it keeps line ends.
QString trimBlanks(QStringView text);

/// The text without its leading blanks.
QString trimLeft(QStringView text);

/// The text without its trailing blanks.
QString trimRight(QStringView text);

/// Exactly `width` characters: the text filled up on the left, or its beginning if it is longer.
QString padLeft(QStringView text, int width, QChar fill = u' ');

/// Exactly `width` characters: the text filled up on the right, or its beginning if it is longer.
QString padRight(QStringView text, int width, QChar fill = u' ');

/// Exactly `width` characters with the text in the middle; an odd one goes to the right.
QString padCentre(QStringView text, int width, QChar fill = u' ');

/// Each word with a capital first letter and the rest in lower case.
QString properCase(QStringView text);

} // namespace nb
