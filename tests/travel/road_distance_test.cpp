#include "local_server.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "support/test_program.h"
#include "travel/data/distance_tables.h"
#include "travel/web/road_distance.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace nb::travel {
namespace {

constexpr auto key = "AIzaTestKey-0123456789_abcdefghijklmnop";

QByteArray replyWith(const QString& text) {
    return QString(R"({"rows": [{"elements": [{"distance": {"text": "%1", "value": 1}, "status": "OK"}]}],
                       "status": "OK"})")
        .arg(text)
        .toUtf8();
}

TEST(RoadDistance, ReadsMilesAndFeetFromTheFirstRoute) {
    const std::pair<QString, double> cases[] = {
        {"1,234 mi", 1234}, {"12.5 mi", 12.5}, {"528 ft", 0.1}, {"2,801 mi", 2801}};
    for (const auto& [text, miles] : cases) {
        const std::optional<double> read = parseRoadMiles(replyWith(text));
        ASSERT_TRUE(read) << text.toStdString();
        EXPECT_DOUBLE_EQ(*read, miles) << text.toStdString();
    }
    const QByteArray failures[] = {
        R"({"rows": [{"elements": [{"status": "ZERO_RESULTS"}]}], "status": "OK"})",
        R"({"error_message": "The provided API key is invalid.", "rows": [], "status": "REQUEST_DENIED"})",
        replyWith("12 km"),
        "<html>",
        "",
        R"({"rows": [{"elements": [{"distance": {"text": 12}}]}]})"};
    for (const QByteArray& reply : failures)
        EXPECT_FALSE(parseRoadMiles(reply)) << reply.data();
}

TEST(RoadDistance, EncodesEachValueWithBlanksAsPlus) {
    EXPECT_EQ(queryValue("A&B"), "A%26B");
    EXPECT_EQ(queryValue("Main St #5, Springfield"), "Main+St+%235,+Springfield");
    EXPECT_EQ(queryValue("33.9425,-118.4081"), "33.9425,-118.4081");
}

class RoadService : public testing::Test {
protected:
    RoadService() { writeServices(QString("[roads]\nhost = %1\nkey = %2\n").arg(server_.address(), key)); }

    void writeServices(const QString& content) {
        const QString path = app_.context().desktop.folders.servicesFile();
        createFolder(QFileInfo(path).path());
        writeFile(path, content.toUtf8());
    }
    std::optional<double> fetch(Milliseconds timeout = {}) {
        return fetchRoadMiles(app_.context().desktop, store(), "33.9425,-118.4081", "A&B Motel", timeout);
    }
    Store& store() { return app_.context().store; }
    QString keptReply() { return store()[lastReply].first()[lastReply.json]; }

    test::TestProgram app_;
    test::LocalServer server_;
};

TEST_F(RoadService, AsksForImperialUnitsAndKeepsTheReplyWithoutTheKey) {
    server_.answerWith(
        QString(R"({"echo": "%1", "rows": [{"elements": [{"distance": {"text": "2,801 mi"}}]}]})")
            .arg(key)
            .toUtf8());
    EXPECT_EQ(fetch(), 2801);
    EXPECT_EQ(server_.targets, QStringList{QString("/maps/api/distancematrix/json?origins=33.9425,-118.4081"
                                                   "&destinations=A%26B+Motel&units=imperial&key=") +
                                           key});
    EXPECT_FALSE(keptReply().contains(key));
    EXPECT_TRUE(keptReply().contains("2,801 mi"));
}

TEST_F(RoadService, ARefusalRubbishAnEmptyReplyOrSilenceGiveNoDistance) {
    const std::pair<QByteArray, int> replies[] = {
        {R"({"rows": [], "status": "REQUEST_DENIED"})", 200}, {"denied", 403}, {"<html>", 200}, {"", 200}};
    for (const auto& [body, status] : replies)
        EXPECT_FALSE(fetch()) << body.data();
    server_.staySilent();
    EXPECT_FALSE(fetch(Milliseconds{200}));
}

TEST_F(RoadService, WithoutAKeyNothingIsSent) {
    writeServices(QString("[roads]\nhost = %1\nkey = \n").arg(server_.address()));
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(server_.targets.isEmpty());
}

} // namespace
} // namespace nb::travel
