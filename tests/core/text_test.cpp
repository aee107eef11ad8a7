/*
 * Checks date texts, padding, capitalising and Windows-1252 conversion against literal results.
 * Each test stands alone and shares no state. Where two functions undo each other, one writes and
 * the other must read the same value back.
 */
#include "platform/core/date_text.h"
#include "platform/core/text.h"
#include "platform/core/windows1252.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

TEST(DateText, WritesAndReadsBack) {
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(dateTimeText(moment), "03/05/2024 02:07:09 PM");
    EXPECT_EQ(timeStampText(moment), "03/05/2024::14:07:09");
    EXPECT_EQ(twelveHourText(QTime(0, 5)), "12:05:00 AM");
    // Several spellings must give one moment: the two-digit year 24 becomes 2024, whereas 50 below
    // becomes 1950.
    for (const QString text : {"3/5/24 2:07:09 pm", "03/05/2024::14:07:09", "2024-03-05T14:07:09"})
        EXPECT_EQ(parseDateTime(text), moment) << text.toStdString();
    EXPECT_EQ(parseTime(u"12:30 AM"), QTime(0, 30));
    EXPECT_EQ(parseDate(u"1-2-50"), QDate(1950, 1, 2));
    for (const QString text : {"", "02/30/2024", "13/01/2024", "1/2", "1/2/2024 25:00"})
        EXPECT_FALSE(parseDateTime(text).isValid()) << text.toStdString();
}

TEST(DateText, WeeksStartOnSunday) {
    EXPECT_EQ(weekdayNumber(QDate(2024, 3, 3)), 1);
    EXPECT_EQ(weekdayName(QDate(2024, 3, 3)), "Sunday");
    EXPECT_EQ(weekdayName(7), "Saturday");
    EXPECT_EQ(monthName(12), "December");
    EXPECT_EQ(monthName(13), "");
}

TEST(Text, PadsTrimsAndCapitalises) {
    EXPECT_EQ(padLeft(u"7", 3, u'0'), "007");
    EXPECT_EQ(padLeft(u"abcd", 3), "abc");
    EXPECT_EQ(padRight(u"a", -1), "");
    // Of the three fillers the odd one goes to the right.
    EXPECT_EQ(padCentre(u"ab", 5, u'*'), "*ab**");
    EXPECT_EQ(trimBlanks(u"  a\r "), "a\r");
    EXPECT_EQ(properCase(u"nEW york-city"), "New York-city");
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
    EXPECT_EQ(toWindows1252(u"—ƒéπ"), "\x97\x83\xE9?");
    // A lone E9 byte is not valid UTF-8, so the text is read as Windows-1252; valid UTF-8 is kept
    // as it is.
    EXPECT_EQ(fromUtf8OrWindows1252("caf\xE9"), "café");
    EXPECT_EQ(fromUtf8OrWindows1252("café"), "café");
}

} // namespace
} // namespace nb
