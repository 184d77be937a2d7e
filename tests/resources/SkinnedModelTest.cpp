/*
 * Checks that a skinned mesh is read with its bind poses and bone weights, and that skinned parts
 * can be moved onto another skeleton by bone name. The fixture writes one mesh and one material
 * into a temporary folder and points the engine's streaming assets path at it, so a renderer finds
 * both by the name "skin". Its helpers build a bare skeleton or a complete part, and the tests
 * pass these through SkinnedMeshUtils directly or through a paperdoll setting whose template
 * loader they supply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/EngineWorld.h"
#include "engine/Application.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/PaperdollSettingType.h"
#include "resources/SkinnedMeshUtils.h"
#include "resources/TemplateLibrary.h"
#include "support/TempDir.h"

namespace game {
namespace {

using namespace PaperdollSpace;

// Two bones, four vertices: the lower pair follows "hip", the upper pair is shared with "arm".
constexpr const char* kSkin = R"({"vertices": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]], "triangles": [0,2,1,1,2,3],
  "bindposes": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]],
  "boneWeights": [[0,1], [0,1], [0,0.5,1,0.5], [1,1]]})";

// Shipped files holding that mesh and a plain material, as a part's template names them.
class SkinnedModelTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        files.write("meshes/skin.json", kSkin);
        files.write("materials/skin.json", R"({"shader": "Skinned", "properties": {"_MainTex": ""}})");
        saved = engine::Application::streamingAssetsPath();
        // The old path is read before it is replaced, because the setting belongs to the whole
        // application and not to this world; TearDown puts it back for the tests that follow.
        engine::Application::setStreamingAssetsPath(files.str());
    }
    void TearDown() override {
        EngineWorld::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }

    // A skeleton "<prefix>hip" > "<prefix>arm" under a new object.
    engine::GameObject* skeleton(const std::string& name) {
        auto* top = world->createObject(name);
        auto* hip = world->createObject("hip", top->transform());
        world->createObject("arm", hip->transform());
        return top;
    }
    // A part whose skinned renderer binds to its own skeleton's bones, plus a bone the master lacks.
    engine::GameObject* part(bool active = true) {
        auto* go = skeleton("Part");
        // The part stays inactive while its renderer receives the mesh name, materials and bones,
        // so nothing that runs on activation meets a half-filled renderer. With `active` false the
        // renderer has not been active at all when the part is returned.
        go->SetActive(false);
        auto* body = world->createObject("Body", go->transform());
        auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->mesh = "skin";
        renderer->materialNames = {"skin"};
        auto* tail = world->createObject("tail", go->transform());
        // Bone weights refer to bones by their position in this list: 0 is the hip and 1 the arm.
        // The tail takes position 2, which no vertex of kSkin uses.
        renderer->bones = {go->transform()->Find("hip"), go->transform()->Find("hip/arm"), tail->transform()};
        go->SetActive(active);
        return go;
    }

    TempDir files;
    std::string saved;
};

TEST_F(SkinnedModelTest, AMeshCarriesItsBindPosesAndBoneWeights) {
    auto mesh = engine::Mesh::parse(kSkin, "skin");
    ASSERT_EQ(mesh->bindposes.size(), 2u);
    EXPECT_EQ(mesh->bindposes[1][3], glm::vec4(0, -1, 0, 1));  // column-major: the translation column
    ASSERT_EQ(mesh->boneWeights.size(), 4u);
    // The third vertex is written [0,0.5,1,0.5], pairs of bone index and weight: half on bone 0
    // and half on bone 1.
    EXPECT_EQ(mesh->boneWeights[2].boneIndex1, 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights[2].weight1, 0.5f);
    // The second vertex is bound to bone 1, but with a single bind pose 0 is the only valid index,
    // so parsing must throw.
    const std::string beyond = R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2],
      "bindposes": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]], "boneWeights": [[0,1],[1,1],[0,1]]})";
    EXPECT_THROW(engine::Mesh::parse(beyond, "beyond"), engine::EngineError);
    // The indices are in range here, but three vertices come with one weight entry.
    const std::string unmatched = R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2],
      "bindposes": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]], "boneWeights": [[0,1]]})";
    EXPECT_THROW(engine::Mesh::parse(unmatched, "unmatched"), engine::EngineError);
}

TEST_F(SkinnedModelTest, ABonedPartMovesOntoTheSkeletonOfTheSameBoneNames) {
    auto* master = skeleton("Master");
    auto* source = part();
    const auto made =
        SkinnedMeshUtils::AddSkinnedMeshTo(source, std::string("skins/red"), master->transform());
    ASSERT_EQ(made.size(), 1u);
    auto* copy = made[0];
    EXPECT_EQ(copy->name(), "Body");
    EXPECT_EQ(copy->transform()->parent(), master->transform());
    auto* renderer = copy->GetComponent<engine::SkinnedMeshRenderer>();
    // The list keeps its length and order even where no bone matches, because the mesh's weights
    // address bones by index; dropping an entry would shift the ones behind it.
    ASSERT_EQ(renderer->bones.size(), 3u);
    EXPECT_EQ(renderer->bones[0].get(), master->transform()->Find("hip"));
    EXPECT_EQ(renderer->bones[1].get(), master->transform()->Find("hip/arm"));
    EXPECT_EQ(renderer->bones[2].get(), nullptr);  // the master has no tail
    EXPECT_FALSE(renderer->skinComplete());
    const auto* sourceRenderer = source->GetComponentsInChildren<engine::SkinnedMeshRenderer>()[0];
    EXPECT_EQ(renderer->sharedMesh, sourceRenderer->sharedMesh);
    EXPECT_FALSE(renderer->receiveShadows);
    EXPECT_TRUE(renderer->castShadows);
    EXPECT_TRUE(renderer->updateWhenOffscreen);
    EXPECT_EQ(renderer->sharedMaterial()->GetTexture("_MainTex"), "skins/red");
    EXPECT_EQ(sourceRenderer->sharedMaterial()->GetTexture("_MainTex"), "");  // the source keeps its own
    // Inactive children are not searched.
    EXPECT_TRUE(SkinnedMeshUtils::AddSkinnedMeshTo(part(false), std::nullopt, master->transform()).empty());
    // The search includes the transform it starts from.
    EXPECT_EQ(SkinnedMeshUtils::FindChildByName("Master", master->transform()), master->transform());
}

TEST_F(SkinnedModelTest, AHumanModelPutsEachLoadedPartOnTheMastersSkeletonAndCallsBackOnce) {
    auto* templ = part(false);
    // Answers within the call itself, so the model is complete when pstCreateHumanModel returns
    // and the checks below need no frame in between.
    TemplateLibrary::current().loader = [&](const std::string&, const std::string& asset,
                                            TemplateCallback done) {
        done(asset == "human/body" ? templ : nullptr);
    };
    auto* master = skeleton("Master");
    master->transform()->setPosition({5, 0, 0});
    // One entry loads, one is answered with null and one names no asset. The result holds a single
    // part under its asset name, and the callback comes once for the model, not once per entry.
    const PaperdollSettingType setting(
        std::vector<ModelInfo>{{"human/body", "skins/blue", 1}, {"human/missing", "", 2}, {"", "", 3}});
    int calls = 0;
    PaperdollModelType built;
    setting.pstCreateHumanModel(master, [&](PaperdollModelType m) {
        ++calls;
        built = std::move(m);
    });
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(built.modelParts);
    ASSERT_EQ(built.modelParts->size(), 1u);
    auto* body = built.modelParts->at("human/body").get();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->transform()->parent(), master->transform());
    auto* renderer = body->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(renderer->bones[0].get(), master->transform()->Find("hip"));
    // The template was handed over inactive, so this shows that the moved part still ends up with
    // its mesh.
    ASSERT_TRUE(renderer->sharedMesh);
    EXPECT_EQ(renderer->sharedMesh->bindposes.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterial()->GetTexture("_MainTex"), "skins/blue");
    // The loaded copy the part came in is gone by the end of the frame.
    frame(0.02);
    EXPECT_EQ(master->transform()->childCount(), 2);  // its own hip and the body
    // Nothing loaded, nobody called.
    const PaperdollSettingType none(std::vector<ModelInfo>{{"human/missing", "", 1}});
    none.pstCreateHumanModel(master, [&](PaperdollModelType) { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
