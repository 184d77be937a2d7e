/*
 * Refreshes one battle ranking row whose military icon lies in a bundle loaded beforehand, and
 * checks that the icon is visible with the right sprite. Set-up registers the sample sprites and
 * loads the bundle, then the test builds the row by hand and calls the refresh once.
 */
#include <gtest/gtest.h>

#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperWorld.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingRankItem.h"
#include "support/FolderLocator.h"
#include "support/SampleBundles.h"

namespace game {
namespace {

// An all-players row over a military icon bundle that is already loaded: its answer comes at once.
class RankItemIcons : public HelperWorld {
protected:
    void SetUp() override {
        HelperWorld::SetUp();
        const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        engine::ui::SpriteLibrary::of(*world).addFolder(sample + "/sprites");
        // The bundle holds a single picture, so the rank given in the test has to lead to exactly
        // this one.
        bundles.load(*world, [this] { frame(); },
                     {"icon_military",
                      "",
                      {},
                      {{"military_icon_20002.png",
                        fileBytes(sample + "/sprites/icon_military/military_icon_20002.png")}}});
    }

    SampleBundles bundles;
};

TEST_F(RankItemIcons, TheMilitaryIconOfALoadedBundleStaysShown) {
    auto* row = engine::GameObject::Create("Row");
    auto* item = row->AddComponent<FightingRankItem>();
    auto* icon = engine::GameObject::Create("Military");
    icon->transform()->SetParent(row->transform(), false);
    // The row is built without a template, so the icon has to be assigned before the refresh.
    item->UserLvIcon = icon->AddComponent<engine::ui::Image>();
    auto member = std::make_shared<protocol::RoomUser>();
    member->set_id(7);
    member->set_militaryrank(1500);  // the second rank: 1000 to 2999
    item->refreshRankUI(member);
    // No frame runs after the refresh, so an icon hidden by a later step of the same call would
    // show up here.
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(item->UserLvIcon->sprite(), "icon_military/military_icon_20002");
}

}  // namespace
}  // namespace game
