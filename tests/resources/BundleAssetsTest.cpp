/*
 * Checks that templates and audio clips are taken from a bundle when the manifest lists it, and
 * from the built-in sample files otherwise. The fixture writes two listed bundles and initializes
 * a loader before the test body starts. Built-in assets are answered inside the call and bundled
 * ones some frames later, so each test checks both before and after advancing time. A failed
 * request is answered with null.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FolderLoader.h"
#include "engine/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "resources/AudioManager.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"

namespace game {
namespace {

// A registered loader whose layout lists the bundles "effects" and "sound_ui", over the sample's
// built-in files.
class BundleAssetsTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        engine::AssetBundle::Write(
            dir.path() / "manifests.pkg",
            {"manifests",
             "",
             {},
             {{"AssetBundleManifest", R"({"bundles":[{"name":"effects"},{"name":"sound_ui"}]})"}}});
        // Assets are stored with their extension but requested without it. The second one is not
        // JSON, so it exists in the bundle yet gives no template.
        engine::AssetBundle::Write(
            dir.path() / "effects.pkg",
            {"effects", "", {}, {{"spark.json", R"({"name": "spark"})"}, {"broken.json", "no template"}}});
        // Taken from the sample sounds because the clip has to decode to a real length.
        std::ifstream wav(std::string(GAME_SOURCE_DIR) + "/assets/sample/sound/ui_return.wav",
                          std::ios::binary);
        engine::AssetBundle::Write(
            dir.path() / "sound_ui.pkg",
            {"sound_ui", "", {}, {{"click.wav", std::string(std::istreambuf_iterator<char>(wav), {})}}});
        loader = engine::GameObject::Create("Loader")->AddComponent<FolderLoader>();
        loader->folder = dir.path();
        loader->StartCoroutine(loader->Initialize());
        run(0.1);
    }
    // Asks for a template; its answer lands under "bundle:asset".
    void ask(const std::string& bundle, const std::string& asset) {
        // The key is built when the request is made, since the answer may arrive long after ask()
        // has returned. A failure stores null under it, which differs from having no entry.
        TemplateLibrary::current().load(
            bundle, asset, [this, key = bundle + ":" + asset](engine::GameObject* t) { got[key] = t; });
    }

    TempDir dir;
    FolderLoader* loader = nullptr;
    std::map<std::string, engine::GameObject*> got;
};

TEST_F(BundleAssetsTest, TemplatesComeFromListedBundlesElseFromTheBuiltInFiles) {
    ask("effects", "spark");
    ask("effects", "broken");
    ask("effects", "absent");
    ask("Tank/chassis_1001", "Tank/chassis_1001");  // no such bundle: the built-in template
    ask("", "Effect/nosuch");
    // Uses count(), because operator[] would insert a null entry and make a pending request look
    // like a failed one.
    EXPECT_FALSE(got.count("effects:spark"));  // bundles load over frames
    ASSERT_TRUE(got.count("Tank/chassis_1001:Tank/chassis_1001"));
    EXPECT_NE(got["Tank/chassis_1001:Tank/chassis_1001"], nullptr);
    ASSERT_TRUE(got.count(":Effect/nosuch"));
    EXPECT_EQ(got[":Effect/nosuch"], nullptr);

    run(0.5);
    ASSERT_NE(got["effects:spark"], nullptr);
    // A template is a model to copy from, so it must not be active in the scene itself.
    EXPECT_FALSE(got["effects:spark"]->activeSelf());
    EXPECT_TRUE(got.count("effects:broken") && got["effects:broken"] == nullptr);
    EXPECT_TRUE(got.count("effects:absent") && got["effects:absent"] == nullptr);
    // Three requests for "effects" were waiting together, and the loader was asked for the bundle
    // once.
    EXPECT_EQ(loader->asked["effects"], 1);

    // Made once: a second request is answered at once with the same template.
    engine::GameObject* again = nullptr;
    // No time is advanced after this call, so the check below passes only if the callback runs
    // before load() returns.
    TemplateLibrary::current().load("effects", "spark", [&](engine::GameObject* t) { again = t; });
    EXPECT_EQ(again, got["effects:spark"]);
}

TEST_F(BundleAssetsTest, ClipsComeFromTheirListedBundleElseFromTheBuiltInSounds) {
    auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // Lets the manager start before clips are requested from it.
    frame();
    std::map<std::string, AudioClipPtr> clips;
    const auto load = [&](const std::string& bundle, const std::string& asset) {
        audio->loadClipFor(bundle, asset, [&clips, asset](AudioClipPtr c) { clips[asset] = std::move(c); });
    };
    load("sound_ui", "click");
    load("sound_ui", "missing");
    load("sound_battle", "room_born01");  // not in this layout: the built-in sound
    ASSERT_NE(clips["room_born01"], nullptr);
    // The bundled clip is still pending here, although it was requested before the built-in one
    // that has already arrived.
    EXPECT_FALSE(clips.count("click"));

    run(0.5);
    ASSERT_NE(clips["click"], nullptr);
    // The clip is named after the requested asset, without the .wav extension it has in the
    // bundle.
    EXPECT_EQ(clips["click"]->name, "click");
    EXPECT_GT(clips["click"]->length(), 0.0f);
    // The count is tested first, so that a request never answered is not taken for one answered
    // with null.
    EXPECT_TRUE(clips.count("missing") && clips["missing"] == nullptr);
}

}  // namespace
}  // namespace game
