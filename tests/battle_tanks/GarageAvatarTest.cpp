/*
 * Drives the garage's display tank through a simulated world: a fixture logs a player in, equips
 * items and feeds model templates, then each test calls enter() and reads the resulting avatar.
 * Try-ons arrive as Messenger broadcasts, and the avatar answers by loading parts or repainting.
 * Two counters, starts and finishes, record the paperdoll events, so a test can tell a rebuild
 * from a plain repaint. Setting hold parks the loader's callbacks in held, which lets a test act
 * while a load is pending and finish it later with answer(). Listeners and the loader have to be
 * in place before enter(), because entering already triggers the first build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/GarageAvatar.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleLocator.h"
#include "resources/PaperdollCaster.h"
#include "resources/TemplateLibrary.h"
#include "services/InventoryFixture.h"
#include "startup/ComponentTypes.h"
#include "support/FolderLocator.h"
#include "support/SamplePaints.h"
#include "support/SampleUiRoot.h"
#include "support/TempDir.h"

namespace game {
namespace {

// A chassis with its turret base, a paintable body and a box collider; a turret of the middle weight.
std::string chassisPrefab(const std::string& name) {
    // The name is spliced in twice because the turret's mounting point is a path that starts at
    // the prefab's root, such as chassis_1001/TurretBase. The pair [1, 0.8] gives turrets of
    // tankType 1 a scale of 0.8, which the assembly test reads back from the mounted turret.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "ChassisController", "fields": {"TurretBasePoint": ")" +
           name + R"(/TurretBase",
                                                 "turretScaleMatch": [[1, 0.8]]}},
        {"type": "Rigidbody"}, {"type": "BoxCollider"}],
      "children": [{"name": "Body", "components": [{"type": "MeshRenderer", "fields": {"materials": ["tank_chassis_body"]}}]},
                   {"name": "TurretBase", "transform": {"position": [0, 0.6, 0]}}]})";
}
std::string turretPrefab(const std::string& name) {
    // The tankType of 1 has to match the first number of the chassis's turretScaleMatch pair;
    // otherwise the 0.8 scale would not be the one looked up. The material has the same name as
    // the chassis body's.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "TurretController", "fields": {"tankType": 1}}],
      "children": [{"name": "Gun", "components": [{"type": "MeshRenderer", "fields": {"materials": ["tank_chassis_body"]}}]}]})";
}

// A logged-in player wearing chassis 1001, turret 2001 and coating 3001 and owning 1002, 2002 and 3002;
// model templates that answer at once unless held; the coatings in a loaded bundle "paints".
class GarageAvatarTest : public InventoryTest {
protected:
    // Order matters here: component types are registered before any prefab naming them is
    // instantiated, and the equipment, entity manager, loader and paints are all ready before a
    // test calls enter().
    void SetUp() override {
        InventoryTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        // The path is a process-wide setting, so the old value is kept for TearDown to put back.
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(sample);
        Logger::logEnable = true;
        // The second argument tells worn from merely owned: the three items with 1 form the
        // complete set the garage shows on entry, and those with 0 are there to be tried on.
        s().eqcHandle.eqcUpdate({equip("1001", 1), equip("2001", 1), equip("3001", 1), equip("1002", 0),
                                 equip("2002", 0), equip("3002", 0)});
        engine::GameObject::Create("EntityRoot")->AddComponent<EntityManager>();
        // Stands in for the bundle loading. The bundle name is ignored, and the asset name alone,
        // such as Tank/turret_2002, decides which template is made.
        TemplateLibrary::current().loader = [this](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
            if (hold) {
                held[asset] = std::move(done);
                return;
            }
            done(templateOf(asset));
        };
        // Loading the paints needs frames to pass, so the fixture's frame() is handed over as the
        // way to advance the world.
        paints.load(*world, [this] { frame(); });
        openSampleUiRoot();
        startListener_ = [this] { ++starts; };
        finishListener_ = [this] { ++finishes; };
        // The listeners are members so that TearDown can hand the same callbacks to
        // RemoveListener; their lambdas capture this fixture and must not outlive it.
        Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_START), startListener_);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), finishListener_);
    }
    void TearDown() override {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_START), startListener_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), finishListener_);
        Logger::logEnable = false;
        InventoryTest::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets_);
    }

    // Builds a template on first request and returns the same object afterwards. The text after
    // the slash becomes the root's name: Tank/chassis_1002 yields chassis_1002, and since it
    // contains "chassis" it uses the chassis prefab, while other names get the turret prefab.
    engine::GameObject* templateOf(const std::string& asset) {
        auto& made = templates[asset];
        if (!made) {
            const bool chassis = asset.find("chassis") != std::string::npos;
            const std::string name = asset.substr(asset.find('/') + 1);
            made = engine::Object::Instantiate(
                engine::Prefab::parse(chassis ? chassisPrefab(name) : turretPrefab(name), asset));
            // The template is kept inactive so that it does not take part in the scene as a tank
            // part of its own.
            made->SetActive(false);
        }
        return made.get();
    }
    // Completes one parked load. The asset must have been requested while hold was set, since at()
    // throws for an unknown name.
    void answer(const std::string& asset) {
        // The callback is moved out and its entry erased before it runs, so that a new request for
        // the same asset made from inside it can be parked without being erased afterwards.
        auto done = std::move(held.at(asset));
        held.erase(asset);
        done(templateOf(asset));
    }
    GarageAvatar* enter() {
        // Entry goes through the same call the game uses, and one frame lets the work it queued
        // run. The cast gives null if the current player avatar is not a garage one, hence the
        // ASSERT_NE in the tests.
        TankBattleEntities().plyEnterGarage();
        frame();
        return dynamic_cast<GarageAvatar*>(PlayerAvatar::current());
    }
    void broadcastTry(const std::string& equipno) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY), equipno, false);
    }
    void broadcastTryOver() { Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false); }

    std::string shown(GarageAvatar& garage, int part) {
        // Part 1 is the turret and part 2 the chassis. A part without a model path reads as
        // "none", so a comparison fails cleanly rather than dereferencing null.
        const std::string* path = garage.chmGetPaperdollHandle()->spdGetModelPath(part);
        return path ? *path : "none";
    }
    engine::GameObject* model(GarageAvatar& garage, int part) {
        return garage.chmGetPaperdollHandle()->spdGetModel(part);
    }
    // The paint on the chassis body's material.
    std::string paint(GarageAvatar& garage) {
        auto* chassis = model(garage, 2);
        auto* renderer =
            chassis ? chassis->transform()->Find("Body")->gameObject()->GetComponent<engine::Renderer>()
                    : nullptr;
        // Each missing link, from the chassis to its first material, gives "none" instead of a
        // crash. The coating is recognised by the texture in the _Detail slot.
        if (!renderer || renderer->sharedMaterials.empty() || !renderer->sharedMaterials[0]) return "none";
        return renderer->sharedMaterials[0]->GetTexture("_Detail");
    }

    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
    // Owns the templates for the length of a test, so the raw pointers given to the load callbacks
    // stay valid.
    std::map<std::string, engine::Ref<engine::GameObject>> templates;
    bool hold = false;
    // Parked callbacks by asset name; a second request for the same asset replaces the first.
    std::map<std::string, TemplateCallback> held;
    SamplePaints paints;
    int starts = 0, finishes = 0;
    Callback<> startListener_, finishListener_;
    std::string savedAssets_;
};

TEST_F(GarageAvatarTest, EnteringTheGarageShowsTheWornTankAssembledAndOpensTheGarageScreenOnce) {
    // The capture has to exist before enter(), because the message it looks for is logged during
    // entry.
    engine::LogCapture log;
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->gameObject()->name(), "GarageTank");
    EXPECT_EQ(garage->entityId(), 100001) << "the player's user id";
    EXPECT_TRUE(log.contains("create entity finished"));

    EXPECT_EQ(shown(*garage, 2), "Tank/chassis_1001");
    EXPECT_EQ(shown(*garage, 1), "Tank/turret_2001");
    engine::Transform* chassis = model(*garage, 2)->transform();
    engine::Transform* turret = model(*garage, 1)->transform();
    // The chassis hangs directly under the avatar, and the turret under the chassis's base point,
    // so moving the avatar moves the whole tank.
    EXPECT_EQ(chassis->parent(), garage->transform());
    EXPECT_EQ(chassis->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(turret->parent()->gameObject()->name(), "TurretBase");
    EXPECT_NEAR(turret->localScale().x, 0.8f, 1e-5f) << "the chassis's scale for a middle-weight turret";
    EXPECT_EQ(chassis->Find("Body")->gameObject()->layer(), 14);
    EXPECT_EQ(turret->gameObject()->GetComponent<TurretController>()->operateType_, 1);
    auto* body = chassis->gameObject()->GetComponent<engine::Rigidbody>();
    // A display tank must stay where it is put, so physics may neither push it nor pull it down.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(paint(*garage), "Coating/camo_green");
    EXPECT_FALSE(garage->gatTryIsBusy());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(UIManager::instance()->currentPanel, std::optional<std::string>("GaragePanel"));
    // The stand is at z = 5 and the avatar ends at exactly (0, 0, 5), which shows that it takes
    // the stand's position as well as its parent.
    auto* root = engine::GameObject::Create("TankRoot")->transform();
    root->setPosition({0, 0, 5});
    TankBattleEntities().placePlayerAvatarUnder(*root);  // the garage level's stand
    EXPECT_EQ(garage->transform()->parent(), root);
    EXPECT_EQ(garage->transform()->position(), glm::vec3(0, 0, 5));

    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_EXPIRE), false);  // the worn set shows already
    EXPECT_EQ(starts, 1);
    garage->TryAllEquip("1001", "2001", "3002");  // only the coating differs: a rebuild that loads nothing
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 2);
    // The same transform as before proves that the chassis instance was kept through the rebuild
    // and only its paint changed.
    EXPECT_EQ(model(*garage, 2)->transform(), chassis);
    EXPECT_EQ(paint(*garage), "Coating/camo_desert");
}

// A garage screen that cannot be made does not leave the player behind the loading screen.
TEST_F(GarageAvatarTest, WhenTheGarageScreenFailsToLoadTheLoadingScreenStillCloses) {
    UIManager::instance()->assetFolder = "/nonexistent";
    UIManager::UIMShowLoading("LoadLevelPanel", nullptr);
    // Confirms that a loading screen is really open, since the check after entry would otherwise
    // pass without anything having been closed.
    ASSERT_TRUE(UIManager::instance()->currentLoading.has_value());
    engine::LogCapture log;
    ASSERT_NE(enter(), nullptr);
    EXPECT_FALSE(UIManager::instance()->currentLoading.has_value());
    EXPECT_EQ(log.count("garage panel failed to load"), 1u);
}

TEST_F(GarageAvatarTest, TheSampleTankPartsAssembleIntoTheGarageTank) {
    // With no loader set, the parts come from the sample assets, so the scales differ from the
    // inline prefabs: 1.0 here where the fixture's chassis gives 0.8.
    TemplateLibrary::current().loader = nullptr;  // the application's own tank templates
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(shown(*garage, 2), "Tank/chassis_1001");
    ASSERT_EQ(shown(*garage, 1), "Tank/turret_2001");
    engine::Transform* turret = model(*garage, 1)->transform();
    EXPECT_EQ(turret->parent()->gameObject()->name(), "TurretBase");
    EXPECT_EQ(model(*garage, 2)->transform()->parent(), garage->transform());
    EXPECT_NEAR(turret->localScale().y, 1.0f, 1e-5f) << "chassis 1001's scale for a middle-weight turret";
    EXPECT_EQ(paint(*garage), "Coating/camo_green");
    EXPECT_FALSE(garage->gatTryIsBusy());
    const auto* weapon = model(*garage, 1)->GetComponentInChildren<FireControlEx>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getCurLeftBullet(), 999) << "the display shows a loaded weapon";

    broadcastTry("2002");  // a heavy turret
    EXPECT_EQ(model(*garage, 1)->transform()->parent()->gameObject()->name(), "TurretBase");
    EXPECT_NEAR(model(*garage, 1)->transform()->localScale().y, 1.1f, 1e-5f);
}

TEST_F(GarageAvatarTest, TryOnsRebuildForAPartRepaintForACoatingAndTheEndPutsTheWornSetBack) {
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    // Kept to compare by pointer after the turret try-on: an equal path alone would not show
    // whether the chassis had been loaded again.
    engine::GameObject* chassis = model(*garage, 2);

    broadcastTry("2002");
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(shown(*garage, 1), "Tank/turret_2002");
    EXPECT_EQ(model(*garage, 1)->transform()->parent()->gameObject()->name(), "TurretBase");
    EXPECT_EQ(model(*garage, 2), chassis) << "the chassis is not reloaded";
    EXPECT_EQ(garage->tryTurretEquipno, "2002");
    broadcastTry("2002");
    EXPECT_EQ(starts, 2) << "the same try-on again does nothing";

    broadcastTry("3002");
    EXPECT_EQ(starts, 2) << "a coating repaints without a rebuild";
    EXPECT_EQ(paint(*garage), "Coating/camo_desert");
    EXPECT_EQ(garage->tryPaintEquipno, "3002");

    broadcastTry("5001");  // not a tank part
    // An item that is no tank part leaves the last accepted try-on in place, so the coating tried
    // before it is still recorded.
    EXPECT_EQ(garage->tryEquipno, "3002");

    broadcastTryOver();
    // Ending the try-on counts as the third rebuild: one for entry, one for turret 2002 and one to
    // bring back turret 2001. The coating in between added none.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(shown(*garage, 1), "Tank/turret_2001");
    EXPECT_EQ(paint(*garage), "Coating/camo_green");
    EXPECT_EQ(garage->tryTurretEquipno, "");
    EXPECT_EQ(garage->tryPaintEquipno, "");
    EXPECT_FALSE(garage->gatTryIsBusy());
}

TEST_F(GarageAvatarTest, WhileARebuildLoadsPartTryOnsAreDroppedAndCoatingsApplyAtOnce) {
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    // Set only after entry, so the worn tank is complete and just the try-on's load stays pending.
    hold = true;
    broadcastTry("2002");
    EXPECT_TRUE(garage->gatTryIsBusy());
    broadcastTry("1002");
    // No parked request means the chassis try-on was refused outright while the tank was busy, not
    // queued for later.
    EXPECT_FALSE(held.contains("Tank/chassis_1002"));
    broadcastTry("3002");
    EXPECT_EQ(paint(*garage), "Coating/camo_desert") << "on the chassis still shown";
    // Only the turret's answer is needed to end the rebuild, as the chassis was not requested
    // again.
    answer("Tank/turret_2002");
    frame();
    EXPECT_FALSE(garage->gatTryIsBusy());
    EXPECT_EQ(shown(*garage, 2), "Tank/chassis_1001") << "the chassis try-on was dropped";
    EXPECT_EQ(paint(*garage), "Coating/camo_desert") << "the rebuild paints the tried coating";
}

TEST_F(GarageAvatarTest, ATryOnWhoseModelNeverArrivesFreesTheTankForTheNextOne) {
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    hold = true;
    broadcastTry("2002");
    // Lets more than twenty seconds pass without an answer, long enough for the load to be given
    // up.
    run(20.2, 0.1);
    EXPECT_FALSE(garage->gatTryIsBusy()) << "the given-up load does not keep the tank busy";
    // The abandoned callback is dropped and the loader answers at once again, so the next try-on
    // does not depend on the old one.
    held.clear();
    hold = false;
    broadcastTry("1002");
    EXPECT_EQ(shown(*garage, 2), "Tank/chassis_1002");
    EXPECT_NE(model(*garage, 1), nullptr);
}

TEST_F(GarageAvatarTest, TheEndOfATryOnThatIsStillLoadingPutsTheWornTurretBackAfterTheLoad) {
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    hold = true;
    broadcastTry("2002");
    broadcastTryOver();  // the worn turret is still shown: nothing to reassign yet
    EXPECT_FALSE(held.contains("Tank/turret_2001"));
    // Released before the answer, because finishing turret 2002 leads to a load of the worn turret
    // 2001, which must then complete without being parked.
    hold = false;
    answer("Tank/turret_2002");
    frame();
    EXPECT_EQ(shown(*garage, 1), "Tank/turret_2001");
    EXPECT_EQ(model(*garage, 1)->transform()->parent()->gameObject()->name(), "TurretBase");
    EXPECT_EQ(paint(*garage), "Coating/camo_green");
    EXPECT_FALSE(garage->gatTryIsBusy());
}

TEST_F(GarageAvatarTest, WithoutACompleteWornSetNoTankShowsAndTheScreensAreToldSo) {
    // The update takes the turret and coating off and leaves chassis 1001 worn from SetUp, so the
    // set lacks two of its three parts.
    s().eqcHandle.eqcUpdate({equip("2001", 0), equip("3001", 0)});  // only the chassis is worn
    engine::LogCapture log;
    GarageAvatar* garage = enter();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(model(*garage, 2), nullptr);
    EXPECT_EQ(starts, 0);
    // The finish event comes without a start: no rebuild ran, yet listeners waiting for the tank
    // are still released. Calling onEnter() again raises it once more.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(UIManager::instance()->currentPanel, std::optional<std::string>("GaragePanel"));
    garage->onEnter();
    EXPECT_EQ(finishes, 2);
}

TEST_F(GarageAvatarTest, EnteringAgainReplacesTheDisplayTank) {
    GarageAvatar* first = enter();
    ASSERT_NE(first, nullptr);
    // A Ref turns false once its object is destroyed, whereas the raw pointer in first would
    // dangle and could not be tested.
    engine::Ref<GarageAvatar> old(first);
    GarageAvatar* second = enter();
    frame();
    EXPECT_FALSE(old);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shown(*second, 2), "Tank/chassis_1001");
    broadcastTry("2002");  // the destroyed tank no longer listens
    // The try-on reaches the second tank alone, so the replacement has its own working listeners.
    EXPECT_EQ(shown(*second, 1), "Tank/turret_2002");
}

}  // namespace
}  // namespace game
