/*
 * Raises game events through Messenger and checks which notices MessageNotice shows, with what
 * text and for how long. The fixture gives the component one template for each notice kind, and
 * shown reads the texts of the active notices in the layer. Battle notices depend on isOpen, which
 * the tests set by hand; the toast, the kill and damage numbers and the new player's highlight
 * appear without it. Time is moved on with frame, so durations are counted in steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "HudWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "screens/battle_hud/DamagePop.h"
#include "screens/battle_hud/KillPopMsg.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/NoticeCache.h"
#include "screens/battle_hud/PVPPanelItem.h"

namespace game {
namespace {

// The notice layer "transNotice" with a template for each notice kind the tests raise.
class MessageNoticeTest : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // Nothing here hands the layer to the component, so the object's name is the link between
        // them and must stay as it is.
        layer = world->createObject("transNotice");
        notices = world->createObject("Notices")->AddComponent<MessageNotice>();
        notices->gmnObj = notice("GeneralMsg");
        notices->bnObj = notice("BattleNotice");
        notices->KillCrystalNoticeObj = notice("KillCrystalNotice");
        notices->ibaObj = notice("TriggerDropNotice");
        notices->baObj = notice("BigAttack");
        // The templates are in place before this first frame, so the component has them from its
        // first update on.
        frame();
    }
    // Makes an inactive template, which shows nothing by itself. The label is a child of it, so
    // each copy brings a label of its own.
    engine::GameObject* notice(const std::string& name) {
        auto* t = world->createObject(name, nullptr, false);
        auto* n = t->AddComponent<NoticeCache>();
        n->noticeTx = world->createObject("Text", t->transform())->AddComponent<engine::ui::Text>();
        return t;
    }
    // The texts of the notices now shown, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        // This works while every active child of the layer has a NoticeCache. A damage number
        // lands in the same layer without one, so the test for it searches the children itself
        // instead of calling shown.
        for (engine::Transform* child : layer->transform()->children())
            if (child->gameObject()->activeSelf())
                texts.push_back(child->gameObject()->GetComponent<NoticeCache>()->noticeTx->text());
        return texts;
    }
    // The arguments are taken by value and their types are deduced, so the event goes out with
    // exactly the types written at the call. That is why callers spell out std::string and
    // std::int64_t: a bare literal would be sent as a const char* or an int.
    template <class... A>
    static void raise(GameEvents event, A... args) {
        Messenger::Broadcast(gameEventKey(event), args..., false);
    }

    engine::GameObject* layer = nullptr;
    MessageNotice* notices = nullptr;
};

TEST_F(MessageNoticeTest, TheToastShowsWhileTheBattleNoticesAreClosedAndPickUpsDoNot) {
    ASSERT_FALSE(notices->isOpen);
    raise(GameEvents::EVT_PLY_BATTLE_NOTICE, std::string("4005"), 3, true);
    EXPECT_TRUE(shown().empty());
    // The event's toast is the UI root's: the layer does not repeat it.
    raise(GameEvents::EVT_UI_MESSAGE_POP, std::string("Twice?"));
    EXPECT_TRUE(shown().empty());
    notices->GeneralMsgNotice("Saved.");
    EXPECT_EQ(shown(), std::vector<std::string>{"Saved."});
    // One notice of the first group at a time: the newer one replaces it.
    notices->GeneralMsgNotice("Sent.");
    EXPECT_EQ(shown(), std::vector<std::string>{"Sent."});
}

// The reward over a killed tank and the damage number come from their own templates, battle notices open
// or not.
TEST_F(MessageNoticeTest, KillAndDamageEventsPopTheirNumbersUnderTheirParents) {
    // The labels of both templates are children of the template, so the text is set on the copy's
    // label and the checks below read it there.
    auto* killTemplate = world->createObject("KillPopMsg", nullptr, false);
    auto* kill = killTemplate->AddComponent<KillPopMsg>();
    kill->ScoreObj = world->createObject("Score", killTemplate->transform());
    kill->ScoreCountT =
        world->createObject("Count", kill->ScoreObj->transform())->AddComponent<engine::ui::Text>();
    notices->KillPopMsgObj = killTemplate;
    auto* damageTemplate = world->createObject("DamagePop", nullptr, false);
    damageTemplate->AddComponent<DamagePop>()->damageLabel =
        world->createObject("Label", damageTemplate->transform())->AddComponent<engine::ui::Text>();
    notices->DamagePopObj = damageTemplate;
    auto* parent = world->createObject("KillParent");
    ASSERT_FALSE(notices->isOpen);

    raise(GameEvents::EVT_BATTLE_KILL_REWARD_NOTICE, glm::vec3(1, 2, 3), 0, std::string("score"),
          parent->transform());
    EXPECT_TRUE(parent->transform()->children().empty()) << "no reward below 1";
    raise(GameEvents::EVT_BATTLE_KILL_REWARD_NOTICE, glm::vec3(1, 2, 3), 25, std::string("score"),
          parent->transform());
    ASSERT_EQ(parent->transform()->children().size(), 1u);
    auto* shownKill = parent->transform()->children()[0]->gameObject()->GetComponent<KillPopMsg>();
    ASSERT_TRUE(shownKill && shownKill->ScoreCountT);
    EXPECT_EQ(shownKill->ScoreCountT->text(), "+25");

    raise(GameEvents::EVT_BATTLE_DAMAGE_NOTICE, glm::vec3(0.0f), 80, true);
    DamagePop* damage = nullptr;
    // The number goes into the shared notice layer and not under a parent from the event, so it is
    // found by its component. The damage of 80 is shown with a minus sign.
    for (engine::Transform* child : layer->transform()->children())
        if (auto* pop = child->gameObject()->GetComponent<DamagePop>()) damage = pop;
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->damageLabel->text(), "-80");
}

TEST_F(MessageNoticeTest, KillRewardsOfOneKeyAddUpWhileTheirNoticeStandsAndAnotherKeyStartsAgain) {
    notices->isOpen = true;
    // Raises one reward and returns the running total the component holds after it.
    const auto reward = [&](const char* key, int count) {
        raise(GameEvents::EVT_KILL_REWARD_NOTICE, std::string(key), count);
        return notices->killrewardlastrewardcount;
    };
    // One key adds up: 5, then 5 + 3 = 8, then 8 + 2 = 10. The layer shows a single notice with
    // the total, not three.
    EXPECT_EQ(reward("crystal", 5), 5);
    EXPECT_EQ(reward("crystal", 3), 8);
    EXPECT_EQ(reward("crystal", 2), 10);
    EXPECT_EQ(shown(), std::vector<std::string>{"10"});
    // Another key starts from its own count. The total of the earlier key is not kept either:
    // crystal comes back as 1, not as 10 + 1.
    EXPECT_EQ(reward("medal", 4), 4);
    EXPECT_EQ(reward("crystal", 1), 1);
    EXPECT_EQ(shown(), std::vector<std::string>{"1"});
}

TEST_F(MessageNoticeTest, AfterRoomOverTheBattleNoticesAreIgnored) {
    notices->isOpen = true;
    raise(GameEvents::EVT_KILL_REWARD_NOTICE, std::string("crystal"), 5);
    // The battle ends in two steps, first the event and then the closing of isOpen. After both,
    // the reward shown before is gone and a new one is ignored.
    raise(GameEvents::EVT_BATTLE_OVER, std::int64_t{0});
    notices->isOpen = false;  // as the room service closes them at room over
    EXPECT_TRUE(shown().empty());
    raise(GameEvents::EVT_KILL_REWARD_NOTICE, std::string("crystal"), 5);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MessageNoticeTest, AWeaponDropWarningStandsItsWholeSecondsAndOtherDropsShowNone) {
    notices->isOpen = true;
    const auto drop = [&](std::int32_t ms, const char* type) {
        raise(GameEvents::EVT_TRIGGER_DROP_NOTICE, ms, std::vector<glm::vec3>{}, std::string(type));
    };
    drop(2500, "item");
    EXPECT_TRUE(shown().empty());
    drop(2500, "weapon");
    const std::vector<std::string> warning{Localization::Get("ui_notice_bigattack_come")};
    EXPECT_EQ(shown(), warning);
    // 2500 ms are cut to 2 s. These 19 frames reach 1.9 s, with the warning still up; the three
    // after them reach 2.2 s, past two seconds but short of 2.5, so a wait that kept the fraction
    // would fail the last check.
    for (int i = 0; i < 19; ++i) frame(0.1);
    EXPECT_EQ(shown(), warning) << "2.5 s stand as two whole seconds";
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MessageNoticeTest, ANewPlayersSuperWeaponHighlightStaysTheConfiguredSecondsAndAddLifeLightsNothing) {
    auto* button = world->createObject("Weapon", nullptr, false)->AddComponent<PVPPanelItem>();
    // The effect starts switched off, so lit turns true only when the highlight switches it on.
    // activeSelf reads the object's own flag, so the inactive button above it does not matter.
    button->uieffectObj = world->createObject("Effect", button->transform(), false);
    const auto lit = [&] { return button->uieffectObj->activeSelf(); };
    raise(GameEvents::EVT_BATTLE_NEW_USER_NOTICE, button, std::string("AddLife"));
    frame(0.1);
    EXPECT_FALSE(lit());
    raise(GameEvents::EVT_BATTLE_NEW_USER_NOTICE, button, std::string("SuperWeapon"));
    frame(0.1);
    EXPECT_TRUE(lit()) << "shown while the battle notices are closed too";
    // One frame has already run with the light on, so 28 more make 2.9 s, just under the 3 s. The
    // four after that make 3.3 s.
    for (int i = 0; i < 28; ++i) frame(0.1);
    EXPECT_TRUE(lit()) << "the sample's 3 s";
    for (int i = 0; i < 4; ++i) frame(0.1);
    EXPECT_FALSE(lit());
}

}  // namespace
}  // namespace game
