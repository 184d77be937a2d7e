#include "HelperWorld.h"

#include "base/Errors.h"
#include "data/DataEquip.h"
#include "engine/Application.h"
#include "helpers/TankUtils.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/equip.h"

namespace game {
namespace {

using H = HelperUtils;

TEST(HelperTankPairsTest, ChassisAndTurretOfATankNumber) {
    std::optional<std::string> turret, chassis;
    H::hlpGetTankUpDownPart("2015", turret, chassis);
    EXPECT_EQ(turret, "2015");
    EXPECT_EQ(chassis, "1015");
    H::hlpGetTankUpDownPart("1015", turret, chassis);
    EXPECT_EQ(turret, "2015");
    EXPECT_EQ(chassis, "1015");
    H::hlpGetTankUpDownPart("2600", turret, chassis);  // a temporary turret has no halves
    EXPECT_EQ(turret, std::nullopt);
    EXPECT_EQ(chassis, std::nullopt);
    EXPECT_EQ(H::GetEquipNoByOrder(std::string("1015")), (std::array<std::string, 2>{"1015", "2015"}));
    EXPECT_EQ(H::GetEquipNoByOrder(std::string("2015")), (std::array<std::string, 2>{"1015", "2015"}));
}

// The sample scripts running over the sample data.
class HelperTankTest : public HelperWorld {
protected:
    void SetUp() override {
        HelperWorld::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        lua = engine::GameObject::Create("LuaGameManager")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->startWithAssetBundles("{}");
        lua->CallFunctionP("DataAccessor.ParserData", readSampleData());
    }
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        engine::Application::setStreamingAssetsPath(saved);
        HelperWorld::TearDown();
    }
    std::string saved;
    LuaManager* lua = nullptr;
};

TEST_F(HelperTankTest, ALevelOneTotalAddsTheUsedPartsThatTheRowLists) {
    // 1001 lists parts 1001_1 and 1001_2 and the scripts use both: a chassis's 0 + 10 + 10.
    EXPECT_FLOAT_EQ(H::hlpGetTankPropertyDefault("ui_property_attack", "1001"), 20.0f);
    auto owned = equip("1001", 1);
    owned->set_star(1);
    EXPECT_FLOAT_EQ(H::hlpGetTankPropertyDefault("attack", *owned), 0.0f);  // no fitted parts
    EXPECT_THROW(H::hlpGetTankPropertyDefault("attack", "1999"), KeyNotFoundError);

    EXPECT_EQ(H::hlpGetUseEquipPart("1001"), (std::vector<std::string>{"1001_1", "1001_2"}));
    EXPECT_EQ(H::GetPropertyKeys("chassis").size(), 3u);
    EXPECT_EQ(H::hlpGetTankPropertyUnit("ui_property_speed"), "km/h");
    // A piece's share of the attack rating: its own attack with its parts, half again; 1001 is not owned
    // here, so its parts count at level 1 (10 + 10).
    EXPECT_EQ(H::hlpGetTankAttackCount("1001"), 30);
    EXPECT_EQ(H::hlpGetTankAttackCount("2001"), 195);  // (120 + 10) * 1.5
}

TEST_F(HelperTankTest, APiecesOwnFiguresAreItsRowsWithItsParts) {
    // Turret 2001: attack 120 and its part 2001_1's 0 at level 1; interval 1500 ms and the part's 0.
    EXPECT_FLOAT_EQ(H::GetCoatingOnEquipLvupOverCount("2001", "3001", "attack"), 120.0f);
    EXPECT_FLOAT_EQ(H::GetCoatingOnEquipLvupOverCount("2001", "3001", "fireinterval"), 1500.0f);
    EXPECT_FLOAT_EQ(H::GetCoatingOnEquipLvupOverCount("1002", "", "speed"), 40.0f);  // km/h, undivided
    EXPECT_FLOAT_EQ(H::GetCoatingOnEquipLvupOverCount("1999", "", "speed"), 0.0f);   // no row
    // The windows multiply a speed by 36: the formula gives the row's km/h over it, and so its maximum.
    EXPECT_FLOAT_EQ(H::hlpGetTankPropertyMax("ui_property_maxspeed") * 36, 100.0f);
}

// Scripts read an equipment's properties as the core computes them.
TEST_F(HelperTankTest, ScriptsReadTheTankPropertiesTheCoreComputes) {
    for (const char* name : {"tkuGetattack", "tkuGetspeed", "tkuGetarmor", "tkuGethealthpoint"}) {
        SCOPED_TRACE(name);
        const std::string call = std::string("TankUtils.") + name;
        EXPECT_EQ(lua->CallFunctionPRet<int>(call, "1001", 1),
                  std::string(name) == "tkuGetattack"  ? TankUtils::tkuGetattack("1001", 1, nullptr)
                  : std::string(name) == "tkuGetspeed" ? TankUtils::tkuGetspeed("1001", 1, nullptr)
                  : std::string(name) == "tkuGetarmor" ? TankUtils::tkuGetarmor("1001", 1, nullptr)
                                                       : TankUtils::tkuGethealthpoint("1001", 1, nullptr));
    }
}

TEST_F(HelperTankTest, AccessoriesReachTheirScriptAndShownValuesScaleOnlyForATriedTank) {
    const std::vector<std::shared_ptr<protocol::Accessory>> fitted{std::make_shared<protocol::Accessory>(),
                                                                   std::make_shared<protocol::Accessory>()};
    EXPECT_FLOAT_EQ(H::GetAccessoryDataCount("1001", fitted, "attack"), 2.0f);
    EXPECT_FLOAT_EQ(H::GetAccessoryDataCount("1001", {}, "attack"), 0.0f);

    EXPECT_FLOAT_EQ(H::GetReSetPropertyCount("attack", 200), 200) << "nothing tried on";
    Player::current()->setCurtryequipno(std::string("1001"));
    EXPECT_FLOAT_EQ(H::GetReSetPropertyCount("attack", 200), 200) << "the figure in its own unit";
    Player::current()->setCurtryequipno(std::string("1999"));
    EXPECT_FLOAT_EQ(H::GetReSetPropertyCount("attack", 200), 200) << "a tank without rows";
}

}  // namespace
}  // namespace game
