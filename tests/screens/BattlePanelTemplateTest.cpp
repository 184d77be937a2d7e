/*
 * Loads sample UI prefabs into a fresh HUD world for each test and checks them in two ways. The
 * first tests look at references: a widget's fields must point at objects below that widget in the
 * hierarchy. The later ones drive behaviour by broadcasting game events and then reading which
 * children of the notice layer are active and what their labels say. Time moves only when a test
 * calls the frame helper, so text read straight after a broadcast shows what the event handler
 * itself did, while expiry needs a run of small steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudWorld.h"
#include "battle/tanks/TankTypes.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "screens/battle_hud/BattleCaptureMod.h"
#include "screens/battle_hud/BuffSlot.h"
#include "screens/battle_hud/DamagePop.h"
#include "screens/battle_hud/KillPopMsg.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/NoticeCache.h"
#include "screens/battle_hud/PVPKillMsgGroup.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/PvpMessageItem.h"
#include "screens/battle_hud/UIJoystick.h"
#include "screens/battle_hud/UILock.h"
#include "screens/battle_hud/UserPortrait.h"
#include "screens/startup_login/StartupLoginTypes.h"
#include "startup/ComponentTypes.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

// The sample template of the battle panel, made as the window manager makes it.
class BattlePanelTemplateTest : public HudWorld {
protected:
    // The order matters: the base world comes first, then the component types are registered,
    // because the prefab loader can only build components whose types it can look up. A failed
    // assertion here is fatal, so gtest skips the test body and no test runs with a null root.
    void SetUp() override {
        HudWorld::SetUp();
        // Every type the template names (the plates' buff groups, the novice-task marks, the board's rows).
        registerComponentTypes(engine::TypeRegistry::global());
        root = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/BattlePVPPanel.json");
        ASSERT_NE(root, nullptr);
    }
    // Looks up a path relative to the panel root and gives null both when the path is missing and
    // when the object lacks the component. Callers therefore assert the result before they use it.
    template <class T>
    T* at(const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Whether `part` lies inside the object `owner` (the template's own part, not another one's).
    static bool inside(const engine::Component* part, const engine::Component* owner) {
        for (const engine::Transform* t = part ? part->transform() : nullptr; t; t = t->parent())
            if (t == owner->transform()) return true;
        return false;
    }
    // Null until SetUp has loaded the panel; the path lookup uses it without a check.
    engine::GameObject* root = nullptr;
};

// Checks references, not looks. A widget loaded from a template could hold a part of a sibling
// with the same layout, and a plain null check would pass that; climbing from the part to its
// owner does not. The fatal assertions guard the dereferences after them, so the first missing
// widget ends the whole test.
TEST_F(BattlePanelTemplateTest, EveryWidgetOfTheTemplateHoldsItsOwnParts) {
    const auto* stick = at<UIJoystick>("Stick");
    ASSERT_TRUE(stick);
    EXPECT_FLOAT_EQ(stick->radius, 80);
    EXPECT_TRUE(inside(stick->thumb.get(), stick));
    for (const char* path :
         {"Items/Item0", "Items/Item1", "Items/Item2", "Items/Weapons/Item3", "Items/Weapons/Item4"}) {
        const auto* slot = at<PVPPanelItem>(path);
        ASSERT_TRUE(slot) << path;
        // The expected index is the last character of the path: "Items/Weapons/Item3" ends in '3',
        // and '3' - '0' is 3. Slots must keep their single-digit suffix for this to work.
        EXPECT_EQ(slot->itemIdx, path[std::string(path).size() - 1] - '0') << path;
        EXPECT_TRUE(inside(slot->BuffIcon.get(), slot) && inside(slot->BuffCountText.get(), slot) &&
                    inside(slot->cdComponent.get(), slot) && inside(slot->emptyBg.get(), slot))
            << path;
    }
    const auto* lock = at<UILock>("LockRoot/Lock");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(inside(lock->lockDistance.get(), lock) && inside(lock->unLockImg.get(), lock));
    const auto* plate = at<UserPortrait>("Plates/Plate");
    ASSERT_TRUE(plate);
    EXPECT_TRUE(inside(plate->nameObj.get(), plate));
    EXPECT_TRUE(inside(plate->buffGroup.get(), plate));
    const auto* buff = at<BuffSlot>("Plates/Plate/Container/Buffs/BuffSlot");
    ASSERT_TRUE(buff);
    EXPECT_TRUE(inside(buff->icon.get(), buff) && inside(buff->cdObj.get(), buff));
    // The group's slot prefab must be the very object found under this plate, not merely one that
    // looks like it, hence the pointer comparison.
    EXPECT_EQ(plate->buffGroup->buffSlotPrefab.get(), buff->gameObject());
    for (const char* row : {"KillFeed/Templates/KillRow", "KillFeed/Templates/MsgRow"}) {
        const auto* item = at<PvpMessageItem>(row);
        ASSERT_TRUE(item) << row;
        // One of the two labels is enough, since this loop takes both row kinds and a row need not
        // carry both.
        EXPECT_TRUE(inside(item->killer.get(), item) || inside(item->content.get(), item)) << row;
    }
    for (const char* kind : {"BattleNotice", "PvpItemFailConsume", "GeneralMsg", "KillCrystalNotice",
                             "BigAttack", "TriggerDropNotice", "SWeaponKillNotice", "TenKillNotice"}) {
        const auto* notice = at<NoticeCache>(std::string("transNotice/Templates/") + kind);
        ASSERT_TRUE(notice) << kind;
        EXPECT_TRUE(inside(notice->noticeTx.get(), notice)) << kind;
    }
    const auto* notices = MessageNotice::instance();
    ASSERT_TRUE(notices);
    EXPECT_TRUE(notices->KillPopMsgObj && notices->KillPopMsgObj->GetComponent<KillPopMsg>());
    EXPECT_TRUE(notices->DamagePopObj && notices->DamagePopObj->GetComponent<DamagePop>());
}

// This widget is a prefab of its own, outside the panel, so its component is taken straight from
// the loaded object and not through the path lookup.
TEST_F(BattlePanelTemplateTest, TheCaptureWidgetHoldsItsNameBarsAndNumbers) {
    auto* widget = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                                 "/assets/sample/Prefab/UI/Widget/CaptureModWidget.json");
    ASSERT_TRUE(widget);
    const auto* mod = widget->GetComponent<BattleCaptureMod>();
    ASSERT_TRUE(mod);
    EXPECT_TRUE(inside(mod->modNameObj.get(), mod));
    EXPECT_TRUE(inside(mod->blueSlider.get(), mod) && inside(mod->blueCapturePercentObj.get(), mod));
    EXPECT_TRUE(inside(mod->redSlider.get(), mod) && inside(mod->redCapturePercentObj.get(), mod));
}

// Raises one toast and the same item notice twice, then collects the text of each active notice
// directly under the layer. Exactly one entry may remain: a second one would mean that the toast
// leaked in or that the repeated press stacked a copy.
TEST_F(BattlePanelTemplateTest, AnItemNoticeShowsItsTextOnTheNoticeLayerAndTheToastIsLeftToTheUiRoot) {
    MessageNotice::instance()->isOpen = true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), std::string("Saved."), false);
    // A second press while the first notice shows takes the same notice again.
    for (int press = 0; press < 2; ++press) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE), std::string("9999"),
                             std::string("Cooling down."), false);
        frame(0.02);
    }
    engine::Transform* layer = root->transform()->Find("transNotice");
    ASSERT_TRUE(layer);
    std::vector<std::string> shown;
    for (engine::Transform* child : layer->children()) {
        auto* n = child->gameObject()->GetComponent<NoticeCache>();
        // Children without the notice component and inactive copies are passed over, so only what
        // the player would see is counted.
        if (!n || !child->gameObject()->activeSelf()) continue;
        ASSERT_TRUE(n->noticeTx);
        EXPECT_TRUE(inside(n->noticeTx.get(), n)) << "the copy's own label";
        // Where its template stands: above the battlefield, over the plates of the tanks far ahead (which
        // stand at the horizon) and under the score bar, clear of the own tank below the sight.
        const auto* placed = dynamic_cast<engine::ui::RectTransform*>(child);
        ASSERT_TRUE(placed);
        // The accepted height is the open range from 160 to 230; moving the template outside it
        // fails here even if the text is right.
        EXPECT_GT(placed->anchoredPosition().y, 160.0f);
        EXPECT_LT(placed->anchoredPosition().y, 230.0f);
        shown.push_back(n->noticeTx->text());
    }
    // The UI root's message container shows the toast on every screen; the battle layer does not repeat it.
    EXPECT_EQ(shown, std::vector<std::string>{"Cooling down."});
}

// The texts each notice kind shows on the layer, from the sample rows (no language table: the keys).
TEST_F(BattlePanelTemplateTest, NoticesJoinTheirTextsAsTheyRead) {
    MessageNotice::instance()->isOpen = true;
    // Returns the label of the first active notice whose name begins with the given prefix. The
    // two markers keep different failures apart: "(hidden)" means the notice stands but its label
    // is missing or disabled, "(none)" means no such notice is active.
    const auto shownText = [&](const std::string& name) -> std::string {
        engine::Transform* layer = root->transform()->Find("transNotice");
        for (engine::Transform* child : layer->children()) {
            auto* n = child->gameObject()->GetComponent<NoticeCache>();
            if (n && child->gameObject()->activeSelf() && child->gameObject()->name().starts_with(name))
                return n->noticeTx && n->noticeTx->enabled() ? n->noticeTx->text() : "(hidden)";
        }
        return "(none)";
    };
    // The rob rooms' items (the stealth box, the flag) and the two counted drops: the name and the count.
    for (const std::string item : {"4003", "4501", "4011", "4012"}) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_BATTLE_NOTICE), item, 2, true, false);
        EXPECT_EQ(shownText("BattleNotice"), "item_name_" + item + "+2");
    }
    // With a count of 1 the label is the bare name, without "+1".
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_BATTLE_NOTICE), std::string("4001"), 1, true,
                         false);
    EXPECT_EQ(shownText("BattleNotice"), "item_name_4001");
    // Here the item's name goes in front of the reason, joined by a colon and a space.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE), std::string("4013"),
                         std::string("The item is cooling down."), false);
    EXPECT_EQ(shownText("PvpItemFailConsume"), "item_name_4013: The item is cooling down.");
    // A streak notice stands on the layer; its revenge line only for a revenge.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TEN_KILL_NOTICE), false, false);
    // "(hidden)" is the wanted answer: the notice itself must be active while its text line is
    // off. "(none)" would mean that it never appeared.
    EXPECT_EQ(shownText("TenKillNotice"), "(hidden)");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_SWEAPON_KILL_NOTICE), true, false);
    EXPECT_EQ(shownText("SWeaponKillNotice"), "ui_battle_revenge");
}

// A notice that ended goes back to the pool with its parts switched off; taken again, it shows its
// background and text as the first time.
TEST_F(BattlePanelTemplateTest, ANoticeTakenAgainFromThePoolShowsItsBackground) {
    MessageNotice::instance()->isOpen = true;
    // Finds the active pick-up notice, or null. The test calls it once before and once after the
    // notice ends, to compare the two objects.
    const auto shown = [&]() -> NoticeCache* {
        for (engine::Transform* child : root->transform()->Find("transNotice")->children()) {
            auto* n = child->gameObject()->GetComponent<NoticeCache>();
            if (n && child->gameObject()->activeSelf() &&
                child->gameObject()->name().starts_with("BattleNotice"))
                return n;
        }
        return nullptr;
    };
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_BATTLE_NOTICE), std::string("4003"), 1, true,
                         false);
    NoticeCache* first = shown();
    ASSERT_TRUE(first && first->noticeBg);
    // Ends the notice directly instead of stepping time, so the test does not depend on the clip's
    // length.
    first->finishPlay();
    EXPECT_FALSE(first->noticeBg->enabled());
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_BATTLE_NOTICE), std::string("4003"), 2, true,
                         false);
    NoticeCache* again = shown();
    // Pointer equality proves reuse; a new copy would have its parts on anyway and would hide a
    // missing reset. The assertion is fatal, which also keeps a null result from being
    // dereferenced below.
    ASSERT_EQ(again, first) << "the pooled copy is used again";
    EXPECT_TRUE(again->noticeBg->enabled());
    EXPECT_TRUE(again->noticeTx->enabled());
    // The count changed from 1 to 2 between the two broadcasts, so text left over from the first
    // showing would fail here.
    EXPECT_EQ(again->noticeTx->text(), "item_name_4003+2");
}

// Every notice of the layer goes when its clip ends: a pick-up, a failed item, a kill reward, a streak.
TEST_F(BattlePanelTemplateTest, EveryNoticeLeavesTheLayerWhenItsClipEnds) {
    MessageNotice::instance()->isOpen = true;
    // Collects names and not just a number, so that a failure can say which notice stayed behind.
    const auto standing = [&] {
        std::vector<std::string> names;
        for (engine::Transform* child : root->transform()->Find("transNotice")->children())
            if (child->gameObject()->GetComponent<NoticeCache>() && child->gameObject()->activeSelf())
                names.push_back(child->gameObject()->name());
        return names;
    };
    // Three different kinds, so none replaces another and three notices must stand at once.
    const auto raiseEach = [&] {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_BATTLE_NOTICE), std::string("4003"), 1, true,
                             false);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_KILL_REWARD_NOTICE), std::string("crystal"), 5,
                             false);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TEN_KILL_NOTICE), false, false);
    };
    raiseEach();
    ASSERT_EQ(standing().size(), 3u);
    // 150 steps of 0.02 advance the time by 3, which has to outlast the clips of all three kinds.
    for (int i = 0; i < 150; ++i) frame(0.02);
    // The streamed part is evaluated only when the check fails, and then the list has a first
    // entry; calling front() on an empty list would be undefined.
    EXPECT_TRUE(standing().empty()) << standing().front();
    // Raised on its own once the layer is empty, so the expected count is exactly one.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE), std::string("4013"),
                         std::string("Cooling down."), false);
    ASSERT_EQ(standing().size(), 1u);
    for (int i = 0; i < 150; ++i) frame(0.02);
    EXPECT_TRUE(standing().empty());
}

// A hit's number and a kill's reward stand on dark plates that fit their texts, and leave the screen
// when their time is up: a burst of hits reuses them instead of piling numbers on one spot.
TEST_F(BattlePanelTemplateTest, ADamageNumberAndAKillRewardStandOnPlatesAndLeave) {
    MessageNotice::instance()->isOpen = true;
    engine::Transform* rewards = root->transform()->Find("KillRewards");
    ASSERT_TRUE(rewards);
    // Matches by name prefix under a given parent, because the two pops stand in different places:
    // the damage number on the notice layer, the reward under the transform passed with its event.
    const auto shown = [&](engine::Transform* parent, const char* name) -> engine::GameObject* {
        for (engine::Transform* child : parent->children())
            if (child->gameObject()->name().starts_with(name) && child->gameObject()->activeSelf())
                return child->gameObject();
        return nullptr;
    };
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_NOTICE), glm::vec3(0.0f), 120, true,
                         false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_KILL_REWARD_NOTICE), glm::vec3(0.0f), 15,
                         std::string("score"), rewards, false);
    frame(0.02);
    engine::GameObject* damage = shown(root->transform()->Find("transNotice"), "DamagePop");
    engine::GameObject* reward = shown(rewards, "KillPopMsg");
    ASSERT_TRUE(damage && reward);
    for (const auto& [pop, path] : {std::pair{damage, "LabelBg"}, std::pair{reward, "Score/CountBg"}}) {
        engine::Transform* plate = pop->transform()->Find(path);
        ASSERT_TRUE(plate) << path;
        // The label is a sibling of its plate, so it is searched from the plate's parent:
        // "Score/CountBg" leads to "Score/Count". The path is compared through std::string because
        // comparing two character pointers would compare addresses.
        const auto* text = plate->parent()->Find(path == std::string("LabelBg") ? "Label" : "Count");
        ASSERT_TRUE(text) << path;
        const auto* label = text->gameObject()->GetComponent<engine::ui::Text>();
        const auto* box = dynamic_cast<engine::ui::RectTransform*>(plate);
        EXPECT_TRUE(plate->gameObject()->GetComponent<engine::ui::Image>()->enabled()) << path;
        // Both widths are unscaled, so this proves a fit on screen only together with the equal
        // scales checked next.
        EXPECT_GT(box->sizeDelta().x, label->preferredWidth()) << path;
        EXPECT_EQ(plate->localScale(), text->localScale()) << path << ": a critical hit's number is larger";
    }
    // 75 steps of 0.02 add 1.5 to the one frame already run. The two pointers are read afterwards,
    // which relies on the pops being switched off and kept, not destroyed.
    for (int i = 0; i < 75; ++i) frame(0.02);
    EXPECT_FALSE(damage->activeSelf());
    EXPECT_FALSE(reward->activeSelf());
}

}  // namespace
}  // namespace game
