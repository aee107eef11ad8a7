#include "local_server.h"
#include "platform/core/error.h"
#include "platform/desktop/http.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

using namespace std::chrono_literals;

struct HttpGet : testing::Test {
    std::string failureOf(const HttpRequest& request) {
        try {
            http.get(request);
        } catch (const Error& error) {
            return (error.message() + error.detail()).toStdString();
        }
        return "no failure";
    }

    Clock clock;
    Http http{clock};
    test::LocalServer server;
};

TEST_F(HttpGet, SendsTheExactQueryAndGivesTheReplyWhateverItsStatus) {
    server.answerWith("refused", 403);
    const HttpReply reply = http.get({.address = server.address() + "/a?q=b+c%2Fd", .userAgent = "Probe/1"});
    EXPECT_EQ(server.targets, QStringList{"/a?q=b+c%2Fd"});
    EXPECT_TRUE(server.lastHeaders.contains("User-Agent: Probe/1"));
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.body, "refused");
}

TEST_F(HttpGet, GivesUpOnSilenceAndOnFloodsWithoutTellingTheKey) {
    const QString address = server.address() + "/?key=secret";
    server.staySilent();
    EXPECT_EQ(failureOf({.address = address, .timeout = 30ms}), "127.0.0.1 did not answer in time.");
    server.answerWith(QByteArray(5000, 'x'));
    EXPECT_EQ(failureOf({.address = address, .maxBytes = 100}), "127.0.0.1 sent a reply that is too large.");
}

TEST_F(HttpGet, CanGiveNothingForSilence) {
    server.staySilent();
    EXPECT_FALSE(http.getInTime({.address = server.address() + "/", .timeout = 30ms}));
    server.answerWith("late enough");
    EXPECT_EQ(http.getInTime({.address = server.address() + "/"})->body, "late enough");
}

TEST_F(HttpGet, RefusesPlainHttpToOtherMachines) {
    EXPECT_TRUE(
        failureOf({.address = "http://example.invalid/"}).starts_with("A web service needs an https"));
}

} // namespace
} // namespace nb
