#pragma once

#include <QString>
#include <QStringView>

namespace nb {

/// How a box or a column shows numbers, and what may be typed into it. In a picture such as
/// "$999,999.99", "9" and "#" stand for digits, "," asks for thousands separators and "$" for a
/// currency sign; "^" or "@^" asks for scientific form.
struct NumberPicture {
    int wholeDigits = 15;
    int decimals = 0;
    bool grouped = false;
    bool currency = false;
    bool scientific = false;

    /// Reads a picture. Other characters than those above are ignored.
    static NumberPicture parse(QStringView picture);

    /// The picture as text, the way back from `parse`.
    QString toString() const;

    /// The rounded number without padding. One with too many whole digits is written in full.
    QString format(double value) const;
    /// `format`, right-aligned in the width of the picture.
    QString formatPadded(double value) const;

    /// The value that a box with this picture keeps of a typed number.
    double round(double value) const;
    /// The largest number that fits.
    double largest() const;
    /// True when a text, finished or not, may stand in a box with this picture. A minus sign takes
    /// the place of a digit.
    bool accepts(QStringView typed) const;

    bool operator==(const NumberPicture&) const = default;
};

/// The number as a picture shows it, without padding. An empty picture gives the shortest form.
QString pictureText(double value, QStringView picture);

} // namespace nb
