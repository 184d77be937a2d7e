/*
 * Loads the sample's NPC models through the template library and its NPC level through the scene
 * manager, then checks the components, keys and names they carry. The model test goes through
 * live(), which copies a template and switches the copy on. The level test reads the sample tables
 * first, asks them for the room type and the level's asset name, points the scene manager at the
 * sample folder and only then loads the level by that name.
 */
#include <algorithm>
#include <string>

#include "battle/flow/npc/AirplaneAttackNPC.h"
#include "battle/flow/npc/BuildingRegister.h"
#include "battle/flow/npc/DestroyNPC.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/TableFixture.h"
#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "resources/AudioTrigger.h"
#include "resources/ParticleTrigger.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// The NPC battle of the sample: its room, level and models as the client loads them.
class NpcAssetsTest : public SampleWorld {
protected:
    // A live copy of a sample template, switched on as a loaded model is.
    engine::GameObject* live(const std::string& name) {
        engine::GameObject* made = nullptr;
        // The callback writes to the local above, so live() counts on load() calling it before it
        // returns. A failed load leaves the pointer null, and live() passes that null on for the
        // caller's ASSERT.
        TemplateLibrary::current().load(name, name, [&made](engine::GameObject* t) { made = t; });
        if (!made) return nullptr;
        auto* copy = engine::Object::Instantiate(*made);
        copy->SetActive(true);
        return copy;
    }
};

TEST_F(NpcAssetsTest, TheModelsCarryTheirControlsSoundsAndEffects) {
    auto* prop = live("Npc/trigger1");
    ASSERT_TRUE(prop);
    const auto* destroy = prop->GetComponent<DestroyNPC>();
    ASSERT_TRUE(destroy);
    EXPECT_TRUE(prop->GetComponent<engine::BoxCollider>()->isTrigger);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(destroy->destroyParciles.size(), 1u);
    EXPECT_EQ(destroy->destroyParciles[0]->particleBundleName, "hit_spark");
    EXPECT_TRUE(destroy->destroyGameObject && destroy->curGameObject);

    auto* bomber = live("Npc/bomber1");
    ASSERT_TRUE(bomber);
    const auto* plane = bomber->GetComponent<AirplaneAttackNPC>();
    ASSERT_TRUE(plane && plane->fireControl);
    EXPECT_EQ(plane->fireControl->firePoints.size(), 1u);
    EXPECT_TRUE(plane->fireControl->bulletPrefab->GetComponent<BulletBase>());
    EXPECT_TRUE(plane->mAudioSource);

    auto* boss = live("Npc/boss1");
    ASSERT_TRUE(boss);
    const auto* animator = boss->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    // "sk1" is also the spell id that the boss is told to fire in NpcUnitsTest.cpp.
    for (const char* parameter : {"die", "sk1"})
        EXPECT_NE(std::find(animator->parameterNames.begin(), animator->parameterNames.end(), parameter),
                  animator->parameterNames.end())
            << parameter;
    std::vector<std::string> sounds;
    for (const auto& info : boss->GetComponent<AudioTrigger>()->audioInfos) sounds.push_back(info.key);
    // Whole lists are compared, so a missing, extra or swapped key fails here.
    EXPECT_EQ(sounds, (std::vector<std::string>{"hit25", "hit50", "hit80", "die"}));
    ASSERT_EQ(boss->GetComponent<ParticleTrigger>()->particles.size(), 1u);
    EXPECT_EQ(boss->GetComponent<ParticleTrigger>()->particles[0].key, "die");

    auto* circle = live(AirplaneAttackNPC::kWarningCircle);
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->GetComponent<engine::AudioSource>());
    auto* spell = live("Effect/skill_sk1");
    ASSERT_TRUE(spell);
    EXPECT_TRUE(spell->GetComponent<BulletBase>());
}

TEST_F(NpcAssetsTest, TheNpcRoomsLevelIsTheDesertWithThePropEightMetresBeforeTheFirstSidesSpawn) {
    DataAccessor::instance().loadDataText(readSampleData());
    const auto& data = DataAccessor::instance();
    EXPECT_EQ(data.roomGetData()->dtrGetRoomBattleType("npcfight"), "TEAM_BATLE");
    const auto level = data.sceGetData()->dtsGetAsset("scene_npc");
    // An empty result fails here, before the level name is dereferenced for the load.
    ASSERT_EQ(level, "map_npc");
    engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
    engine::SceneManager::LoadScene(*level);
    // The lookups below find objects that came with the level, so frames pass between the load and
    // the first of them.
    frame();
    frame();
    EXPECT_TRUE(engine::GameObject::Find("NavMesh"));
    engine::GameObject* placeholder = BuildingRegister::GetBuilding(2);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->GetComponent<BuildingRegister>()->buildno, "trigger1");
    // Side 1 spawns at (-6, 0, -1) facing +x.
    EXPECT_EQ(placeholder->transform()->position(), glm::vec3(-4.4f, 0, -1));
}

}  // namespace
}  // namespace game
