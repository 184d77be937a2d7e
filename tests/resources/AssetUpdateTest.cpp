/*
 * Runs game::AssetUpdate against a loopback server that hands out the sample bundles, then
 * compares a temporary folder with the served bytes. The fixture's update() builds a fresh updater
 * over the same folder, so two calls in one test stand for two program starts that share nothing
 * but the stored files. Between calls a test changes the host's map or the files on disk, and then
 * checks the final state, the list of fetched names and what the folder holds. The remaining tests
 * cover which base addresses are accepted and where bundles are looked up before and after an
 * update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/Debug.h"
#include "engine/WebRequest.h"
#include "resources/AssetUpdate.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using State = game::AssetUpdate::State;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The asset host: the built sample bundles, which a test may replace file by file.
class AssetHost : public LocalHttpServer {
public:
    // The map is filled before start(), so the first request already finds every sample bundle.
    AssetHost() {
        for (const auto& item : fs::directory_iterator(SAMPLE_BUNDLE_DIR))
            files[item.path().filename().string()] = slurp(item.path());
        server.Get(R"(/assets/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test thread may be inside set(), so
            // both take the same lock.
            std::lock_guard lock(mutex_);
            // The capture is the path after the assets prefix: a request for /assets/garage.pkg
            // looks up "garage.pkg".
            auto it = files.find(req.matches[1]);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        start();
    }
    // The handler reads this class's members: stop the server before they go.
    ~AssetHost() {
        openGate();
        stop();
    }
    void set(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        files[name] = std::move(bytes);
    }
    std::map<std::string, std::string> files;

private:
    std::mutex mutex_;
};

class AssetUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::setConsoleEnabled(false); }

    // Runs an update to its end; checks that no step starts more than one transfer.
    State run(game::AssetUpdate& update) {
        // Length of fetched() after the previous step, the base for the growth check below.
        std::size_t before = 0;
        bool onePerStep = true;
        const bool ended = pumpUntil([&] { return update.done(); }, loopbackDeadline(),
                                     [&] {
                                         // Polling comes first so that a transfer finished by now
                                         // is visible to the step that follows.
                                         poller.poll(5);
                                         update.step();
                                         // The flag latches: growth from 3 to 4 names passes, from
                                         // 3 to 5 fails, and later good steps cannot turn it true
                                         // again.
                                         onePerStep = onePerStep && update.fetched().size() <= before + 1;
                                         before = update.fetched().size();
                                     });
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method must return a State.
        EXPECT_TRUE(ended);
        EXPECT_TRUE(onePerStep);
        return update.state();
    }
    // Each call uses a new updater, so what a second run skips is decided from the folder alone.
    // The names in braces are files the tests expect to be neither fetched nor removed.
    State update(std::vector<std::string>* fetched = nullptr) {
        game::AssetUpdate u(folder.path() / "assets", host.url("/assets/"), {"conf.json.pkg"}, &poller);
        const auto state = run(u);
        // Copied out here because the updater ends with this method. The caller's vector is
        // overwritten, not appended to.
        if (fetched) *fetched = u.fetched();
        return state;
    }
    fs::path asset(const std::string& name) const { return folder.path() / "assets" / name; }

    // Members are destroyed in reverse order, so the poller goes first and the server it talks to
    // goes last.
    AssetHost host;
    TempDir folder;
    engine::WebRequests poller;
};

TEST_F(AssetUpdateTest, FirstRunFetchesEverythingSecondRunNothing) {
    std::vector<std::string> fetched;
    ASSERT_EQ(update(&fetched), State::Ok);
    // Every bundle of the sample layout and the layout itself.
    std::vector<std::string> bundles;
    // The list itself and conf.json.pkg are left out, as neither is expected in fetched(). The map
    // iterates in name order, so the result is already sorted.
    for (const auto& [name, bytes] : host.files)
        if (name.ends_with(".pkg") && name != "assets.json.pkg" && name != "conf.json.pkg")
            bundles.push_back(name);
    // Sorting removes the fetch order from the comparison; this test makes no claim about it.
    std::sort(fetched.begin(), fetched.end());
    EXPECT_EQ(fetched, bundles);
    EXPECT_NE(std::find(bundles.begin(), bundles.end(), "manifests.pkg"), bundles.end());
    EXPECT_EQ(slurp(asset("garage.pkg")), host.files["garage.pkg"]);
    EXPECT_TRUE(fs::exists(asset("assets.json.pkg")));
    EXPECT_FALSE(fs::exists(asset("assets.json.pkg.tmp")));

    // The folder now matches the host's list, so the same vector must come back empty.
    ASSERT_EQ(update(&fetched), State::Ok);
    EXPECT_TRUE(fetched.empty());
}

TEST_F(AssetUpdateTest, ChangedFileOfTheSameSizeIsFetchedAgainAndStaleFilesGo) {
    ASSERT_EQ(update(), State::Ok);
    EXPECT_TRUE(game::AssetUpdate::storedFilesIntact(folder.path() / "assets"));
    std::string tampered = slurp(asset("common.pkg"));
    // Flipping one bit keeps the file's length, so a comparison of sizes alone would miss the
    // change.
    tampered.back() ^= 1;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next check reads them.
    std::ofstream(asset("common.pkg"), std::ios::binary) << tampered;
    // The loader asks this before it opens a stored file, whatever the versions say.
    EXPECT_FALSE(game::AssetUpdate::storedFilesIntact(folder.path() / "assets"));
    // The host's list does not name old.pkg, so the update must delete it; conf.json.pkg survives
    // because update() passes its name to the updater.
    std::ofstream(asset("old.pkg")) << "stale";
    std::ofstream(asset("conf.json.pkg")) << "kept";

    std::vector<std::string> fetched;
    ASSERT_EQ(update(&fetched), State::Ok);
    EXPECT_EQ(fetched, std::vector<std::string>{"common.pkg"});
    EXPECT_EQ(slurp(asset("common.pkg")), host.files["common.pkg"]);
    EXPECT_TRUE(game::AssetUpdate::storedFilesIntact(folder.path() / "assets"));
    EXPECT_FALSE(fs::exists(asset("old.pkg")));
    EXPECT_TRUE(fs::exists(asset("conf.json.pkg")));
}

TEST_F(AssetUpdateTest, FailedUpdatesLeaveTheFolderAsItWas) {
    ASSERT_EQ(update(), State::Ok);
    const std::string list = slurp(asset("assets.json.pkg"));
    const std::string common = slurp(asset("common.pkg"));
    std::string changedList = host.files["assets.json.pkg"];
    // A list that asks for a new common, while the host serves bytes that do not match its digest.
    const auto pos = changedList.find(R"("c":")", changedList.find(R"("common")")) + 5;
    // The search text "c":" is 5 characters long, so pos is the first character of the digest.
    // Replacing 64 characters with 64 others leaves the rest of the JSON intact.
    changedList.replace(pos, 64, std::string(64, 'a'));

    struct Case {
        const char* what;
        std::string list;
        State expected;
    };
    // The cases run one after another on the same folder, so each also relies on the failures
    // before it having changed nothing.
    const Case cases[] = {
        {"bundle changed without its digest", changedList, State::FileFailed},
        {"list not JSON", "<html>", State::ListFailed},
        {"name leaves the folder", R"({"x":{"f":"../x","rb":1,"c":")" + std::string(64, 'a') + R"("}})",
         State::ListFailed},
        {"no manifests", R"({})", State::ManifestMissing},
    };
    for (const auto& c : cases) {
        host.set("assets.json.pkg", c.list);
        EXPECT_EQ(update(), c.expected) << c.what;
        EXPECT_EQ(slurp(asset("assets.json.pkg")), list) << c.what;
        EXPECT_EQ(slurp(asset("common.pkg")), common) << c.what;
        EXPECT_FALSE(fs::exists(asset("assets.json.pkg.tmp"))) << c.what;
        // The bundles live in the "assets" subfolder, so a stored "../x" would land exactly here,
        // beside it.
        EXPECT_FALSE(fs::exists(folder.path() / "x")) << c.what;
    }
}

TEST_F(AssetUpdateTest, MissingFileOnTheHostFailsTheUpdate) {
    // The name stays in the host's map, so the handler answers with an empty body and not with a
    // 404.
    host.set("ui.sd.pkg", "");  // a cut download: fewer bytes than the list says
    EXPECT_EQ(update(), State::FileFailed);
    // The folder had no earlier update, so a list found here could only come from the failed one.
    EXPECT_FALSE(fs::exists(asset("assets.json.pkg")));
    EXPECT_FALSE(fs::exists(asset("garage.pkg"))) << "nothing is moved in before every file arrived";
}

TEST(AssetUpdateBaseTest, OnlyHttpsOrLoopbackHttp) {
    for (const char* ok : {"https://cdn.example.com/a/", "http://127.0.0.1:8080/assets/", "http://localhost/",
                           "http://[::1]:1/"})
        EXPECT_TRUE(game::AssetUpdate::isAllowedBase(ok)) << ok;
    // Two of these hosts begin with a loopback name and then continue, so comparing only the start
    // of the host would accept them. The ftp entry shows that a loopback host does not excuse
    // another scheme.
    for (const char* no : {"http://example.com/", "http://127.0.0.1.evil.com/", "ftp://127.0.0.1/",
                           "file:///etc/", "http://localhost.evil/"})
        EXPECT_FALSE(game::AssetUpdate::isAllowedBase(no)) << no;
}

}  // namespace

#include "resources/AssetLocator.h"

namespace {

TEST_F(AssetUpdateTest, BundlesAreFoundInTheFolderAfterTheUpdateElseShipped) {
    game::AssetLocator locator(folder.path() / "assets", SAMPLE_BUNDLE_DIR);
    locator.scan();
    // No update has run yet, so the shipped copy is the answer, and "Garage" is matched to the
    // lower-case file name.
    EXPECT_EQ(locator.loaderGetBundleURL("Garage"), (fs::path(SAMPLE_BUNDLE_DIR) / "garage.pkg").string());
    // A name found in neither place still gives a path, the one it would have in the update
    // folder.
    EXPECT_EQ(locator.loaderGetBundleURL("unknown"), asset("unknown.pkg").string());

    ASSERT_EQ(update(), State::Ok);
    // Scanned again now that both places hold garage.pkg; the updated copy must win over the
    // shipped one.
    locator.scan();
    EXPECT_EQ(locator.loaderGetBundleURL("garage"), asset("garage.pkg").string());
    EXPECT_EQ(locator.loaderGetBundleURL("manifests"), asset("manifests.pkg").string());
}

}  // namespace
