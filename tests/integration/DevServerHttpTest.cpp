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

    const auto list = http.Get("/assets/assets.json.pkg");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_FALSE(list->body.empty());
    EXPECT_EQ(http.Get("/assets/..%2Fsecret")->status, 404);
}

}  // namespace
