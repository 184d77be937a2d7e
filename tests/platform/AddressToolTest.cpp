/*
 * Runs the location lookup by IP against a loopback HTTP server and checks what its callback
 * receives. SetUp points AddressTool at that server, start() launches the lookup as a routine on
 * the fixture's host, and lookup() pumps transfers and frames until the routine ends. A test
 * shapes the outcome through the server's body and gate and reads it from the answers list. The
 * settings are static, so TearDown blanks them. The encoding and signing test needs neither server
 * nor engine.
 */
#include "PlatformFixture.h"

#include "engine/WebRequest.h"
#include "platform/AKSNCaculater.h"
#include "platform/AddressTool.h"
#include "platform/Digest.h"

#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"

using game::AddressTool;
using game::AKSNCaculater;

namespace {

// Both keys feed the signature the tests expect, so changing either one means computing that
// digest anew.
constexpr const char* kAccessKey = "A1h1C5w7N9w3Z5k7U0i4M5u2";
constexpr const char* kSigningKey = "s3cr3tS1gn1ngK3yF0rT3st5Only0000";

// The map service on loopback: answers "/location/ip" with the configured body, once the gate is open.
class MapService : public LocalHttpServer {
public:
    MapService() {
        server.Get("/location/ip", [this](const httplib::Request& req, httplib::Response& res) {
            // Recorded before the gate, so the query is known even while the reply is held back.
            query = req.params;
            waitAtGate();
            res.set_content(body, "application/json");
        });
        // Started after the route is registered, so no request can arrive before its handler
        // exists.
        start();
    }
    // The handler reads this class's members: stop the server before they go.
    ~MapService() {
        // A handler still held at the gate could not return, and a stop that waits for it would
        // hang. The test that stops the routine leaves the gate closed and relies on this.
        openGate();
        stop();
    }
    std::string base() const { return url(""); }

    std::string body;
    httplib::Params query;
};

struct Answer {
    float lon, lat;
    bool ok;
};

class AddressToolTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        AddressTool::configure({service.base(), kAccessKey, kSigningKey});
    }
    void TearDown() override {
        AddressTool::configure({});
        PlatformTest::TearDown();
    }
    engine::RoutineHandle start() {
        return host->StartCoroutine(AddressTool::GetAddressFromIP([this](float lon, float lat, bool ok) {
            answers.push_back({lon, lat, ok});
        }));
    }
    // Runs the lookup frame by frame until it ends.
    std::vector<Answer> lookup() {
        // Tests call this several times, so the count must cover the latest lookup alone.
        answers.clear();
        const auto routine = start();
        // Each pass also moves the manual clock on by 0.02 seconds, so about 750 passes use up the
        // fifteen seconds after which a lookup gives up.
        EXPECT_TRUE(pumpUntil([&] { return routine.isDone(); }, loopbackDeadline(),
                              [&] {
                                  engine::WebRequests::main().poll(5);
                                  frame();
                              }));
        return answers;
    }

    MapService service;
    std::vector<Answer> answers;
};

