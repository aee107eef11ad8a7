/*
 * Builds map route addresses by encoding the place texts and filling them into fixed patterns.
 */
#include "lib/text/web_addresses.h"

#include <QUrl>

namespace nb::lib {

QString urlEncoded(const QString& text) {
    // Blanks escape the encoding so that they can become "+" afterwards; a plus sign in the text
    // itself turns into "%2B" and stays distinct.
    const QByteArray kept = " ,";
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kept)).replace(' ', '+');
}

QString routePlace(const QString& place) {
    QString trimmed = place.trimmed();
    if (trimmed.contains(','))
        trimmed.remove(' ');
    return urlEncoded(trimmed);
}

QString routeInMiles(const QString& host, const QString& from, const QString& to) {
    // All values go in at once, because a later call would take the "%2" of an encoded "%2B" for a
    // marker.
    return QString("%1/maps/dir/%2/%3/?hl=en&gl=us&ptm&entry=ttu&dirflg=d")
        .arg(host, routePlace(from), routePlace(to));
}

QString drivingRoute(const QString& host, const QString& from, const QString& to, bool withDirections) {
    QString address = QString("%1/maps/dir/?api=1&origin=%2&destination=%3&travelmode=driving&units=imperial")
                          .arg(host, urlEncoded(from), urlEncoded(to));
    if (withDirections)
        address += "&dirflg=d";
    return address;
}

} // namespace nb::lib
