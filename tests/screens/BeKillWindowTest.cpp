/*
 * Opens the killed window over a prepared room and checks its countdown, revive price, free
 * revives and skin picture. SetUp fills the shared Player and RoomCaster state, each test adjusts
 * the balance or a member, and open() then shows the window with the killer's id as its parameter.
 * Those changes have to come before open(), because the tests read the labels straight after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/tanks/entity/EntityManager.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/BeKillWindow.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"

#include "ProbeEntity.h"
#include "ScreenWorld.h"

using namespace game;

namespace {

constexpr std::int64_t kMe = 1001, kKiller = 1002;

// The killed window over a "teamfight" room (respawn 5000 ms, revive 50 crystals) with the player and
// its killer as members.
class BeKillWindowTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        world->createObject("Timers")->AddComponent<TimerManager>();
        world->createObject("Entities")->AddComponent<EntityManager>();
        // The tank carries the same id that open() passes as "Killer", so the window's killer
        // exists both as an entity and as a room member.
        world->createObject("KillerTank")->AddComponent<ProbeEntity>()->take(kKiller);  // the killer's tank
        Player::current()->user->set_id(kMe);
        // A fatal assertion, since the lines below dereference the room instance.
        ASSERT_NE(RoomCaster::instance, nullptr);
        RoomCaster::instance->setRoomno(std::string("teamfight"));
        RoomCaster::instance->users.set(kMe, member(kMe, "Me", 0));
        RoomCaster::instance->users.set(kKiller, member(kKiller, "<b>Rival</b>", 0));
    }
    void TearDown() override {
        // Timers left by a window that is still open are dropped before the world they belong to
        // is torn down.
        TimerManager::tmmPopAll();
        ScreenWorld::TearDown();
    }
    // Builds a room member at level 7, the level the first test expects back as "LV. 7". A
    // freeRevives of 0 makes the window show the crystal price.
    static std::shared_ptr<protocol::RoomUser> member(std::int64_t id, const std::string& name,
                                                      int freeRevives) {
        auto u = std::make_shared<protocol::RoomUser>();
        u->set_id(id);
        u->set_name(name);
        u->set_lv(7);
        u->set_viprelive(freeRevives);
        return u;
    }
    void crystals(std::int64_t amount) {
        ModuleServices::current()->eccHandle.eccUpdate("crystal", amount, false, 0);
    }
    // Returns null when the window did not open or lacks its component, so every caller asserts on
    // the result before using it.
    BeKillWindow* open() {
        const WindowParams params{{"Killer", kKiller}};
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(BeKillWindow::kWindowName, &params, r);
        auto* go = UIManager::UIMGetOpened(BeKillWindow::kWindowName);
        return go ? go->GetComponent<BeKillWindow>() : nullptr;
    }
};

TEST_F(BeKillWindowTest, TheCountdownRunsFromTheRespawnTimeLessOneSecondDownToZeroAndStops) {
    crystals(500);
    BeKillWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The name is shown as it stands, never read as markup.
    EXPECT_EQ(w->KillerNameTx->text(), "<b>Rival</b>");
    EXPECT_FALSE(w->KillerNameTx->supportRichText());
    EXPECT_EQ(w->KillerLvTx->text(), "LV. 7");
    // The first reading is taken before any frame: 5000 ms is 5 s, less one gives "4". Six
    // one-second frames then add 3, 2, 1, 0, 0, 0, where the last two show that the count stays at
    // zero.
    std::vector<std::string> shown{w->ReviveTime->text()};
    for (int i = 0; i < 6; ++i) {
        frame(1.0);
        shown.push_back(w->ReviveTime->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0", "0", "0"}));
    // An id of 0 means that no timer is held any more once the count has run out.
    EXPECT_EQ(w->_timerid, 0u);
}

TEST_F(BeKillWindowTest, TheReviveIsUsableOnlyWithThePriceInCrystals) {
    struct Case {
        std::int64_t owned;
        bool usable;
    };
    // The two balances sit on either side of the price of 50: 49 is one short and 50 is just
    // enough.
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        crystals(c.owned);
        BeKillWindow* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ReviveCost->text(), "50");
        EXPECT_EQ(w->rebornBtn->interactable(), c.usable) << c.owned;
        EXPECT_EQ(w->canntBuyTx->gameObject()->activeSelf(), !c.usable) << c.owned;
        // Dark on the button as its caption, grey when it cannot be paid.
        EXPECT_EQ(w->ReviveCost->color(), c.usable ? glm::vec4(44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1)
                                                   : glm::vec4(0.5f, 0.5f, 0.5f, 1))
            << c.owned;
        // The window is closed and a frame run, so that the next pass opens it anew under the
        // other balance instead of reading the old labels.
        UIManager::UIMCloseWindow(BeKillWindow::kWindowName, false, false);
        frame();
    }
}

TEST_F(BeKillWindowTest, FreeRevivesShowTheirCountInPlaceOfThePrice) {
    Localization::Set("en", Localization::Dictionary{{"ui_reborn_free_count", "Free revives: {0}"}});
    // Replaces the player's own member with one that has two free revives, the number that {0} in
    // the text above becomes.
    RoomCaster::instance->users.set(kMe, member(kMe, "Me", 2));
    BeKillWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->label2->activeSelf());
    EXPECT_FALSE(w->label1->activeSelf());
    EXPECT_EQ(w->freeCountTx->text(), "( Free revives: 2 )");
    // The dictionary is shared by the whole process, so the one set for this test is replaced with
    // an empty one.
    Localization::Set("", Localization::Dictionary{});
}

// The skin picture is the killer's, never the player's own: a killer whose skin the tables lack
// shows no picture rather than the frame's placeholder.
TEST_F(BeKillWindowTest, AKillerWithoutAKnownSkinShowsNoSkinPicture) {
    auto rival = member(kKiller, "Rival", 0);
    rival->set_skin("no_such_skin");
    RoomCaster::instance->users.set(kKiller, rival);
    BeKillWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The image object has to exist, or the check below would dereference null instead of showing
    // that the picture is hidden.
    ASSERT_NE(w->skinBg.get(), nullptr);
    EXPECT_FALSE(w->skinBg->gameObject()->activeSelf());
}

}  // namespace
