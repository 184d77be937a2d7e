/*
 * Checks how a reward card reacts when someone in the room turns one, and how a boss damage row
 * marks the player's own entry. Objects and labels are built by hand instead of from prefabs. The
 * room's user list, filled in SetUp, turns the ids in events and damage records into names. Cards
 * are turned by broadcasting the room event, which every card hears and compares with its own
 * number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/flow/DPSbeKilled.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/battle_hud/RewardCardItem.h"
#include "services/room_team/RoomCaster.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

class RewardCardItemTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        Player::current()->user->set_id(1001);
        // 1001 is also the logged-in player's id, so one entry is the player and the other a
        // rival. The rival's name holds markup to check that it is shown literally.
        for (auto [id, name] : {std::pair{1001, "Me"}, {1002, "<i>Rival</i>"}}) {
            auto u = std::make_shared<protocol::RoomUser>();
            u->set_id(id);
            u->set_name(name);
            RoomCaster::instance->users.set(id, u);
        }
    }
    engine::ui::Text* textOn(engine::GameObject* parent, const char* name) {
        return world->createObject(name, parent->transform())->AddComponent<engine::ui::Text>();
    }
    RewardCardItem* card(int number) {
        auto* go = world->createObject("Card" + std::to_string(number));
        auto* c = go->AddComponent<RewardCardItem>();
        c->RewardCardId = number;
        c->UserNameText = textOn(go, "Name");
        c->RewardDes = textOn(go, "Des");
        c->CardCostText = textOn(go, "Cost");
        c->RewardIcon = world->createObject("Icon", go->transform())->AddComponent<engine::ui::Image>();
        c->CardCostObj = c->CardCostText->gameObject();
        // Awake is called by hand after the fields are set, so that it finds every label bound.
        c->Awake();
        return c;
    }
    static void turned(int count, std::int64_t who, int index, const std::string& item,
                       const std::string& star) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_OVER_REWARD), count, who, index, item, star,
                             false);
    }
};

TEST_F(RewardCardItemTest, OnlyTheTurnedCardShowsWhoTurnedItAndWhatItHeld) {
    RewardCardItem* two = card(2);
    RewardCardItem* five = card(5);
    EXPECT_EQ(two->CardCostText->text(), "20");
    EXPECT_FALSE(two->UserNameText->gameObject()->activeSelf());
    // The card is chosen by the third argument, 2, not by the leading count of 3. The user id is
    // looked up in the room's list to get the name.
    turned(3, 1002, 2, "4001", "3");
    EXPECT_TRUE(two->UserNameText->gameObject()->activeSelf());
    EXPECT_EQ(two->UserNameText->text(), "<i>Rival</i>");
    EXPECT_FALSE(two->UserNameText->supportRichText());
    EXPECT_FALSE(two->CardCostObj->activeSelf());
    EXPECT_EQ(two->RewardDes->text(), "3");
    EXPECT_EQ(two->RewardIcon->sprite(), "icon_item_4001");
    // Card 5 heard the same event and has to keep its cost and hide its name label.
    EXPECT_FALSE(five->UserNameText->gameObject()->activeSelf());
    EXPECT_TRUE(five->CardCostObj->activeSelf());
    // A card outside 1 to 8 takes no click.
    RewardCardItem* nine = card(9);
    nine->ChooseCard();
    // myId stays 0, so the click was dropped before anything was chosen.
    EXPECT_EQ(nine->myId, 0);
}

TEST_F(RewardCardItemTest, TheOwnBossDamageRowHasItsBackground) {
    auto* go = world->createObject("Row");
    auto* row = go->AddComponent<DpsItem>();
    row->UserNameText = textOn(go, "Name");
    row->UserDPSText = textOn(go, "Dps");
    auto* bg = world->createObject("Bg", go->transform());
    row->SelfBg = bg->AddComponent<engine::ui::Image>();
    row->refreshBossRank(DPSbeKilled(1001, 4200, 0));
    EXPECT_EQ(row->UserNameText->text(), "Me");
    EXPECT_EQ(row->UserDPSText->text(), "4200");
    EXPECT_TRUE(bg->activeSelf());
    // The same row is filled again for another player, so the background has to be switched off
    // explicitly and not just left alone.
    row->refreshBossRank(DPSbeKilled(1002, 10, 0));
    EXPECT_FALSE(bg->activeSelf());
}

}  // namespace
