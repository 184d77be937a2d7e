/*
 * Starts tank-devserver as its own process and asks its HTTP port for the version check and a
 * sample bundle. The ports are read from the started process, so each test checks the start before
 * it builds a client.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <boost/json.hpp>

#include "support/DevServerProcess.h"
#include "support/TempDir.h"

namespace {

TEST(DevServerHttpTest, TheServerProgramAnswersTheVersionCheckAndServesTheSampleBundles) {
    TempDir state;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_GT(server.http, 0) << server.output();

    httplib::Client http("127.0.0.1", server.http);
    const auto check = http.Get("/version/check.php?v=1");
    ASSERT_TRUE(check) << server.output();
    EXPECT_EQ(check->status, 200);
    const auto reply = boost::json::parse(check->body).as_object();
    EXPECT_EQ(reply.at("loginserver").as_string(), "127.0.0.1:" + std::to_string(server.login));
    EXPECT_EQ(reply.at("mode").as_int64(), 1) << "the simple controls by default";

    const auto list = http.Get("/assets/assets.json.pkg");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_FALSE(list->body.empty());
    // %2F is an encoded slash, so the path decodes to one that climbs out of the assets folder; it
    // has to be answered as not found.
    EXPECT_EQ(http.Get("/assets/..%2Fsecret")->status, 404);
}

// The version check names the normal controls when asked to; a scheme it does not know stops the start.
TEST(DevServerHttpTest, TheControlModeOptionNamesTheDefaultControls) {
    DevServerProcess normal(DEVSERVER_PATH, {"--control-mode", "0"});
    ASSERT_TRUE(normal.started()) << normal.output();
    httplib::Client http("127.0.0.1", normal.http);
    const auto check = http.Get("/version/check.php?v=1");
    ASSERT_TRUE(check) << normal.output();
    EXPECT_EQ(boost::json::parse(check->body).as_object().at("mode").as_int64(), 0);

    DevServerProcess unknown(DEVSERVER_PATH, {"--control-mode", "2"});
    // A mode outside the known ones ends the start with the usage text, so the output is checked
    // for the reason.
    EXPECT_FALSE(unknown.started());
    EXPECT_NE(unknown.output().find("usage: tank-devserver"), std::string::npos) << unknown.output();
}

}  // namespace
