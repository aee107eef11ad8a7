#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace nb {

/// The character with a Windows-1252 code: 151 gives the em dash.
QChar windows1252Character(unsigned char code);

/// The Windows-1252 code of a character; that of "?" when the code page lacks it.
unsigned char windows1252Code(QChar character);

/// The text as Windows-1252 bytes, with "?" for what the code page lacks.
QByteArray toWindows1252(QStringView text);

/// The text that Windows-1252 bytes stand for.
QString fromWindows1252(QByteArrayView bytes);

/// The text of a file from elsewhere: UTF-8 when the bytes are valid as such, else Windows-1252.
QString fromUtf8OrWindows1252(QByteArrayView bytes);

} // namespace nb
