#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/AssetBundleManager.h"
#include "resources/TankLoader.h"
#include "screens/activity/TenRewardItem.h"
#include "support/FolderLocator.h"
#include "support/TempDir.h"

#include "ScreenWorld.h"

namespace game {
namespace {

// Drawn-reward rows over the driver heads and accessory icons of the sample, as bundles of a folder of
// their own: loaded before a row asks (its icon comes at once) or fetched by a loader as the game does
// (its icon comes frames later).
class DrawnRewardRowTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        // Accessory colour bands of one level each, so that the colour of a star tells which index it took:
        // 0 white, 1 green, 2 blue, 3 magenta.
        boost::json::object data = boost::json::parse(readSampleData()).as_object();
        data["config"].as_object()["accessory.color.step"] =
            boost::json::object{{"id", "accessory.color.step"}, {"value", boost::json::array{0, 1, 2, 3}}};
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
        offer("icon_driver", "head_5001.png");
        offer("icon_accessory", "icon_acc_6001.png");
    }
    void TearDown() override {
        DataAccessor::instance().loadDataText(readSampleData());
        ScreenWorld::TearDown();
    }
    // The bundle of one sample sprite, written and listed, not loaded.
    void offer(const std::string& bundle, const std::string& asset) {
        const std::string file =
            std::string(GAME_SOURCE_DIR) + "/assets/sample/sprites/" + bundle + "/" + asset;
        engine::AssetBundle::Write(folder_.path() / (bundle + ".pkg"),
                                   {bundle, "", {}, {{asset, fileBytes(file)}}});
        entries_.push_back({bundle, {}, ""});
        manager().registerLoader = &locator_;
        manager().setManifest(std::make_shared<engine::AssetBundleManifest>(entries_));
    }
    void loadNow(const std::string& bundle) {
        manager().LoadAssetBundle(bundle, false, false);
        for (int i = 0; i < 20 && !manager().loaded(bundle); ++i) frame();
        ASSERT_NE(manager().loaded(bundle), nullptr) << bundle;
    }
    AssetBundleManager& manager() { return world->facility<AssetBundleManager>(); }
    TenRewardItem* row() {
        auto* go = world->createObject("Reward");
        auto* r = go->AddComponent<TenRewardItem>();
        r->countTx = world->createObject("Count", go->transform())->AddComponent<engine::ui::Text>();
        r->headIcon = world->createObject("Head", go->transform())->AddComponent<engine::ui::Image>();
        r->bg = world->createObject("Bg", go->transform())->AddComponent<engine::ui::Image>();
        r->bg->setColor({0.2f, 0.2f, 0.2f, 1});
        return r;
    }

    TempDir folder_;
    FolderLocator locator_{folder_.path()};
    std::vector<engine::AssetBundleManifest::Entry> entries_;
};

TEST_F(DrawnRewardRowTest, DriversShowOneAndAccessoriesTheirCountOnTheColourOfTheStarBelowTheirs) {
    using C = DataConfig;
    struct Case {
        const char* value;
        const char* count;
        glm::vec4 colour;
        const char* sprite;
    };
    // The sample's driver bands are 0, 2, 4, 6, 8: index 2 is green, index 4 blue (the star itself would
    // give blue and magenta).
    const std::vector<Case> cases{
        {"5001_3_7", "X1", C::kGreen, "icon_driver/head_5001"},
        {"5001_5_1", "X1", C::kBlue, "icon_driver/head_5001"},
        {"6001_3_4", "X4", C::kBlue, "icon_accessory/icon_acc_6001"},
        {"6001_4_2", "X2", C::kMagenta, "icon_accessory/icon_acc_6001"},
        {"6001_1_9", "X9", C::kWhite, "icon_accessory/icon_acc_6001"},
    };
    loadNow("icon_driver");
    loadNow("icon_accessory");
    for (const auto& c : cases) {
        TenRewardItem* r = row();
        r->itemRefresh(std::any(std::string(c.value)));
        frame();
        EXPECT_EQ(r->countTx->text(), c.count) << c.value;
        EXPECT_EQ(r->bg->color(), c.colour) << c.value;
        EXPECT_EQ(r->headIcon->sprite(), c.sprite) << c.value;
        EXPECT_TRUE(r->headIcon->enabled()) << c.value;
    }
}

TEST_F(DrawnRewardRowTest, ADriversIconStillOnItsWayLeavesTheRowToTheRewardItShowsSince) {
    // A loader fetches the heads as the game does: the row asks, the bundle comes frames later.
    world->createObject("Loader")->AddComponent<TankLoader>();
    frame();
    manager().registerLoader = &locator_;  // its start took the manager's locator over
    TenRewardItem* r = row();
    r->itemRefresh(std::any(std::string("5001_3_7")));
    // The pooled row shows an item before the head arrives: its count and white come at once.
    r->itemRefresh(std::any(std::string("4101_1_3")));
    EXPECT_EQ(r->countTx->text(), "X3");
    for (int i = 0; i < 30 && !manager().loaded("icon_driver"); ++i) frame();
    ASSERT_NE(manager().loaded("icon_driver"), nullptr);
    frame();
    frame();
    EXPECT_EQ(r->countTx->text(), "X3");
    EXPECT_EQ(r->bg->color(), DataConfig::kWhite);
    EXPECT_NE(r->headIcon->sprite(), "icon_driver/head_5001");
}

}  // namespace
}  // namespace game
