/*
 * Converts between QString and Windows-1252 bytes, one character to one byte. Both directions
 * share one table for the codes 128 to 159; the other codes equal their Unicode values. Reading a
 * file of unknown encoding tries UTF-8 first and falls back to this code page.
 */
#include "platform/core/windows1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>

namespace nb {
namespace {

/// The code page is Latin-1 but for these characters, which have the codes from 128 on.
constexpr std::u16string_view ownCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr std::size_t firstOwnCode = 128;
// A character's place in the table plus 128 is its code, so one missing or surplus entry would
// shift those after it.
static_assert(ownCharacters.size() == 32);

bool isOwnCode(std::size_t code) {
    return code >= firstOwnCode && code < firstOwnCode + ownCharacters.size();
}

} // namespace

QChar windows1252Character(unsigned char code) {
    return isOwnCode(code) ? ownCharacters[code - firstOwnCode] : char16_t{code};
}

unsigned char windows1252Code(QChar character) {
    // Row 0 holds the characters below U+0100. Those from U+0080 to U+009F must be looked up,
    // because their codes belong to the table: "€" is at place 0 and gives 128, while U+0080
    // itself is not found and gives "?".
    if (character.row() == 0 && !isOwnCode(character.cell()))
        return character.cell();
    const std::size_t place = ownCharacters.find(character.unicode());
    return place == std::u16string_view::npos ? '?' : static_cast<unsigned char>(firstOwnCode + place);
}

QByteArray toWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        // The two halves of one character make one "?".
        if (!character.isLowSurrogate())
            bytes += static_cast<char>(windows1252Code(character));
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    // The cast to unsigned char matters where char is signed: byte 0x97 would otherwise be
    // negative instead of 151.
    std::ranges::transform(bytes, text.begin(),
                           [](char byte) { return windows1252Character(static_cast<unsigned char>(byte)); });
    return text;
}

QString fromUtf8OrWindows1252(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error, rather than a remainder kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens on conversion to QString, so this must come before hasError() is asked.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

} // namespace nb
