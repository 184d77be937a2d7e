// The asset folder's own operations of ResourceManager: configuration, first-run copy, language texts
// and the update decision.
#include <algorithm>

#include <gtest/gtest.h>

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/ConfigJsonData.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "resources/AssetList.h"
#include "resources/AudioManager.h"
#include "resources/ResourceManager.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace {

using game::AudioManager;
using game::ResourceManager;

// Process-wide state, namely the manual clock, the application version, the data path, the
// preferences and the client configuration, is given known values before each test. `assets` plays
// the folder the manager fills and reads, `shipped` the folder it falls back to, and `prefs` the
// persistent data path.
class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        game::Logger::logEnable = true;
        savedVersion = engine::Application::version();
        savedData = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(prefs.str());
        engine::PlayerPrefs::DeleteAll();
        game::ClientConfig::ConfigClean();
        world = std::make_unique<engine::Engine>();
        game::composeServices(world->facility<game::Services>());
        helpers = &fakes::standIn<game::HelperService, fakes::Helpers>(world->facility<game::Services>());
        install("{}");
    }
    // The world goes first, while the temporary folders and the replaced paths are still in place.
    // From then on `helpers` no longer points at a live object.
    void TearDown() override {
        world.reset();
        game::ClientConfig::ConfigClean();
        engine::PlayerPrefs::DeleteAll();
        engine::Application::setVersion(savedVersion);
        engine::Application::setPersistentDataPath(savedData);
    }
    ResourceManager& manager() { return ResourceManager::Instance(); }
    // Gives the manager a new asset map together with both folders. SetUp installs an empty map,
    // so a test that needs entries calls this again after writing its files.
    void install(const std::string& map) {
        manager().installAssetMap(game::AssetList::Parse(map), assets.str(), shipped.str());
    }
    // An asset-map entry for a file of the folder with these bytes.
    static std::string entry(const std::string& key, const std::string& bytes) {
        // entry("same", "same") yields "same":{"f":"same","rb":4,"c":"<digest>"}, while the file
        // on disk is same.pkg. Size and digest both come from the bytes passed in, so passing
        // bytes other than those on disk describes an outdated file.
        return "\"" + key + "\":{\"f\":\"" + key + "\",\"rb\":" + std::to_string(bytes.size()) + ",\"c\":\"" +
               engine::Sha256Hex(bytes) + "\"}";
    }
    // Values come back as text, a JSON 1 as "1", and a key the configuration lacks gives nullopt.
    std::optional<std::string> config(const std::string& key) {
        return game::ConfigJsonData::instance().text(key);
    }
    void frames(int n) {
        // Coroutines advance with the world's steps, so time and steps move together: frames(5) is
        // five steps over half a second.
        for (int i = 0; i < n; ++i) {
            engine::Clock::main().advance(0.1);
            world->step();
        }
    }

    TempDir assets, shipped, prefs;
    std::string savedVersion, savedData;
    std::unique_ptr<engine::Engine> world;
    // Not owned: it points into the services of `world` and is valid only while that world lives.
    fakes::Helpers* helpers = nullptr;
};

TEST_F(ResourceFolderTest, ConfigurationAppliesDefaultsThenTheRunningVersionsTable) {
    // The spaces around the version are deliberate: the table "2.0.1" must still be found, so the
    // lookup has to ignore them.
    engine::Application::setVersion(" 2.0.1 ");
    struct Case {
        const char* text;
        std::map<std::string, std::optional<std::string>> expected;
    };
    const Case cases[] = {
        // Version values replace defaults and add keys "default" lacks.
        {R"({"default":{"a":1,"b":"x"},"2.0.1":{"b":"y","c":3},"1.0":{"a":9}})",
         {{"a", "1"}, {"b", "y"}, {"c", "3"}}},
        // Without a table of the running version the defaults stand alone.
        {R"({"default":{"a":1,"b":"x"},"1.0":{"b":"z"}})", {{"a", "1"}, {"b", "x"}, {"c", std::nullopt}}},
    };
    for (const auto& c : cases) {
        // Without this, "c" from the first case would still be set when the second expects it to
        // be absent.
        game::ClientConfig::ConfigClean();
        ResourceManager::ParseConfigFile(c.text);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(config(key), value) << c.text << " " << key;
    }
    // In order: a root that is no object, no "default" table, a "default" that is no object, and
    // cut-off JSON. The second and third carry a well-formed table for the running version, yet
    // the size of 0 shows that none of it is applied before the throw.
    for (const char* bad : {"[1]", R"({"2.0.1":{"a":1}})", R"({"default":[1],"2.0.1":{"a":1}})", "{"}) {
        game::ClientConfig::ConfigClean();
        EXPECT_THROW(ResourceManager::ParseConfigFile(bad), std::runtime_error) << bad;
        EXPECT_EQ(game::ConfigJsonData::instance().size(), 0u) << bad;
    }
}

