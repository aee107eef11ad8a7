#include "local_server.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "support/test_program.h"
#include "travel/data/distance_tables.h"
#include "travel/web/geocoding.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace nb::travel {
namespace {

TEST(Geocoding, ReadsTheFirstPlaceOfAReplyOfAnyLayout) {
    const std::optional<lib::Place> found = parseCoordinates(
        R"([{"place_id": 1, "lat": "40.7127281", "lon": "-74.0060152", "name": "New York"}])");
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->latitude, 40.7127281);
    EXPECT_DOUBLE_EQ(found->longitude, -74.0060152);
    const std::optional<lib::Place> spread =
        parseCoordinates("[\n  {\n    \"lat\": \"51.5\",\n    \"lon\": \"-0.1\"\n  }\n]\n");
    ASSERT_TRUE(spread);
    EXPECT_DOUBLE_EQ(spread->latitude, 51.5);
    for (const QByteArray& reply :
         {QByteArray("[]"), QByteArray("<html>"), QByteArray(R"([{"lat": "north"}])")})
        EXPECT_FALSE(parseCoordinates(reply)) << reply.data();
}

class GeocodingService : public testing::Test {
protected:
    GeocodingService() {
        const QString path = app_.context().desktop.folders.servicesFile();
        createFolder(QFileInfo(path).path());
        writeFile(path, QString("[geocoding]\nhost = %1\n").arg(server_.address()).toUtf8());
    }
    std::optional<lib::Place> locate(Milliseconds timeout = {}) {
        return locatePlace(app_.context(), "A&B Street, Springfield", timeout);
    }

    test::TestProgram app_;
    test::LocalServer server_;
};

TEST_F(GeocodingService, SendsTheEncodedPlaceWithTheProgramsName) {
    server_.answerWith(R"([{"lat": "39.7817", "lon": "-89.6501"}])");
    const std::optional<lib::Place> found = locate();
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->longitude, -89.6501);
    EXPECT_EQ(server_.targets, QStringList{"/search?q=A%26B+Street,+Springfield&format=json&limit=1"});
    EXPECT_TRUE(server_.lastHeaders.contains("User-Agent: Numbrava/")) << server_.lastHeaders.toStdString();
    EXPECT_TRUE(app_.dialogs.isEmpty());
    EXPECT_TRUE(app_.context().store[lastReply].first()[lastReply.json].contains("39.7817"));
}

TEST_F(GeocodingService, ARefusalOrSilenceSaysThatNoServerAnswered) {
    server_.answerWith("busy", 503);
    EXPECT_FALSE(locate());
    server_.staySilent();
    EXPECT_FALSE(locate(Milliseconds{200}));
    EXPECT_EQ(app_.dialogs, QStringList(2, "No Internet|No Server Connection... unable to get coordinates"));
}

TEST_F(GeocodingService, RubbishAsksForManualCoordinatesAndAnEmptyReplyGivesZero) {
    server_.answerWith("[]");
    std::optional<lib::Place> found = locate();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->latitude, 0);
    EXPECT_EQ(app_.dialogs, QStringList{"No Data Returned|No Coordinates Returned, Enter Manually."});
    app_.dialogs.clear();
    server_.answerWith(" \r\n");
    found = locate();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->longitude, 0);
    EXPECT_TRUE(app_.dialogs.isEmpty());
}

TEST_F(GeocodingService, ScriptsReachTheClientAndTheReadingOfItsReplyByName) {
    server_.answerWith(R"([{"lat": "39.7817", "lon": "-89.6501"}])");
    app_.run(R"(o = getlocationcoordinates("Springfield"))");
    EXPECT_DOUBLE_EQ(app_.evaluate("o.Latitude").number(), 39.7817);
    EXPECT_DOUBLE_EQ(app_.evaluate("GetLatLong('Springfield').Longitude").number(), -89.6501);
    EXPECT_EQ(app_.evaluate("Parselljson()").text(), "39.7817:-89.6501");
    EXPECT_EQ(app_.evaluate("ParseDistanceFromJson()").number(), -1) << "a geocoding reply holds no distance";
    server_.answerWith("busy", 503);
    EXPECT_EQ(app_.evaluate("VARTYPE(GetLatLong('Springfield'))").text(), "X");
}

} // namespace
} // namespace nb::travel
