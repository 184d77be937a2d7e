/*
 * Drives the garage's property list by broadcasting the events it listens to, then reads which
 * piece it views, which lines it lists and which animation it played last. Each test starts from
 * the same logged-in set of pieces and opens the window over a piece number, or over none in the
 * last test. That one also opens the equipment and star-up windows without a piece, to check that
 * they stay blank and send nothing.
 */
#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/codec/commands.h"
#include "screens/garage/EquipInfoWindow.h"
#include "screens/garage/GaragePropertyLineData.h"
#include "screens/garage/PropertyWindow.h"
#include "screens/upgrade_driver/LevelUpWindow.h"
#include "screens/upgrade_driver/StarUpWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class PropertyWindowTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The tests rest on this set: 1002 is what the chassis slot brings up, 3005 is the worn
        // coating, and 1005 is owned. 2002 is absent, so it is viewed as a piece the player does
        // not have.
        s().eqcLogin({piece("1002", 2, 1, -1, {{"1002_1", 1}}), piece("2005", 2, 1, -1, {{"9005", 1}}),
                      piece("3005", 1, 1, -1), piece("1005", 3, 0)});
    }
    PropertyWindow* window(const std::string& equipno) {
        const WindowParams params{{"EquipNo", equipno}};
        return open<PropertyWindow>(PropertyWindow::kName, &params);
    }
    // The property keys the list shows, in order.
    static std::vector<std::string> keys(PropertyWindow& w) {
        // Needs a window that has a list: itemDatas is dereferenced unchecked, and the cast throws
        // if a line holds another type. The test without a piece therefore looks at the pointer
        // itself.
        std::vector<std::string> out;
        for (const auto& line : *w.itempanel->itemDatas)
            out.push_back(std::any_cast<GaragePropertyLineData>(line).propertyKey);
        return out;
    }
    static void raise(GameEvents e) { Messenger::Broadcast(gameEventKey(e), false); }
    static void raise(GameEvents e, std::string arg) { Messenger::Broadcast(gameEventKey(e), arg, false); }
};

TEST_F(PropertyWindowTest, ThreeLinesAtFirstAllOnDemandAndASlotPageCollapsesThem) {
    auto* w = window("1005");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(keys(*w), w->propertyMaps);
    EXPECT_EQ(w->curEquip_->equipno(), "1005");
    // Moreproperty is a toggle: this call expands the list to 11 lines, and a later one brings it
    // back to three.
    w->Moreproperty();
    EXPECT_EQ(keys(*w).size(), 11u);
    // In a quaternion, x at 1 or -1 is a half turn about the x axis, and w at 1 or -1 is no turn.
    // The absolute value is taken because both signs stand for the same rotation.
    EXPECT_NEAR(std::abs(w->DownIcon->transform()->localRotation().x), 1.0f, 1e-4);  // turned over
    raise(GameEvents::EVT_EQUIP_OPEN, "itm_type_pd_chassis");  // a new slot: back to three
    EXPECT_EQ(keys(*w).size(), 3u);
    EXPECT_EQ(w->curEquipNo, "1002");
    w->Moreproperty();
    raise(GameEvents::EVT_EQUIP_OPEN, "itm_type_pd_chassis");  // the same slot stays expanded
    EXPECT_EQ(keys(*w).size(), 11u);
    w->Moreproperty();
    EXPECT_EQ(keys(*w).size(), 3u);
    EXPECT_NEAR(std::abs(w->DownIcon->transform()->localRotation().w), 1.0f, 1e-4);
}

TEST_F(PropertyWindowTest, TriesAndTheirEndMoveTheViewedPiece) {
    auto* w = window("2002");  // not owned: level-1 values against the worn tank
    ASSERT_NE(w, nullptr);
    // The number is viewed but there is no owned record behind it, so curEquip_ has to allow null.
    EXPECT_EQ(w->curEquip_, nullptr);
    raise(GameEvents::EVT_EQP_TRY, "1005");
    EXPECT_EQ(w->curEquipNo, "1005");
    ASSERT_NE(w->curEquip_, nullptr);
    raise(GameEvents::EVT_EQP_TRY_OVER);  // no slot page yet: the worn coating
    EXPECT_EQ(w->curEquipNo, "3005");
    w->BaseEquips_.clear();  // nothing owned any more: no record is kept
    // The lookup has to reset the record when it finds nothing; keeping the earlier pointer would
    // show figures of a piece that is no longer owned.
    w->TryEquipUpdate("1005");
    EXPECT_EQ(w->curEquip_, nullptr);
    UIManager::UIMCloseWindow(PropertyWindow::kName, false, false);
    frame();
    // Nothing is asserted: the broadcast only has to pass without reaching the closed window.
    raise(GameEvents::EVT_EQP_TRY, "1002");  // closed: nobody listens
}

// The garage's upgrade windows open over the property list, which steps aside until they close.
TEST_F(PropertyWindowTest, StepsAsideWhileAnUpgradeWindowIsOpen) {
    auto* w = window("1005");
    ASSERT_NE(w, nullptr);
    w->winAnimator = w->gameObject()->AddComponent<engine::Animator>();
    for (const std::string name : {LevelUpWindow::kName, StarUpWindow::kName}) {
        raise(GameEvents::EVT_WINDOW_NAME_OPEN, name);
        EXPECT_EQ(w->lastAnimationKey, "WindowHid") << name;
        raise(GameEvents::EVT_WINDOW_NAME_CLOSE, name);
        EXPECT_EQ(w->lastAnimationKey, "WindowOut") << name;
    }
    // Other windows do not move the list. The key is still the "WindowOut" left by the loop, where
    // a reaction would have made it "WindowHid".
    raise(GameEvents::EVT_WINDOW_NAME_OPEN, "ShopMaxWindow");
    EXPECT_EQ(w->lastAnimationKey, "WindowOut");
}

// Opened by name without a piece, the comparing windows draw no figures: no lines, no lit stars, no price.
TEST_F(PropertyWindowTest, WithoutAPieceTheWindowsShowNoFigures) {
    auto* property = open<PropertyWindow>(PropertyWindow::kName);
    ASSERT_NE(property, nullptr);
    EXPECT_TRUE(!property->itempanel->itemDatas || property->itempanel->itemDatas->empty());
    // Expanding must not bring lines in either, as there is no piece to take values from.
    property->Moreproperty();
    EXPECT_TRUE(!property->itempanel->itemDatas || property->itempanel->itemDatas->empty());

    auto* info = open<EquipInfoWindow>(EquipInfoWindow::kName);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->EquipPart->activeSelf());

    auto* star = open<StarUpWindow>(StarUpWindow::kName);
    ASSERT_NE(star, nullptr);
    for (const auto* row : {&star->equipMaxStarIcons, &star->equipStarIconsLst, &star->equipStarIconsNxt})
        for (const auto& icon : *row) EXPECT_TRUE(icon->sprite().ends_with("_off")) << icon->sprite();
    EXPECT_EQ(star->MoneyCoutText->text(), "");
    // Without a piece the button must neither ask nor send. The frame gives a prompt time to open,
    // so that its absence means something.
    star->StarUpButton();
    frame();
    EXPECT_EQ(UIManager::UIMGetOpened("InformWindow"), nullptr);
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_STARUP), 0u);
}

}  // namespace
}  // namespace game
