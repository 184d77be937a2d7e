#include <gtest/gtest.h>

#include <string>

#include <boost/json.hpp>

#include "data/DataEquip.h"
#include "data/DataPveNpc.h"
#include "data/TableFixture.h"
#include "engine/Transform.h"
#include "resources/PaperdollCaster.h"
#include "resources/PaperdollSettingType.h"
#include "resources/TankModelParts.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

using namespace PaperdollSpace;

class PaperdollTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        const auto data = boost::json::parse(readSampleData()).as_object();
        tanks = tableFrom<DataPveNpc>("pvenpc", boost::json::serialize(data.at("pvenpc")));
        equips = tableFrom<DataEquip>("equip", boost::json::serialize(data.at("equip")));
        master = engine::GameObject::Create("avatar");
        master->transform()->setEulerAngles({0, 90, 0});
        master->transform()->setPosition({5, 0, 0});
    }

    std::shared_ptr<DataPveNpc> tanks;
    std::shared_ptr<DataEquip> equips;
    engine::GameObject* master = nullptr;
};

TEST_F(PaperdollTest, TheTutorialBattleAssemblesTheTutorialTankParts) {
    EXPECT_FALSE(TankModelParts::forBattleType("TEAM_BATLE", *tanks, *equips));
    auto parts = TankModelParts::forBattleType("TUTORIAL_FB", *tanks, *equips);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->chassis, "Tank/chassis_1001");
    EXPECT_EQ(parts->turret, "Tank/turret_2001");
    EXPECT_EQ(parts->paint, "Coating/camo_green");

    PaperdollCaster caster(master);
    parts->applyTo(caster);
    int finished = 0;
    caster.padRefresh([&] { ++finished; }, false);
    EXPECT_EQ(finished, 1);
    ASSERT_NE(caster.spdGetModel(TankModelParts::kChassisPart), nullptr);
    EXPECT_EQ(*caster.spdGetModelPath(TankModelParts::kTurretPart), "Tank/turret_2001");
    engine::Transform* chassis = caster.spdGetModel(TankModelParts::kChassisPart)->transform();
    EXPECT_EQ(chassis->parent(), master->transform());
    EXPECT_EQ(chassis->localPosition(), glm::vec3(0.0f));
    EXPECT_NE(FindChildByName("TurretBase", chassis), nullptr);
    EXPECT_EQ(FindChildByName("chassis_1001(Clone)", chassis) == chassis ||
                  FindChildByName(chassis->gameObject()->name(), chassis) == chassis,
              true);

    caster.padRefresh([&] { ++finished; }, false);  // nothing changed: no answer
    EXPECT_EQ(finished, 1);
    caster.padUnloadAllModels(nullptr, false, false);
    EXPECT_EQ(caster.spdGetModel(TankModelParts::kChassisPart), nullptr);
}

TEST_F(PaperdollTest, APartThatNeverAnswersIsGivenUpAfterTwentySeconds) {
    TemplateLibrary::current().loader = [](const std::string&, const std::string&, TemplateCallback) {};
    PaperdollCaster caster(master);
    caster.padSetModel(2, "Tank/chassis_1001", false, nullptr, false);
    caster.padSetModel(1, "Tank/turret_2001", false, nullptr, false);
    int finished = 0;
    caster.padRefresh([&] { ++finished; }, false);
    run(19.9, 0.1);
    EXPECT_TRUE(caster.isLoading());
    run(20.2, 0.1);  // the second part waits its own twenty seconds
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(caster.spdGetModel(1), nullptr);
}

TEST_F(PaperdollTest, CommonModelBuildsPartsAtTheMastersOriginOrNothing) {
    PaperdollSettingType none(std::vector<ModelInfo>{});
    EXPECT_FALSE(none.modelInfos_);
    EXPECT_FALSE(PaperdollSettingType("", "").modelInfos_);
    EXPECT_TRUE(ModelInfo("a", "t", 1).Equals(ModelInfo("a", "t", 2).Clone().get()));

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