TEST_F(ResourceFolderTest, ConfigurationIsReadFromTheAssetFolderOnlyOnceItWasListed) {
    shipped.write("conf.json", R"({"default":{"from":"shipped"}})");
    assets.write("conf.json", R"({"default":{"from":"assets"}})");
    // The manager goes by its listing of the asset folder, made before conf.json was written
    // there. The file is therefore not seen yet and the shipped one is read.
    manager().ReadLocalConfigFile();
    EXPECT_EQ(config("from"), "shipped");
    manager().UpdateAssetFolderFiles();
    manager().ReadLocalConfigFile();
    EXPECT_EQ(config("from"), "assets");
    std::filesystem::remove(assets.path() / "conf.json");
    std::filesystem::remove(shipped.path() / "conf.json");
    // The listing is renewed so that it no longer names the removed file. With neither folder
    // holding a configuration, the read throws instead of going on with the old values.
    manager().UpdateAssetFolderFiles();
    EXPECT_THROW(manager().ReadLocalConfigFile(), std::runtime_error);
}

TEST_F(ResourceFolderTest, FirstRunCopiesWhatTheFolderLacksOnceAndGoesOnPastAFailedFile) {
    // The list maps each file name to its size in bytes. A size of 5.7 counts as 5, which is the
    // length of "kept!", so b.pkg is taken as present although its content differs.
    shipped.write(ResourceManager::kShippedFileList,
                  R"({"a.pkg":3,"b.pkg":5.7,"gone.pkg":2,"../up.pkg":1,"c.pkg":4})");
    shipped.write("a.pkg", "abc");
    shipped.write("b.pkg", "12345");
    shipped.write("c.pkg", "wxyz");
    assets.write("b.pkg", "kept!");  // the listed size, truncated: not copied again
    assets.write("c.pkg", "old");    // another size: replaced
    std::vector<std::pair<int, int>> progress;
    // Starts the copy and runs enough frames for it to finish. Progress is cleared first, so each
    // check sees the reports of one run only.
    const auto copy = [&] {
        progress.clear();
        manager().StartCoroutine(manager().CopyStreamingAssetsFiles(
            [&](int done, int total) { progress.emplace_back(done, total); }));
        frames(5);
    };
    // Of the five names, b.pkg is already there and the one outside the folder is refused, which
    // leaves a.pkg, gone.pkg and c.pkg. The file that cannot be copied still advances the count,
    // so progress ends at (3, 3).
    copy();
    // "../up.pkg" would leave the folder: refused, not counted.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(assets.read("a.pkg"), "abc");
    EXPECT_EQ(assets.read("b.pkg"), "kept!");
    EXPECT_EQ(assets.read("c.pkg"), "wxyz");
    EXPECT_FALSE(std::filesystem::exists(assets.path() / "gone.pkg"));
    // The value 2 marks the copy as finished. It is stored even though gone.pkg failed, so one bad
    // file does not bring the copy back on every start.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ResourceManager::kFileCopyKey), 2);

    // Done once: a later start copies nothing, even a file removed since.
    std::filesystem::remove(assets.path() / "a.pkg");
    copy();
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(std::filesystem::exists(assets.path() / "a.pkg"));
    // An unfinished mark runs it again; with nothing to copy it reports (0, 0).
    engine::PlayerPrefs::SetInt(ResourceManager::kFileCopyKey, 1);
    copy();
    EXPECT_EQ(assets.read("a.pkg"), "abc");
    std::filesystem::remove(shipped.path() / "gone.pkg");
    shipped.write(ResourceManager::kShippedFileList, R"({"a.pkg":3})");
    // A mark of 0 also lets the copy run. The list now names just a.pkg, which is already there
    // with its three bytes, so the total is 0.
    engine::PlayerPrefs::SetInt(ResourceManager::kFileCopyKey, 0);
    copy();
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ResourceManager::kFileCopyKey), 2);
}

