/*
 * Builds room tanks as plain records, from a row of the PvE table or from three given items, and
 * reads their fields back without spawning anything. For the player's own id the second way
 * prefers what the player wears. Worn equipment is held by the shared ModuleServices, so the test
 * that changes it clears it at both ends. The last test loads a patched table to reach a row that
 * is no tank.
 */
#include "LocalRoomFixture.h"
#include "battle/flow/NpcCreate.h"
#include "data/DataPveNpc.h"
#include "engine/Debug.h"
#include "protocol/account_items/equip.h"
#include "protocol/room/room_tank.h"
#include "services/inventory/EquipCaster.h"

namespace game {
namespace {

class NpcCreateTest : public LocalRoomTest {
protected:
    // The reference points into the loaded tables, so fetch the row after loadDataText() and not
    // before.
    static const PveNpcInfo& row(const char* id) {
        return DataAccessor::instance().pveNpcGetData()->npcGet(id);
    }
    static std::shared_ptr<protocol::Equip> worn(const char* equipno) {
        auto e = std::make_shared<protocol::Equip>();
        e->set_equipno(std::string(equipno));
        // Level 3 differs from the 1 in the given items, so chassisLv() shows which of the two a
        // part came from.
        e->set_lv(3);
        e->set_used(1);
        return e;
    }
};

TEST_F(NpcCreateTest, AComputerTankFromItsRowHasTheRowsPartsMagazineViewAndAFreshEngine) {
    const auto tank = NpcCreate::tankCreate(99, &row("pve_tank_2"), nullptr);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->id(), 99);
    EXPECT_EQ(tank->chassisEquipno(), "1001");
    EXPECT_EQ(tank->turretEquipno(), "2001");
    EXPECT_EQ(tank->paintEquipno(), "3001");
    EXPECT_EQ(tank->bullet(), 30);
    EXPECT_EQ(tank->view(), 1000);
    EXPECT_GT(tank->healthpoint(), 0.0f);
    // The current health is the full health cut to a whole number.
    EXPECT_EQ(tank->curHealthpoint(), static_cast<std::int32_t>(tank->healthpoint()));
    // The turret's 1500 ms (the chassis adds none), in the seconds the weapon counts in.
    EXPECT_FLOAT_EQ(tank->fireinterval(), 1.5f);
    ASSERT_NE(tank->tankengine(), nullptr);
    const auto& states = tank->tankengine()->engineState();
    const char* ids[] = {"track", "bullet", "fuel", "tower", "gun", "power"};
    // The size is asserted first because the loop uses the same index on the six ids. The order
    // matters too, since each state is compared with the id at its own place.
    ASSERT_EQ(states.size(), 6u);
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i]->id(), ids[i]);
        EXPECT_EQ(states[i]->state(), 100);
        EXPECT_EQ(states[i]->endtime(), -1);
    }
}

TEST_F(NpcCreateTest, ThePlayersOwnTankFillsEachPartThePlayerLacksFromTheGivenItems) {
    const NpcCreate::SimpleEquipInfo chassis{"1001", 1, 1}, turret{"2001", 1, 1}, paint{"3001", 1, 1};
    // Clears equipment left by the setup or an earlier test, so that the first tank falls back on
    // all three given items.
    ModuleServices::current()->eqcHandle.eqcLogout();
    // No equipment at all: the given items.
    auto tank = NpcCreate::tankCreate(kMe, chassis, turret, paint, nullptr);
    EXPECT_EQ(tank->chassisEquipno(), "1001");
    // Only a chassis worn: turret and paint come from the given items, not from nothing.
    ModuleServices::current()->eqcHandle.eqcUpdate({worn("1002")});
    tank = NpcCreate::tankCreate(kMe, chassis, turret, paint, nullptr);
    EXPECT_EQ(tank->chassisEquipno(), "1002");
    // The worn chassis brings its own level along with its number, while the two missing parts are
    // filled in one by one.
    EXPECT_EQ(tank->chassisLv(), 3);
    EXPECT_EQ(tank->turretEquipno(), "2001");
    EXPECT_EQ(tank->paintEquipno(), "3001");
    EXPECT_EQ(tank->bullet(), 30);
    // Another id never takes the player's parts.
    EXPECT_EQ(NpcCreate::tankCreate(99, chassis, turret, paint, nullptr)->chassisEquipno(), "1001");
    ModuleServices::current()->eqcHandle.eqcLogout();
}

TEST_F(NpcCreateTest, ARowThatIsNoTankBuildsATankWithoutPartsAndSaysSo) {
    auto data = boost::json::parse(patchedData()).as_object();
    auto& rows = data["pvenpc"].as_object();
    // This is a copy, while rows refers into data, so the edits below leave pve_tank_2 as it was
    // and the new row is added beside it.
    auto tower = rows["pve_tank_2"].as_object();
    tower["id"] = "pve_tower";
    tower["type"] = "building";
    tower.erase("equips");
    rows["pve_tower"] = tower;
    DataAccessor::instance().loadDataText(boost::json::serialize(data));
    // Capturing starts after the tables are loaded, so messages from the load cannot satisfy the
    // check below.
    engine::LogCapture log;
    const auto tank = NpcCreate::tankCreate(99, &row("pve_tower"), nullptr);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->chassisEquipno(), "");
    EXPECT_EQ(tank->bullet(), 0);
    EXPECT_TRUE(log.contains("PvE enemy 'pve_tower' names no chassis"));
}

}  // namespace
}  // namespace game
