/*
 * Proposes three-letter identifiers for a place name by choosing letters from its spelling. Names
 * longer than three characters are capitalised, stripped of blanks and split into vowels and other
 * letters; the position of the first vowel then picks the pattern for the candidates. Results that
 * are still too short are filled up at the end.
 */
#include "lib/text/identifiers.h"

#include "platform/core/text.h"

namespace nb::lib {
namespace {

constexpr int idLength = 3;
constexpr int blanksRemoved = 5;
constexpr QChar filler = u'X';

/// A name in capitals, split into its vowels and everything else.
struct Phrase {
    QString all;
    QString vowels;
    QString consonants;
};

Phrase split(const QString& name) {
    Phrase phrase;
    int blanks = 0;
    for (const QChar letter : name.toUpper()) {
        // The count rises only on a blank, so the first five are dropped and a sixth stays,
        // counted among the consonants.
        if (letter == u' ' && ++blanks <= blanksRemoved)
            continue;
        phrase.all += letter;
        (QStringView(u"AEIOU").contains(letter) ? phrase.vowels : phrase.consonants) += letter;
    }
    return phrase;
}

/// The candidates of a phrase such as "DENVER", whose second letter is its first vowel.
QStringList vowelSecond(const Phrase& phrase) {
    const auto& [all, vowels, consonants] = phrase;
    const QString start = all.left(idLength);
    const QString first = consonants.left(1);
    const QString firstTwo = consonants.left(2);
    // "PARIS" has the consonants PRS and gives PAR, PRS and PAS; with only two consonants, the
    // last vowel completes the second candidate.
    if (consonants.size() <= 3)
        return {start, (consonants + vowels.back()).left(idLength), all.left(2) + all.back()};
    if (consonants.size() <= 5)
        return {start, first + consonants.right(2), firstTwo + consonants.back()};
    return {start, first + consonants[2] + all.back(), firstTwo + all.back()};
}

QStringList candidates(const Phrase& phrase) {
    const auto& [all, vowels, consonants] = phrase;
    // The later patterns need a vowel and two consonants to take letters from.
    if (vowels.isEmpty() || consonants.size() < 2)
        return {all.left(idLength), all.left(2) + all.right(1), all.left(1) + all.right(2)};

    const qsizetype firstVowel = all.indexOf(vowels.front());
    // "AUSTIN" gives AUS, AUN and AIN.
    if (firstVowel == 0)
        return {all.left(idLength), all.left(2) + consonants.back(), all.left(1) + all.right(2)};
    if (firstVowel == 1)
        return vowelSecond(phrase);
    // Here at least two consonants precede the first vowel: "CHICAGO" gives CHI, CIG and CHG.
    const QString firstTwo = consonants.left(2);
    return {firstTwo + vowels.front(), consonants.left(1) + vowels.front() + consonants.back(),
            firstTwo + consonants.back()};
}

} // namespace

QStringList threeLetterIds(const QString& name) {
    if (name.size() <= idLength)
        return {padCentre(name, idLength, filler)};
    QStringList ids = candidates(split(name));
    // Dropping blanks can leave fewer than three letters even in a longer name.
    for (QString& id : ids)
        id = padRight(id, idLength, filler);
    return ids;
}

} // namespace nb::lib
