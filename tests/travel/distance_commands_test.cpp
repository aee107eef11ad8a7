#include "local_server.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"
#include "travel/data/distance_tables.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace nb::travel {
namespace {

class AddWaypointCommand : public testing::Test {
protected:
    AddWaypointCommand() {
        const QString path = app_.context().desktop.folders.servicesFile();
        createFolder(QFileInfo(path).path());
        writeFile(path, QString("[geocoding]\nhost = %1\n").arg(server_.address()).toUtf8());
    }
    Value add(const QString& name, const QString& identifier) {
        return app_.context().routines.call("AddWaypoint", {name, identifier});
    }
    Table& locations() { return app_.context().store[waypoints]; }

    test::TestProgram app_;
    test::LocalServer server_;
};

TEST_F(AddWaypointCommand, StoresTheFoundPlaceUnderItsIdentifierAndClosesTheWindow) {
    server_.answerWith(R"([{"lat": "39.7817", "lon": "-89.6501"}])");
    EXPECT_EQ(add("springfield, il", "spi"), Value(true));
    EXPECT_EQ(server_.targets, QStringList{"/search?q=springfield,+il&format=json&limit=1"});
    ASSERT_EQ(locations().count(), 1);
    const Record stored = locations().first();
    EXPECT_EQ(stored[waypoints.name], "Springfield, IL");
    EXPECT_EQ(stored[waypoints.code], "SPI");
    EXPECT_DOUBLE_EQ(stored[waypoints.latitude], 39.7817);
    EXPECT_FALSE(app_.context().windows.isOpen("oAptDist"));
    EXPECT_TRUE(app_.dialogs.isEmpty());
}

TEST_F(AddWaypointCommand, APlaceThatIsNotFoundIsToldOnceAndNothingIsStored) {
    for (const QByteArray& reply :
         {QByteArray("[]"), QByteArray("<html>"), QByteArray(R"([{"lat": "0", "lon": "0"}])")}) {
        server_.answerWith(reply);
        EXPECT_EQ(add("Atlantis", "atl"), Value(false)) << reply.data();
    }
    EXPECT_TRUE(locations().isEmpty());
    EXPECT_EQ(app_.dialogs,
              QStringList(3, "No Coordinates Found in GM|Could not Locate Coordinates for \"Atlantis\""));
    EXPECT_FALSE(app_.context().windows.isOpen("oAptDist"));
}

} // namespace
} // namespace nb::travel