TEST(AKSNCaculaterTest, EncodesAndSigns) {
    EXPECT_EQ(AKSNCaculater::UrlEncode("/location/ip?a=b&c"), "%2Flocation%2Fip%3Fa%3Db%26c");
    // Encoding works on UTF-8 bytes: é is C3 A9 and gives two escapes. A space becomes %20, not a
    // plus sign.
    EXPECT_EQ(AKSNCaculater::UrlEncode("Az09-_.~ é"), "Az09-_.~%20%C3%A9");
    EXPECT_EQ(AKSNCaculater::HttpBuildQuery({{"ak", "A1"}, {"coor", "bd09ll"}}), "ak=A1&coor=bd09ll");
    EXPECT_EQ(AKSNCaculater::HttpBuildQuery({}), "");
    // The digest of empty input checks the hash alone, so a wrong signature below can be told from
    // a wrong hash.
    EXPECT_EQ(game::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The success test expects this same digest in the request's sn parameter, which ties the
    // function to what is really sent.
    EXPECT_EQ(AKSNCaculater::CaculateAKSN("unused", kSigningKey, "/location/ip",
                                          {{"ak", kAccessKey}, {"coor", "bd09ll"}}),
              "3e5009f3801077562ee99b51f987a3af");
}

TEST_F(AddressToolTest, SuccessReadsThePointFromASignedRequest) {
    // One coordinate is text and the other a number, since both forms are accepted. Both values
    // are exact in a float, so the logged text is exact too.
    service.body = R"({"status":0,"content":{"point":{"x":"116.25","y":39.5}}})";
    engine::LogCapture log;
    const auto answers = lookup();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FLOAT_EQ(answers[0].lon, 116.25f);
    EXPECT_FLOAT_EQ(answers[0].lat, 39.5f);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(service.query.find("ak")->second, kAccessKey);
    EXPECT_EQ(service.query.find("coor")->second, "bd09ll");
    EXPECT_EQ(service.query.find("sn")->second, "3e5009f3801077562ee99b51f987a3af");
    EXPECT_TRUE(log.contains("GetAddressFromIP::: lon = 116.25 lat = 39.5"));
    EXPECT_FALSE(log.contains(kSigningKey));
    EXPECT_EQ(engine::WebRequests::main().running(), 0u);
}

TEST_F(AddressToolTest, RepliesThatAreNotASuccessReportAFailure) {
    // A status other than zero discards a valid point. A status that is no decimal number, such as
    // "0x0", also fails, and so does an empty body; in these cases the callback still runs, with
    // zeros.
    for (const char* body :
         {R"({"status":1,"content":{"point":{"x":1,"y":2}}})",
          R"({"status":"abc","content":{"point":{"x":1,"y":2}}})", R"({"status":"0x0"})", ""}) {
        service.body = body;
        const auto answers = lookup();
        ASSERT_EQ(answers.size(), 1u) << body;
        EXPECT_EQ(answers[0].lon, 0) << body;
        EXPECT_EQ(answers[0].lat, 0) << body;
        EXPECT_FALSE(answers[0].ok) << body;
    }
    // Numeric texts count; a coordinate that is not a number reads as 0.
    service.body = R"({"status":"0","content":{"point":{"x":"east","y":"7"}}})";
    const auto answers = lookup();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].lon, 0);
    EXPECT_EQ(answers[0].lat, 7);
}

TEST_F(AddressToolTest, UnreadableRepliesEndWithoutACallback) {
    // Not JSON, no status, no content, and a point without y: the routine ends but the callback
    // never runs, which shows as an empty list rather than a failed answer.
    for (const char* body :
         {"<html>", R"({"content":{}})", R"({"status":0})", R"({"status":0,"content":{"point":{"x":1}}})"}) {
        service.body = body;
        EXPECT_TRUE(lookup().empty()) << body;
    }
}

TEST_F(AddressToolTest, NoReplyWithinFifteenSecondsIsAFailure) {
    service.closeGate();
    service.body = R"({"status":0,"content":{"point":{"x":1,"y":2}}})";
    const auto routine = start();
    engine::WebRequests::main().poll(5);
    // Exactly fifteen seconds is still within the limit; the next 0.1 goes past it.
    frame(15);
    EXPECT_FALSE(routine.isDone());
    frame(0.1);
    EXPECT_TRUE(routine.isDone());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].lon, 0);
    EXPECT_EQ(answers[0].lat, 0);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(engine::WebRequests::main().running(), 0u);
    // The late reply is never used.
    service.openGate();
    engine::WebRequests::main().poll(5);
    frame();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AddressToolTest, StoppingTheRoutineReleasesTheTransfer) {
    service.closeGate();
    const auto routine = start();
    // The transfer already runs before the first frame, so starting the routine carries it up to
    // its first wait.
    EXPECT_EQ(engine::WebRequests::main().running(), 1u);
    host->StopCoroutine(routine);
    frame();
    EXPECT_EQ(engine::WebRequests::main().running(), 0u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AddressToolTest, WithoutTheServiceSettingsTheLookupFails) {
    // The address stays valid and just the signing key is blank, so the empty query at the end
    // proves that no request was sent.
    AddressTool::configure({service.base(), kAccessKey, ""});
    const auto answers = lookup();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_TRUE(service.query.empty());
}

}  // namespace
