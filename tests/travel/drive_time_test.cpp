#include "travel/drive/drive_time.h"

#include <gtest/gtest.h>

namespace nb::travel {
namespace {

QString rowText(const std::optional<DriveRow>& row) {
    if (!row)
        return "none";
    return QString("%1|%2|%3|%4").arg(row->speed).arg(row->tripTime, row->perDay, row->lastDay);
}

TEST(DriveTime, ThreeSpeedsOverAThousandMiles) {
    const DriveTable table = driveTable(1000, 65, 8, false);
    EXPECT_EQ(rowText(table.rows[0]), "65| 1 Days | 7 Hrs | 23 Min|520|480  ");
    EXPECT_EQ(rowText(table.rows[1]), "70| 1 Days | 6 Hrs | 17 Min (-66 min)|560|440  ");
    EXPECT_EQ(rowText(table.rows[2]), "60| 2 Days | 0 Hrs | 40 Min (+77 min)|480|40  ");
    EXPECT_FALSE(table.isDayTrip);
}

TEST(DriveTime, DayTripsWholeDaysAndHalfHours) {
    const DriveTable short_ = driveTable(300, 65, 8, false);
    EXPECT_TRUE(short_.isDayTrip);
    EXPECT_EQ(rowText(short_.rows[0]), "65| 4 Hrs | 36 Min||300  ");
    EXPECT_EQ(rowText(driveTable(1040, 65, 8, false).rows[0]), "65| 2 Days | 0 Hrs | 0 Min|520|520  ");
    EXPECT_EQ(rowText(driveTable(1000, 65, 7.5, false).rows[0]).section('|', 4), "488|25  ");
    // An inexact quotient keeps its last minute.
    EXPECT_EQ(tripTimeText(130, 60, 8), " 2 Hrs | 10 Min");
}

TEST(DriveTime, KilometresStepByTenAndASlowerRowBelowZeroStaysEmpty) {
    const DriveTable table = driveTable(500, 100, 8, true);
    EXPECT_EQ(table.rows[1]->speed, 110);
    EXPECT_EQ(table.rows[2]->speed, 90);
    EXPECT_EQ(rowText(driveTable(500, 10, 8, true).rows[2]), "none");
    EXPECT_EQ(rowText(driveTable(500, 5, 8, false).rows[2]), "none");
    EXPECT_EQ(rowText(driveTable(0, 65, 8, false).rows[0]), "none");
}

TEST(DriveTime, ASpeedIsConvertedOnlyWhenItsUnitDiffers) {
    const struct {
        DriveSpeed stored;
        bool inKilometres;
        double shown;
    } cases[] = {
        {{65, false}, true, 100}, {{90, true}, true, 90},   {{90, false}, false, 90},
        {{90, false}, true, 140}, {{100, true}, false, 60}, {{140, true}, false, 80},
        {{50, false}, true, 90},  {{120, true}, false, 75},
    };
    for (const auto& [stored, inKilometres, shown] : cases)
        EXPECT_EQ(speedInUnit(stored, inKilometres), shown) << stored.speed << " " << inKilometres;
}

} // namespace
} // namespace nb::travel
