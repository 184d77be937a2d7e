/*
 * Broadcasts that someone took a big attack and checks the text of the notice that appears. SetUp
 * builds the layer, a notice template and the MessageNotice that uses it, and fills the room with
 * members of two teams. The expected colours follow from comparing the taker's team with the
 * player's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/NoticeCache.h"
#include "services/room_team/RoomCaster.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

constexpr std::int64_t kTaker = 1001, kFoeTaker = 1002, kMateTaker = 1003;

// The notice layer over a room with the player, a foe whose name tries a tag, and a team mate.
class BigAttackNoticeTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        Player::current()->user->set_id(kTaker);
        ASSERT_NE(RoomCaster::instance, nullptr);
        RoomCaster::instance->users.set(kTaker, member(kTaker, "Me", 1));
        // The tag is left unclosed on purpose of the check: if it reached the label as markup, it
        // could swallow the text after it. Team 2 makes this member a foe.
        RoomCaster::instance->users.set(kFoeTaker, member(kFoeTaker, "<b>Foe", 2));
        RoomCaster::instance->users.set(kMateTaker, member(kMateTaker, "Mate", 1));
        layer = world->createObject("transNotice");
        auto* templ = world->createObject("BigAttack", nullptr, false);
        text = world->createObject("Text", templ->transform())->AddComponent<engine::ui::Text>();
        templ->AddComponent<NoticeCache>()->noticeTx = text;
        notices = world->createObject("Notices")->AddComponent<MessageNotice>();
        notices->baObj = templ;
        notices->isOpen = true;
        frame();
    }
    static std::shared_ptr<protocol::RoomUser> member(std::int64_t id, const std::string& name, int team) {
        auto u = std::make_shared<protocol::RoomUser>();
        u->set_id(id);
        u->set_name(name);
        u->set_teamid(team);
        return u;
    }
    // Sends the event and returns the text of the first active child of the layer, or "(none)". No
    // frame runs in between, so the notice has to be up when Broadcast returns, and on a later
    // call that child must already show the newest text.
    std::string taken(std::int64_t by) {
        // The string "1001" names the weapon, whose text key is equip_name_1001. It is not the
        // taker's id, although kTaker has the same digits; the taker is the number after it.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TAKE_BIG_ATTACK_NOTICE), std::string("1001"), by,
                             true, false);
        for (engine::Transform* child : layer->transform()->children())
            if (child->gameObject()->activeSelf())
                return child->gameObject()->GetComponent<NoticeCache>()->noticeTx->text();
        return "(none)";
    }

    engine::GameObject* layer = nullptr;
    engine::ui::Text* text = nullptr;
    MessageNotice* notices = nullptr;
};

TEST_F(BigAttackNoticeTest, TheTakerShowsInTheColourOfItsSideWithItsNameEscaped) {
    const std::string weapon = Localization::Get("equip_name_1001");
    const std::string took = Localization::Get("ui_notice_take_bigattack");
    // For the player's own pick-up the notice is the bare weapon name, without a taker or colour
    // tags.
    EXPECT_EQ(taken(kTaker), weapon);
    const std::string foe = taken(kFoeTaker);
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the red tag.
    EXPECT_EQ(foe.rfind("<color=#ff0000>", 0), 0u) << foe;
    EXPECT_EQ(foe.find("<b>"), std::string::npos) << foe;
    EXPECT_NE(foe.find(" " + took + " <color=#00ffffff>" + weapon + "</color>"), std::string::npos) << foe;
    // Team 1 is also the player's team, so the mate's name gets the same colour as the weapon.
    EXPECT_EQ(taken(kMateTaker),
              "<color=#00ffffff>Mate</color> " + took + " <color=#00ffffff>" + weapon + "</color>");
}

}  // namespace
