#include "GarageFixture.h"
#include "data/DataShop.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/FightingEquipWindow.h"

namespace game {
namespace {

std::shared_ptr<protocol::Equip> owned(const std::string& no, int lefttime) {
    auto e = std::make_shared<protocol::Equip>();
    e->set_id("e" + no);
    e->set_equipno(no);
    e->set_lefttime(lefttime);
    return e;
}

std::vector<std::string> numbers(const std::vector<std::shared_ptr<ShopItemInfo>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->itemNo);
    return out;
}

// The tank change lists what the player owns with time left; temporary turrets and expired parts never.
TEST_F(GarageTest, TheTankChangeListsOwnedPartsWithTimeLeftAndNoTemporaryOnes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{});  // none owned
    s().eqcLogin({owned("1002", 0), owned("2002", -1), owned("2600", -1)});
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{});  // expired
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_turret")), V{"2002"});
    s().eqcUpdate({owned("1002", -1)});
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{"1002"});
}

}  // namespace
}  // namespace game
