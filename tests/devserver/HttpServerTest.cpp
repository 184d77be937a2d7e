/*
 * Starts the HTTP server on a loopback port and checks what clients get from it: the version
 * reply, asset files, the friends listing, and answers under load without extra threads. The asset
 * address is taken from the version reply and handed to the game's own updater, so both ends are
 * tested against each other.
 */
#include <httplib.h>

#include <gtest/gtest.h>
#include <boost/json.hpp>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "HttpServer.h"
#include "engine/Debug.h"
#include "engine/WebRequest.h"
#include "resources/AssetUpdate.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

devserver::HttpServer::Options sampleOptions() {
    devserver::HttpServer::Options options;
    options.assets = SAMPLE_BUNDLE_DIR;
    options.loginServer = "127.0.0.1:7001";
    return options;
}

TEST(HttpServerTest, VersionCheckNamesTheAssetHostItServes) {
    auto options = sampleOptions();
    options.resVersion = "3";
    devserver::HttpServer server(options);
    // Port 0 lets the system pick a free port; start returns the one to connect to.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);

    auto check = client.Get("/version/check.php?bundleid=x&dt=android&env=dev&ver=1.0&lang=en");
    ASSERT_TRUE(check);
    // A malformed body makes parse throw, and a missing key makes at() throw, so either one fails
    // the test.
    const auto reply = boost::json::parse(check->body).as_object();
    EXPECT_EQ(reply.at("code").as_int64(), 0);
    EXPECT_EQ(reply.at("resversion").as_string(), "3");
    EXPECT_EQ(reply.at("loginserver").as_string(), "127.0.0.1:7001");
    const std::string assets(reply.at("assetsurl").as_string());
    EXPECT_EQ(assets, server.baseUrl() + "/assets/");
    // The settings' Support button leads to the game's social page; the service address is shown.
    EXPECT_EQ(reply.at("fbShareURL").as_string(), "https://community.example.com/tankbattle");
    EXPECT_EQ(reply.at("serviceEmail").as_string(), "support@example.com");

    EXPECT_EQ(client.Get("/assets/garage.pkg")->status, 200);
    // The second path hides its slash as %2F, which decodes to ../bundles.json, and the third
    // climbs with a plain slash. Both must look the same as a file that is absent.
    for (const char* bad : {"/assets/missing.pkg", "/assets/..%2Fbundles.json", "/assets/../CMakeCache.txt"})
        EXPECT_EQ(client.Get(bad)->status, 404) << bad;

    // The client's update runs against it.
    engine::Debug::setConsoleEnabled(false);
    TempDir folder;
    // Declared before the update, which keeps company with its address, so the poller is destroyed
    // after it.
    engine::WebRequests poller;
    game::AssetUpdate update(folder.path(), assets, {}, &poller);
    EXPECT_TRUE(pumpUntil([&] { return update.done(); }, loopbackDeadline(),
                          [&] {
                              // The update is given this poller, so the loop has to drive both:
                              // poll moves the transfers along, then step lets the update act on
                              // them.
                              poller.poll(5);
                              update.step();
                          }));
    // The wait only shows that the update ended, so how it ended is checked separately.
    EXPECT_EQ(update.state(), game::AssetUpdate::State::Ok);
}

TEST(HttpServerTest, TheNetworkListingIsAskedForTheNamedDeviceOnly) {
    auto options = sampleOptions();
    // Filled by the callback through a reference, so it is declared before the server and outlives
    // it.
    std::vector<std::string> asked;
    options.networkFriends = [&](const std::string& device) {
        asked.push_back(device);
        return std::string(R"({"result":true})");
    };
    devserver::HttpServer server(options);
    httplib::Client client("127.0.0.1", server.start(0));
    EXPECT_EQ(client.Get("/network/friends?device=d%201")->body, R"({"result":true})");
    // Without a device the server answers by itself: the list below still holds one entry, with
    // %20 decoded to a space.
    EXPECT_EQ(client.Get("/network/friends")->body, R"({"result":false})");
    EXPECT_EQ(asked, std::vector<std::string>{"d 1"});
}

// Linux lists one directory per thread here, so the number of entries is the thread count.
std::size_t threadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Many clients at once, each asking to keep its connection, are all answered, again and again; the
// server's threads stay the few it started with.
TEST(HttpServerTest, ManyClientsAtOnceAreServedByTheSameFewThreads) {
    devserver::HttpServer::Options options;
    options.assets = SAMPLE_BUNDLE_DIR;
    devserver::HttpServer server(options);
    const int port = server.start(0);
    ASSERT_TRUE(httplib::Client("127.0.0.1", port).Get("/assets/garage.pkg"));  // its threads are up
    // Counted before the client threads start and again after they are joined, so the test's own
    // threads do not disturb the comparison.
    const std::size_t threads = threadsOfThisProcess();
    constexpr int kClients = 48;
    // Each client thread increments only its own element, so no lock is needed; the joins come
    // before the counts are read.
    std::vector<int> answered(kClients, 0);
    {
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                for (int n = 0; n < 4; ++n)
                    if (const auto reply = client.Get("/assets/garage.pkg"); reply && reply->status == 200)
                        ++answered[i];
            });
        for (std::thread& client : clients) client.join();
    }
    // Comparing per client, 4 replies for each of 48, shows which one went short, where a total of
    // 192 would not.
    EXPECT_EQ(answered, std::vector<int>(kClients, 4));
    EXPECT_EQ(threadsOfThisProcess(), threads);
}

}  // namespace
