#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Transform.h"
#include "resources/PaperdollCaster.h"
#include "resources/TankModelParts.h"
#include "support/SampleWorld.h"
#include "ui/UIAvatar.h"
#include "ui/UiTankSource.h"

namespace game {
namespace {

struct TankSource : UiTankSource {
    std::string battleType;
    std::vector<std::string> equips;
    std::string currentRoomBattleType() override { return battleType; }
    std::vector<std::string> currentTankEquips() override { return equips; }
};

// The sample's tank templates and game data; the player drives chassis 1002 with turret 2002.
class UIAvatarTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        DataAccessor::instance().loadDataText(readSampleData());
        source->equips = {"1002", "2002", "3002"};
        world->facility<Services>().provide<UiTankSource>(source);
        avatar = engine::GameObject::Create("ModelAvatar")->AddComponent<UIAvatar>();
        avatar->SetCallBack([this] { ++ready; });
    }
    engine::GameObject* part(int id) { return avatar->paperdoll().spdGetModel(id); }
    std::string path(int id) {
        const std::string* p = avatar->paperdoll().spdGetModelPath(id);
        return p ? *p : "none";
    }

    std::shared_ptr<TankSource> source = std::make_shared<TankSource>();
    UIAvatar* avatar = nullptr;
    int ready = 0;
};

TEST_F(UIAvatarTest, TheCurrentTankIsAssembledUnderTheAvatarAndCallsBackOnce) {
    avatar->avtResetEquip();
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1002");
    EXPECT_EQ(path(TankModelParts::kTurretPart), "Tank/turret_2002");
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_desert");
    ASSERT_NE(part(TankModelParts::kChassisPart), nullptr);
    engine::Transform* chassis = part(TankModelParts::kChassisPart)->transform();
    EXPECT_EQ(chassis->parent(), avatar->transform());
    EXPECT_EQ(part(TankModelParts::kTurretPart)->transform()->parent()->gameObject()->name(), "TurretBase");
    EXPECT_EQ(part(TankModelParts::kTurretPart)->layer(), ClientConfig::LAYER_AVATAR);
    EXPECT_FALSE(avatar->bUpdatePapderdoll_);
    EXPECT_EQ(ready, 1);

    avatar->avtResetEquip();  // the callback was used up
    run(0.1);
    EXPECT_EQ(ready, 1);
}

TEST_F(UIAvatarTest, TheTutorialRoomShowsTheTutorialTankWhateverThePlayerOwns) {
    source->battleType = ClientConfig::BATTLE_TYPE_TUTORIAL_FB;
    avatar->avtResetEquip();
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1001");
    EXPECT_EQ(path(TankModelParts::kTurretPart), "Tank/turret_2001");
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_green");
    EXPECT_EQ(ready, 1);
}

TEST_F(UIAvatarTest, APreviewReassemblesOnlyWhenTheShownPartsDiffer) {
    avatar->avtResetEquip();
    run(0.1);
    int previewed = 0;
    avatar->avtPreviewEquip("1001", [&] { ++previewed; });  // a chassis: the current ones already show
    run(0.1);
    EXPECT_EQ(previewed, 0);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1002");

    source->equips = {"1001", "2002", "3003"};
    avatar->avtPreviewEquip("3001", [&] { ++previewed; });  // a paint: recorded, nothing reassembles
    EXPECT_EQ(avatar->coatingAsset, "Coating/camo_snow");
    avatar->avtPreviewEquip("1999", [&] { ++previewed; });
    run(0.1);
    EXPECT_EQ(path(TankModelParts::kChassisPart), "Tank/chassis_1001");
    EXPECT_EQ(previewed, 1);
}

TEST_F(UIAvatarTest, WithoutATurretTheModelStaysIncompleteAndNobodyIsCalled) {
    source->equips = {"1002"};
    avatar->avtResetEquip();
    run(0.1);
    EXPECT_NE(part(TankModelParts::kChassisPart), nullptr);
    EXPECT_EQ(part(TankModelParts::kTurretPart), nullptr);
    EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace game
