/*
 * Follows the reference that a game object made from a bundle holds on that bundle. A loader reads
 * packages from a temporary folder, the template library supplies "spark", and copies of it are
 * switched on and destroyed while the reference counts are watched. The holder component on the
 * template names the bundle and resource and is copied along with the object. Game time is stepped
 * in small frames, since a bundle whose count has reached zero is unloaded only after a delay of
 * 30 seconds.
 */
#include <gtest/gtest.h>

#include "FolderLoader.h"
#include "engine/AssetBundle.h"
#include "engine/EngineFixture.h"
#include "engine/TypeRegistry.h"
#include "resources/AssetBundleImp.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceTypes.h"
#include "resources/TemplateLibrary.h"
#include "support/TempDir.h"

namespace game {
namespace {

// The bundle "effects" (needing "common") holds the template "spark"; objects are made from it as the
// game makes them: a copy of the library's template, switched on.
class AssetBundleImpTest : public EngineTest {
protected:
    // The packages have to be on disk before the loader's coroutine starts, and the short wait
    // gives it frames to finish. The manifest repeats the dependency of "effects" on "common" that
    // the package itself declares.
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetBundle::Write(
            dir.path() / "manifests.pkg",
            {"manifests", "", {}, {{"AssetBundleManifest", R"({"bundles":[{"name":"common"},
                                        {"name":"effects","dependencies":["common"]}]})"}}});
        engine::AssetBundle::Write(dir.path() / "common.pkg", {"common", "", {}, {{"x", "common"}}});
        engine::AssetBundle::Write(dir.path() / "effects.pkg",
                                   {"effects", "", {"common"}, {{"spark.json", R"({"name": "spark"})"}}});
        loader = engine::GameObject::Create("Loader")->AddComponent<FolderLoader>();
        loader->folder = dir.path();
        loader->StartCoroutine(loader->Initialize());
        wait(0.1);
    }

    AssetBundleManager& manager() { return world->facility<AssetBundleManager>(); }
    void wait(double seconds) {
        // Long waits are cut into frames of at most 0.25 seconds. The small bound keeps a rounding
        // remainder from adding one more frame.
        for (; seconds > 1e-9; seconds -= 0.25) frame(std::min(seconds, 0.25));
    }
    int count(const std::string& name) {
        auto* r = manager().loaded(name);
        // -1 stands for "not loaded", which keeps it apart from a loaded bundle with no
        // references, 0.
        return r ? r->m_ReferencedCount : -1;
    }
    engine::GameObject* take() {
        engine::GameObject* templ = nullptr;
        TemplateLibrary::current().load("effects", "spark", [&](engine::GameObject* t) { templ = t; });
        // The library answers through the callback, possibly some frames later. After ten frames
        // without an answer the result is null, which callers assert on.
        for (int i = 0; i < 10 && !templ; ++i) frame();
        return templ;
    }
    static engine::GameObject* spawn(const engine::GameObject& original) {
        auto* made = engine::Object::Instantiate(original);
        // Switching the copy on is what takes the reference; a copy left off does not change the
        // count.
        made->SetActive(true);
        return made;
    }
    void destroy(engine::GameObject* object) {
        engine::Object::Destroy(object);
        // The frame lets the destruction finish, so counts read afterwards already include the
        // drop.
        frame();
    }

    TempDir dir;
    FolderLoader* loader = nullptr;
};

TEST_F(AssetBundleImpTest, AReleasedBundleStaysLoadedUntilTheObjectTakenFromItGoes) {
    engine::GameObject* templ = take();
    ASSERT_NE(templ, nullptr);
    const auto* holder = templ->GetComponent<AssetBundleImp>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->bundleName, "effects");
    EXPECT_EQ(holder->resName, "spark");
    EXPECT_EQ(count("effects"), 1) << "taking the template";

    engine::GameObject* object = spawn(*templ);
    EXPECT_EQ(count("effects"), 2);
    EXPECT_EQ(count("common"), 2) << "the dependency follows";

    manager().UnloadAssetBundle("effects", false);
    // The unload drops the reference taken with the template, 2 to 1. Waiting twice the release
    // delay shows that the object alone keeps both bundles.
    wait(60);
    EXPECT_EQ(count("effects"), 1) << "the object keeps it loaded";
    EXPECT_EQ(count("common"), 1);

    destroy(object);
    EXPECT_EQ(count("effects"), 0);
    // The delay starts when the count reaches zero: at about 29.8 seconds the bundle is still
    // there, and 0.3 more take it past 30. The dependency goes along with it.
    wait(29.8);
    EXPECT_NE(manager().loaded("effects"), nullptr);
    wait(0.3);
    EXPECT_EQ(manager().loaded("effects"), nullptr);
    EXPECT_EQ(manager().loaded("common"), nullptr);
}

TEST_F(AssetBundleImpTest, EveryLiveObjectHoldsOneReferenceDroppedOnce) {
    registerResourceTypes(engine::TypeRegistry::global());
    EXPECT_NE(engine::TypeRegistry::global().find("AssetBundleImp"), nullptr);

    engine::GameObject* templ = take();
    ASSERT_NE(templ, nullptr);
    engine::GameObject* first = spawn(*templ);
    engine::GameObject* second = spawn(*templ);
    // The source of this copy is already live and holds a reference of its own. The copy must take
    // another one and not share it: one for the template plus three objects makes 4.
    engine::GameObject* copyOfCopy = spawn(*second);
    const auto* copied = copyOfCopy->GetComponent<AssetBundleImp>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->bundleName, "effects");
    EXPECT_EQ(copied->resName, "spark");
    EXPECT_EQ(count("effects"), 4);

    // A copy never switched on took nothing and drops nothing.
    destroy(engine::Object::Instantiate(*templ));
    EXPECT_EQ(count("effects"), 4);

    manager().UnloadAssetBundle("effects", false);
    destroy(first);
    wait(60);
    // Of the four references, the unload and the destroyed object took one each.
    EXPECT_EQ(count("effects"), 2) << "the other objects keep it";

    second->GetComponent<AssetBundleImp>()->onReleaseRef();
    EXPECT_EQ(count("effects"), 1);
    // The second call and the later destruction find the reference already gone. Without that
    // memory the count would fall to zero while copyOfCopy is still alive.
    second->GetComponent<AssetBundleImp>()->onReleaseRef();
    destroy(second);
    EXPECT_EQ(count("effects"), 1) << "a released reference is not dropped again";

    destroy(copyOfCopy);
    EXPECT_EQ(count("effects"), 0);
    wait(30.1);
    EXPECT_EQ(manager().loaded("effects"), nullptr);
}

}  // namespace
}  // namespace game
