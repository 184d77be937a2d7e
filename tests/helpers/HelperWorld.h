#pragma once
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>
#include <string>
#include <tuple>

#include "../services/InventoryFixture.h"
#include "data/Localization.h"
#include "engine/audio/AudioClip.h"
#include "helpers/HelperFamilies.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "resources/AudioManager.h"
#include "support/FakeServices.h"
#include "support/SampleUiRoot.h"
#include "ui/GetItemsWindow.h"
#include "ui/InformWindow.h"
#include "ui/UIManager.h"

namespace game {

// A logged-in guest with the real module services and helper families over the sample data, the
// sample UI root, and fakes for the activity and social services.
class HelperWorld : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Services::current().provide<HelperService>(std::make_shared<HelperFamilies>());
        Services::current().provide<ActivityService>(activities);
        Services::current().provide<SocialService>(social);
        Localization::Set("en", Localization::Dictionary{{"ui_coin_less", "Not enough coins"},
                                                         {"ui_dd_less", "Not enough crystals"},
                                                         {"ui_limit_makesure", "OK"},
                                                         {"ui_limit_canel", "Cancel"},
                                                         {"ui_getitem_title", "You received"}});
    }
    void TearDown() override {
        Localization::Set("", Localization::Dictionary{});
        InventoryTest::TearDown();
    }
    // The sample UI root with its window manager.
    UIManager& withUi() {
        auto* manager = openSampleUiRoot();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // The sample data again with these configuration values (JSON texts) in place.
    static void loadWithConfig(const std::map<std::string, std::string>& values,
                               const std::function<void(boost::json::object&)>& patch = {}) {
        boost::json::object data = boost::json::parse(readSampleData()).as_object();
        auto& config = data["config"].as_object();
        for (const auto& [key, value] : values)
            config[key] = boost::json::object{{"id", key}, {"value", boost::json::parse(value)}};
        if (patch) patch(data);
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
    }
    static protocol::User& user() { return *Player::current()->user; }
    std::int64_t nowSeconds() const { return Player::current()->plyGetCurSeverTime() / 1000; }

    std::shared_ptr<fakes::Activities> activities = std::make_shared<fakes::Activities>();
    std::shared_ptr<fakes::Social> social = std::make_shared<fakes::Social>();
};

// The names of the interface sounds played while it lives (none for a clip that did not load).
class SoundLog {
public:
    SoundLog() : log_(GameEvents::EVT_AUDIO_PLAY) {}
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : log_.seen) out.push_back(std::get<1>(e) ? std::get<1>(e)->name : "");
        return out;
    }

private:
    EventLog<std::string, AudioClipPtr, bool, bool, bool> log_;
};

}  // namespace game