TEST_F(ResourceFolderTest, LanguageLoadTakesTheUiLanguageElseTheDefaultElseKeepsTheTexts) {
    engine::AssetBundle::Write(assets.path() / "datafiles.pkg",
                               {"datafiles",
                                "",
                                {},
                                {{"lang", R"({"en":{"k":"en text"},"de":{"k":"de text","n":5}})"},
                                 {"lang2", R"({"de":{"k2":"more","k":"not this"}})"}}});
    // The bundle has to be written first, since its entry takes size and digest from the finished
    // file.
    install("{" + entry("datafiles", assets.read("datafiles.pkg")) + "}");
    struct Case {
        const char* ui;
        const char* language;
        std::map<std::string, std::string> texts;
    };
    // For "de" both language files contribute, but the "k" of lang2 does not replace the one from
    // lang, and the number 5 becomes the text "5". For "fr" the default "en" is used. As lang2 has
    // no "en", "k2" must be gone, which shows that a load replaces the earlier language instead of
    // adding to it.
    for (const Case& c : {Case{"de", "de", {{"k", "de text"}, {"n", "5"}, {"k2", "more"}}},
                          Case{"fr", "en", {{"k", "en text"}}}}) {
        helpers->language = c.ui;
        manager().ReadLocalGameData();
        EXPECT_EQ(game::Localization::languageName(), c.language);
        for (const auto& [key, text] : c.texts) EXPECT_EQ(game::Localization::Get(key), text) << key;
        EXPECT_EQ(game::Localization::Find("k2") != nullptr, c.texts.count("k2") > 0);
    }

    // A file without either language, or not such an object, leaves the texts as they are.
    for (const char* lang : {R"({"fr":{"k":"fr"}})", "[1]"}) {
        engine::AssetBundle::Write(assets.path() / "datafiles.pkg", {"datafiles", "", {}, {{"lang", lang}}});
        // The rewritten bundle has another size and digest, so the map is installed again to match
        // it.
        install("{" + entry("datafiles", assets.read("datafiles.pkg")) + "}");
        helpers->language = "de";
        manager().ReLoadLangData();
        // "en" is what the last case above left behind. The language asked for is "de", so a load
        // that wrongly went through would show here.
        EXPECT_EQ(game::Localization::languageName(), "en") << lang;
        EXPECT_EQ(game::Localization::Get("k"), "en text") << lang;
    }
}

TEST_F(ResourceFolderTest, ShowFolderFilesLogsTheCountThenEachFileButNotSubfolders) {
    assets.write("a.pkg", "12");
    assets.write("b.json", "{}");
    assets.write("sub/c.pkg", "x");
    // The capture has to exist before the call whose lines it collects.
    engine::LogCapture log;
    ResourceManager::ShowFolderFiles(assets.str());
    EXPECT_TRUE(log.contains(assets.str() + ": file count : 2"));
    EXPECT_TRUE(log.contains("a.pkg"));
    EXPECT_TRUE(log.contains("b.json"));
    EXPECT_FALSE(log.contains("c.pkg"));
    log.clear();
    // A folder that does not exist is reported as holding no files, and the call does not throw.
    ResourceManager::ShowFolderFiles((assets.path() / "none").string());
    EXPECT_TRUE(log.contains(": file count : 0"));
}

TEST_F(ResourceFolderTest, UpdateDecisionListsMissingAndChangedFilesAndDeletesNothing) {
    // One file for each way of comparing: same.pkg matches, resized.pkg has 3 bytes where 6 are
    // listed, and altered.pkg has the listed 4 bytes but another digest, so size alone would miss
    // it. The map does not name unlisted.pkg, which must be neither reported nor removed.
    assets.write("same.pkg", "same");
    assets.write("resized.pkg", "old");
    assets.write("altered.pkg", "ABCD");
    assets.write("unlisted.pkg", "x");
    install("{" + entry("same", "same") + "," + entry("resized", "longer") + "," + entry("altered", "abcd") +
            "," + entry("missing", "12345") + "}");
    // Starts at a value no sum of sizes can give, so a total that was never written shows up.
    std::int64_t total = -1;
    const auto files = manager().GetNeedUpdateFiles(total);
    EXPECT_EQ(files, (std::map<std::string, std::int64_t>{
                         {"resized.pkg", 6}, {"altered.pkg", 4}, {"missing.pkg", 5}}));
    // The sizes are those of the map, not of the files on disk: 6 + 4 + 5 = 15.
    EXPECT_EQ(total, 15);
    for (const char* kept : {"same.pkg", "resized.pkg", "altered.pkg", "unlisted.pkg"})
        EXPECT_TRUE(std::filesystem::exists(assets.path() / kept)) << kept;
}

// The login phase's bundles are named, the audio manager's first; nothing is loaded, so nothing is
// reported while the list has names.
TEST_F(ResourceFolderTest, TheLoginAssetListNamesTheAudioBundlesThenTheFixedOnes) {
    int reports = 0;
    const auto names = ResourceManager::LoadLoginAsset([&](int, int) { ++reports; });
    const auto audio = AudioManager::GetNeedLoadAudios();
    // Must stop the test on failure: the two comparisons below read audio.size() names from the
    // front and eight from the end, and would run out of range on a shorter list.
    ASSERT_EQ(names.size(), audio.size() + 8);
    EXPECT_TRUE(std::equal(audio.begin(), audio.end(), names.begin()));
    EXPECT_EQ(std::vector<std::string>(names.end() - 8, names.end()),
              (std::vector<std::string>{"flags", "UI/Icon/icon_item/", "platform", "rank", "kill",
                                        "sound_battle", "sound_ui", "paints"}));
    EXPECT_EQ(reports, 0);
}

}  // namespace
