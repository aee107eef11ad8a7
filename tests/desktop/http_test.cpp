/*
 * Checks the web client against a real server on the local machine, so that the exact bytes of
 * requests and replies can be set and seen. A fixture gives each test its own clock, client and
 * server; most tests set the server's answer and then make their request. An HTTP error status
 * comes back as a reply, whereas silence, a broken reply, too much data or a refused address
 * raises an Error.
 */
#include "local_server.h"
#include "platform/core/error.h"
#include "platform/desktop/http.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

using namespace std::chrono_literals;

struct HttpGet : testing::Test {
    // Joins message and detail, so that comparing the whole text also shows that the key has
    // slipped into neither.
    std::string failureOf(const HttpRequest& request) {
        try {
            http.get(request);
        } catch (const Error& error) {
            return (error.message() + error.detail()).toStdString();
        }
        return "no failure";
    }

    // Declared before http, which is built from it; members are initialised in this order.
    Clock clock;
    Http http{clock};
    test::LocalServer server;
};

TEST_F(HttpGet, SendsTheExactQueryAndGivesTheReplyWhateverItsStatus) {
    server.answerWith("refused", 403);
    // The "+" and "%2F" must arrive as written: decoding and encoding them again could change the
    // query's meaning.
    const HttpReply reply = http.get({.address = server.address() + "/a?q=b+c%2Fd", .userAgent = "Probe/1"});
    EXPECT_EQ(server.targets, QStringList{"/a?q=b+c%2Fd"});
    EXPECT_TRUE(server.lastHeaders.contains("User-Agent: Probe/1"));
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.body, "refused");
}

TEST_F(HttpGet, TellsTheServerNothingButTheHostAndTheAgentItIsGiven) {
    server.answerWith("ok");
    http.get({.address = server.address() + "/query?x=1"});
    const QStringList lines = server.lastHeaders.split("\r\n", Qt::SkipEmptyParts);
    const QString host = server.address().mid(QString("http://").size());
    EXPECT_EQ(lines, (QStringList{"GET /query?x=1 HTTP/1.1", "Host: " + host}));

    http.get({.address = server.address() + "/", .userAgent = "Probe/1"});
    EXPECT_EQ(server.lastHeaders.split("\r\n", Qt::SkipEmptyParts),
              (QStringList{"GET / HTTP/1.1", "Host: " + host, "User-Agent: Probe/1"}));
}

TEST_F(HttpGet, ReadsBodiesInChunksOrToTheCloseAndFollowsRedirectsAtHome) {
    // The first reply is made of chunks of 4 and 6 bytes, the final blank included; the chunk
    // extension and the trailer are dropped. The second has no length and ends with the
    // connection. The third skips the interim 100 reply and takes 3 of the 6 bytes sent.
    const std::pair<QByteArray, QByteArray> replies[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\nWiki\r\n6\r\npedia \r\n0\r\nT: "
         "1\r\n\r\n",
         "Wikipedia "},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nto the end", "to the end"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\ncontent-length: 3\r\n\r\nabcdef", "abc"},
    };
    for (const auto& [raw, body] : replies) {
        server.answer = [raw](const QString&) { return test::LocalServer::Answer{.raw = raw}; };
        EXPECT_EQ(http.get({.address = server.address() + "/"}).body, body) << raw.toStdString();
    }

    server.answer = [](const QString& target) {
        if (target == "/old")
            return test::LocalServer::Answer{
                .raw = "HTTP/1.1 302 Found\r\nLocation: /new\r\nContent-Length: 0\r\n\r\n"};
        if (target == "/away")
            return test::LocalServer::Answer{
                .raw =
                    "HTTP/1.1 302 Found\r\nLocation: http://elsewhere.invalid/\r\nContent-Length: 0\r\n\r\n"};
        return test::LocalServer::Answer{.body = target.toLatin1()};
    };
    EXPECT_EQ(http.get({.address = server.address() + "/old"}).body, "/new");
    EXPECT_EQ(http.get({.address = server.address() + "/away"}).status, 302) << "no redirect to another host";

    // Ten bytes are promised and five come, so the early close is a failure and not a short body.
    server.answer = [](const QString&) {
        return test::LocalServer::Answer{.raw = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort"};
    };
    EXPECT_EQ(failureOf({.address = server.address() + "/"}), "127.0.0.1 gave no complete reply.");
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
    // Silence gives an empty optional here, where get throws.
    EXPECT_FALSE(http.getInTime({.address = server.address() + "/", .timeout = 30ms}));
    server.answerWith("late enough");
    EXPECT_EQ(http.getInTime({.address = server.address() + "/"})->body, "late enough");
}

TEST_F(HttpGet, RefusesPlainHttpToOtherMachines) {
    // The local server is reached by plain http as well, so the refusal depends on the host.
    EXPECT_TRUE(
        failureOf({.address = "http://example.invalid/"}).starts_with("A web service needs an https"));
}

} // namespace
} // namespace nb
