/*
 * Rewords decimal-looking times, in which the digits after the point are minutes, into hours and
 * minutes for the tape.
 */
#include "calc/tape/time_wording.h"

#include "platform/core/text.h"

#include <QRegularExpression>

namespace nb::calc {
namespace {

constexpr int minuteDigits = 2;

// Minutes are padded on the right, so "1.3" means 30 minutes and gives "1 hr 30 min". "2" gives "2
// hr 00 min", and ".05" gives "0 hr 05 min".
QString worded(const QString& time) {
    const QString hours = time.section('.', 0, 0);
    const QString minutes = padRight(time.section('.', 1), minuteDigits, u'0');
    return QString("%1 hr %2 min").arg(hours.isEmpty() ? "0" : hours, minutes);
}

QString withLastTimeWorded(const QString& line) {
    static const QRegularExpression lastTime(R"(\d*\.\d\d?$)");
    const QRegularExpressionMatch match = lastTime.match(line);
    return match.hasMatch() ? line.left(match.capturedStart()) + worded(match.captured()) : line;
}

} // namespace

QString inHoursAndMinutes(const QString& text) {
    if (text.contains("Mem"))
        return withLastTimeWorded(text);
    const bool startsWithTime = !text.isEmpty() && (text.front().isDigit() || text.front() == '.');
    const bool isHeading = text.contains("Mode") || text.contains("___");
    return startsWithTime && !isHeading ? worded(text) : text;
}

} // namespace nb::calc
