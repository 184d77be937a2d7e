/*
 * Tests how PaperdollCaster turns assignments of model paths to part ids into loaded models.
 * padSetModel records an assignment; a refresh, called directly or asked for by padSetModel's
 * third argument, loads the parts that differ one after another through TemplateLibrary and ends
 * in the finish callback or in loadAbandoned. holdLoads() swaps in a loader that stores the
 * callbacks, so a test decides with answer() when a model arrives; without it the application's
 * templates answer at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/Logger.h"
#include "data/DataEquip.h"
#include "data/DataPveNpc.h"
#include "data/TableFixture.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "resources/PaperdollCaster.h"
#include "resources/PaperdollSettingType.h"
#include "resources/TankModelParts.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

using namespace PaperdollSpace;

constexpr const char* kChassis = "Tank/chassis_1001";
constexpr const char* kTurret = "Tank/turret_2001";

class PaperdollTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        Logger::logEnable = true;
        master = engine::GameObject::Create("avatar");
        // The caster is made after the base SetUp because it works on objects of that world, and
        // TearDown drops it before the world goes.
        caster = std::make_unique<PaperdollCaster>(master);
        caster->loadAbandoned = [this] { ++abandoned; };
    }
    void TearDown() override {
        caster.reset();
        Logger::logEnable = false;
        SampleWorld::TearDown();
    }

    // Model loads answer only when the test says so, with a template of their own.
    void holdLoads() {
        TemplateLibrary::current().loader = [this](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
            order.push_back(asset);
            // One callback is kept per asset, so a repeated request for the same asset replaces
            // the earlier one. The order list still records both requests.
            pending[asset] = std::move(done);
        };
    }
    void answer(const std::string& asset) {
        auto* templ = engine::GameObject::Create("template " + asset);
        templ->SetActive(false);
        // The callback is taken out and its entry erased before the call, because the call may
        // lead to a new request for the same asset; erasing afterwards would drop that one.
        // Answering an asset nobody asked for makes at() throw.
        auto done = std::move(pending.at(asset));
        pending.erase(asset);
        done(templ);
    }
    std::string shown(int partId) const {
        const std::string* path = caster->spdGetModelPath(partId);
        return path ? *path : "none";
    }
    std::function<void()> countFinished() {
        return [this] { ++finished; };
    }

    engine::GameObject* master = nullptr;
    std::unique_ptr<PaperdollCaster> caster;
    std::map<std::string, TemplateCallback> pending;
    std::vector<std::string> order;
    int finished = 0, abandoned = 0;
};

TEST_F(PaperdollTest, AssignmentKeepsOnePartPerPathAndMovesAPathToItsNewPart) {
    caster->padSetModel(2, kChassis, false, nullptr, false);
    caster->padSetModel(1, kTurret, false, nullptr, false);
    // After the first two calls the chassis belongs to part 2 and the turret to part 1. This call
    // moves the chassis to part 1, which pushes out the turret, and part 2 is left with nothing,
    // so a single entry remains.
    caster->padSetModel(1, kChassis, false, nullptr, false);  // the chassis path moves to part 1
    using Assignment = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(caster->modelPathToPartId(), (Assignment{{kChassis, 1}}));
    caster->padSetModel(2, kTurret, false, nullptr, false);
    // Repeating an assignment adds no second entry.
    caster->padSetModel(2, kTurret, false, nullptr, false);
    EXPECT_EQ(caster->modelPathToPartId(), (Assignment{{kChassis, 1}, {kTurret, 2}}));
    EXPECT_EQ(caster->spdGetPartCount(), 0) << "nothing loads before a refresh";
}

TEST_F(PaperdollTest, ARefreshLoadsPartsInTheirOrderAndReloadsOnlyWhatChanged) {
    holdLoads();
    caster->padSetModel(2, kChassis, false, nullptr, false);
    // The third argument starts the refresh. Parts load in the order they were assigned, not by
    // id, so part 2 is asked for before part 1.
    caster->padSetModel(1, kTurret, true, countFinished(), false);
    EXPECT_TRUE(caster->isBusy());
    answer(kChassis);
    frame();
    ASSERT_EQ(order, (std::vector<std::string>{kChassis, kTurret})) << "one part after another";
    EXPECT_EQ(shown(2), kChassis);
    EXPECT_EQ(shown(1), "none");
    answer(kTurret);
    frame();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(caster->isBusy());
    EXPECT_EQ(caster->spdGetPartCount(), 2);
    engine::GameObject* chassis = caster->spdGetModel(2);
    engine::GameObject* turret = caster->spdGetModel(1);
    ASSERT_TRUE(chassis && turret);
    EXPECT_EQ(chassis->transform()->parent(), nullptr) << "placing the model is the owner's work";
    EXPECT_TRUE(chassis->activeSelf());

    caster->padRefresh(countFinished(), false);  // nothing differs: done in its first step
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(order.size(), 2u);

    // A Ref notices when its object is destroyed, whereas the raw pointer would keep its value and
    // could not be tested.
    engine::Ref<engine::GameObject> oldTurret(turret);
    caster->padSetModel(1, "Tank/turret_2002", true, countFinished(), false);
    answer("Tank/turret_2002");
    frame();
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(caster->spdGetModel(2), chassis) << "the unchanged chassis is not reloaded";
    EXPECT_EQ(shown(1), "Tank/turret_2002");
    frame();
    EXPECT_FALSE(oldTurret) << "the replaced model is destroyed";
}

TEST_F(PaperdollTest, TheSampleTankPartsLoadFromTheApplicationsTemplates) {
    const auto data = boost::json::parse(readSampleData()).as_object();
    const auto tanks = tableFrom<DataPveNpc>("pvenpc", boost::json::serialize(data.at("pvenpc")));
    const auto equips = tableFrom<DataEquip>("equip", boost::json::serialize(data.at("equip")));
    EXPECT_FALSE(TankModelParts::forBattleType("TEAM_BATLE", *tanks, *equips));
    auto parts = TankModelParts::forBattleType("TUTORIAL_FB", *tanks, *equips);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->chassis, kChassis);
    EXPECT_EQ(parts->turret, kTurret);
    EXPECT_EQ(parts->paint, "Coating/camo_green");

    parts->applyTo(*caster);
    // No frame is needed: the application's templates answer inside the call, so the whole task
    // has finished when padRefresh returns.
    caster->padRefresh(countFinished(), false);
    EXPECT_EQ(finished, 1);
    ASSERT_NE(caster->spdGetModel(TankModelParts::kChassisPart), nullptr);
    EXPECT_EQ(shown(TankModelParts::kTurretPart), kTurret);
    // With the last argument false the assignments are dropped along with the models. The unload
    // test further down passes true there and keeps both assignments.
    caster->padUnloadAllModels(nullptr, false, false);
    EXPECT_EQ(caster->spdGetModel(TankModelParts::kChassisPart), nullptr);
    EXPECT_TRUE(caster->modelPathToPartId().empty());
}

TEST_F(PaperdollTest, AModelThatNeverArrivesIsGivenUpAfterTwentySecondsAndTheOwnerIsTold) {
    holdLoads();
    engine::LogCapture log;
    caster->padSetModel(2, kChassis, false, nullptr, false);
    caster->padRefresh(countFinished(), false);
    // 19.9 s stays just under the limit of 20 s and the next 0.3 s brings the total to 20.2 s.
    // Giving up calls loadAbandoned, not the finish callback, so an owner has to listen to both.
    run(19.9, 0.1);
    EXPECT_EQ(abandoned, 0);
    run(0.3, 0.1);
    EXPECT_TRUE(log.contains("Miss Load Model: Tank/chassis_1001, isLoadTimeout = True"));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(abandoned, 1);
    EXPECT_TRUE(caster->isBusy()) << "until the next refresh";

    // The held callback is dropped too, so the abandoned request can no longer answer. The
    // assignment survives the timeout, which is why a plain refresh is enough to load the chassis.
    pending.clear();
    TemplateLibrary::current().loader = nullptr;  // the application's templates answer at once
    caster->padRefresh(countFinished(), false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown(2), kChassis);
}

TEST_F(PaperdollTest, NamesOutsideTheAssetsFailLikeAMissingModel) {
    // Covers an absent name, climbing out of the assets, a leading slash, ".." inside the path, a
    // backslash and an empty name. They all end the same way and without a frame: one log line
    // marked as no timeout, and one loadAbandoned call.
    for (const char* name : {"Tank/none", "../Tank/chassis_1001", "/Tank/chassis_1001", "Tank/../Tank/x",
                             "Tank\\chassis_1001", ""}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        const int before = abandoned;
        // A new caster for each name keeps an earlier failure from marking the next one as busy.
        PaperdollCaster other(master);
        other.loadAbandoned = [this] { ++abandoned; };
        other.padSetModel(2, name, true, countFinished(), false);
        EXPECT_TRUE(log.contains(std::string("Miss Load Model: ") + name + ", isLoadTimeout = False"));
        EXPECT_EQ(abandoned, before + 1);
        EXPECT_EQ(other.spdGetModel(2), nullptr);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(PaperdollTest, APartReassignedWhileItLoadsEndsTheLoadSilently) {
    holdLoads();
    caster->padSetModel(2, kChassis, false, nullptr, false);
    caster->padRefresh(countFinished(), false);
    // Only the assignment changes here; no refresh is asked for. When the old answer arrives, its
    // path no longer matches the part, so no model is made and the task ends through loadAbandoned
    // without the finish callback.
    caster->padSetModel(2, "Tank/chassis_1002", false, nullptr, false);
    answer(kChassis);
    frame();
    EXPECT_EQ(caster->spdGetModel(2), nullptr) << "the stale model is not made";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(abandoned, 1);
    EXPECT_TRUE(pending.empty()) << "the task did not go on to another part";
}

TEST_F(PaperdollTest, UnloadWaitsForABusyLoadUnlessForcedAndARefreshRestartsFromNothing) {
    holdLoads();
    caster->padSetModel(2, kChassis, false, nullptr, false);
    caster->padSetModel(1, kTurret, true, countFinished(), false);
    answer(kChassis);
    frame();
    ASSERT_EQ(shown(2), kChassis);

    engine::LogCapture log;
    int unloaded = 0;
    // The second argument is the force flag. Without it a busy caster keeps its models and drops
    // the request: the callback is not called, so the caller has to ask again.
    caster->padUnloadAllModels([&] { ++unloaded; }, false, false);
    EXPECT_TRUE(log.contains("paperdoll is busy. Attempt unload all of models failure."));
    EXPECT_EQ(unloaded, 0);
    EXPECT_EQ(shown(2), kChassis);

    // The interrupted task's turret callback is still held at this point. Answering it must not
    // place a turret, because the new task starts again with the chassis and asks for the turret
    // only after that.
    caster->padRefresh(countFinished(), false);  // interrupts: the chassis goes and comes back
    EXPECT_EQ(shown(2), "none");
    answer(kTurret);  // the stopped task's answer changes nothing
    frame();
    EXPECT_EQ(shown(1), "none");
    answer(kChassis);
    frame();
    answer(kTurret);
    frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(caster->spdGetPartCount(), 2);

    caster->padUnloadAllModels([&] { ++unloaded; }, false, true);
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(caster->spdGetPartCount(), 0);
    EXPECT_EQ(caster->modelPathToPartId().size(), 2u) << "only the models went";
}

TEST_F(PaperdollTest, ARefreshBeforeAnyAssignmentDoesNothing) {
    engine::LogCapture log;
    // Without an assignment the refresh returns early and the finish callback stays silent, so
    // code that waits for it would wait in vain.
    caster->padRefresh(countFinished(), false);
    EXPECT_TRUE(log.contains("paperdoll isDirty_ false"));
    EXPECT_EQ(finished, 0);
}

TEST_F(PaperdollTest, CommonModelBuildsPartsAtTheMastersOriginOrNothing) {
    // The master is turned and moved so that zero local position and rotation prove the part was
    // placed relative to it; at the world origin both placements would look alike.
    master->transform()->setEulerAngles({0, 90, 0});
    master->transform()->setPosition({5, 0, 0});
    PaperdollSettingType none(std::vector<ModelInfo>{});
    EXPECT_FALSE(none.modelInfos_);
    EXPECT_FALSE(PaperdollSettingType("", "").modelInfos_);
    // Equality leaves the third value out: 1 and 2 still compare equal when the first two match.
    EXPECT_TRUE(ModelInfo("a", "t", 1).Equals(ModelInfo("a", "t", 2).Clone().get()));

    // The missing model is left out of the result and does not fail the whole build, so the map,
    // keyed by path, holds one entry. Callers should look a path up before relying on it.
    PaperdollSettingType setting({ModelInfo("Tank/chassis_1002", "", 2), ModelInfo("Tank/missing", "", 1)});
    std::optional<PaperdollModelType> built;
    setting.pstCreateCommonModel(master, [&](PaperdollModelType m) { built = m; });
    ASSERT_TRUE(built && built->modelParts);
    ASSERT_EQ(built->modelParts->size(), 1u);
    engine::GameObject* part = built->modelParts->at("Tank/chassis_1002").get();
    EXPECT_EQ(part->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(part->transform()->localEulerAngles().y, 0.0f, 1e-3);
    built->pmdManualDestruct();
    EXPECT_FALSE(built->modelParts);
}

}  // namespace
}  // namespace game
