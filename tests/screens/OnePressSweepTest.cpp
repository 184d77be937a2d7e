#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SocialScreenFixture.h"
#include "core/ObjectCachePool.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "net/CommandTable.h"
#include "net/GameNet.h"
#include "services/ModuleServices.h"
#include "ui/Window.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using C = protocol::Commands;

// Every template of the sample's UI folder by its path under the asset folder, without ".json".
std::vector<std::string> windowTemplates() {
    const fs::path assets = fs::path(GAME_SOURCE_DIR) / "assets/sample";
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "Prefab/UI")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "UIRoot.json") continue;
        paths.push_back(fs::relative(entry.path(), assets).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// For each template: opened by its name when a window of that name opens, else made under the window
// root as its rows are; then each of its buttons is pressed twice in one frame. The second press of a
// button whose first press sent a request must send nothing: the request waits for its answer.
class OnePressSweepTest : public SocialScreenTest {
protected:
    // What a player has at the garage: money, power to buy, the daily chest ready, a mail with an
    // attachment, friends and applicants, pieces worn, kept and running out.
    void SetUp() override {
        SocialScreenTest::SetUp();
        s().eccHandle.eccUpdate("crystal", 500, false, 0);
        s().eccHandle.eccUpdate("dollar", 20000, false, 0);
        me().set_powerlimit(100);
        s().powerHandle.porLogin(50, 0, 3);  // three purchases left today
        auto quests = std::make_shared<protocol::Quest>();
        quests->set_schedule(R"({"q_daily_all":3})");
        quests->set_completed("[]");
        s().questHandle.QuestUpdate(quests);
        SocialCaster::mailMaps_ = Records<protocol::Mail>{};
        addMail("m1", 0, R"({"dollar":"5_0_0"})");
        social().curFocusFriendsId = std::vector<std::string>{};
        addPlayers(false, 100002, 2);
        addPlayers(true, 100010, 2);
        const auto now = Player::current()->plyGetCurSeverTime() / 1000;
        s().eqcLogin({piece("1002", 2, 1, -1, {{"1002_1", 1}}), piece("2002", 2, 1), piece("3006", 1, 0),
                      piece("3005", 1, 1, static_cast<int>(now + 3600))});
    }
    void TearDown() override {
        SocialCaster::mailMaps_.reset();
        SocialScreenTest::TearDown();
    }
    engine::GameObject* open(const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        if (path.rfind("Prefab/UI/Panel/", 0) == 0) {
            UIManager::ShowRequest request;
            UIManager::UIMShowWindow(name, nullptr, request);
            frame();
            if (auto* go = UIManager::UIMGetOpened(name)) return go;
        }
        auto* go = UIManager::instantiateTemplate(path, UIManager::rootOf(WindowType::WT_WINDOW));
        frame();
        return go;
    }
    // The requests each press sends: the network service's holds start empty for each button, as after
    // an answer, so one button's request does not hide another's.
    std::vector<std::string> doublePresses(engine::GameObject& root, const std::string& path) {
        std::vector<std::string> faults;
        std::vector<engine::Ref<engine::ui::Button>> buttons;
        for (auto* b : root.GetComponentsInChildren<engine::ui::Button>(false)) buttons.emplace_back(b);
        for (auto& ref : buttons) {
            auto* button = ref.get();
            if (!button || !button->gameObject()->activeInHierarchy()) continue;
            const std::string name = button->gameObject()->name();
            GameNet::ReleaseAllRequestHolds();
            const std::size_t before = bytes.sent.size();
            try {
                button->OnSubmit();
                const std::size_t first = bytes.sent.size();
                if (ref.get()) ref->OnSubmit();
                if (first > before && bytes.sent.size() > first)
                    faults.push_back(path + " " + name + ": command " +
                                     std::to_string(bytes.sent[first].first) + " sent by both presses");
            } catch (const std::exception& error) {
                // A press that fails on a template without its data is the screen's own test's matter.
            }
            ++pressed;
        }
        return faults;
    }
    std::size_t pressed = 0;
};

TEST_F(OnePressSweepTest, EveryButtonOfEveryTemplateSendsItsRequestOncePerTwoPresses) {
    const auto templates = windowTemplates();
    ASSERT_GT(templates.size(), 200u);
    std::vector<std::string> faults, unopened;
    std::set<std::string> sent;  // the commands the presses sent
    for (const auto& path : templates) {
        SCOPED_TRACE(path);
        // A template's own pool may have replaced the fixture's and gone with it.
        if (!ObjectCachePool::instance()) world->createObject("Pool")->AddComponent<ObjectCachePool>();
        engine::Ref<engine::GameObject> root;
        try {
            root = engine::Ref<engine::GameObject>(open(path));
            if (!root.get()) {
                unopened.push_back(path);
                continue;
            }
            const std::size_t before = bytes.sent.size();
            for (auto& fault : doublePresses(*root.get(), path)) faults.push_back(std::move(fault));
            for (std::size_t i = before; i < bytes.sent.size(); ++i)
                sent.insert(CommandTable::commandName(static_cast<C>(bytes.sent[i].first)));
            frame();
        } catch (const std::exception& error) {
            // The season rank-up window opens only with the tier reached; its own tests press it.
            if (path != "Prefab/UI/Panel/RankLvupWindow") unopened.push_back(path + ": " + error.what());
        }
        UIManager::UIMCloseAllWindow(false);
        if (auto* left = root.get()) engine::Object::Destroy(left);
        frame();
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults)
                                << "\nsent: " << ::testing::PrintToString(sent);
    EXPECT_TRUE(unopened.empty()) << ::testing::PrintToString(unopened);
    EXPECT_GT(pressed, 100u);
    // The presses the garage's data makes reachable; a fixture that stops reaching one fails here.
    for (C cmd : {C::MSG_QUEST_GET_REWARD, C::MSG_BUY_POWER, C::MSG_EQUIP_USE, C::MSG_EQUIP_BUY,
                  C::MSG_ROOM_TEAM_PREPARE, C::MSG_ROOM_TEAM_OUT, C::MSG_ONLINE_STATE, C::MSG_CHAT_REPORT})
        EXPECT_TRUE(sent.count(CommandTable::commandName(cmd)))
            << CommandTable::commandName(cmd) << " not reached; sent: " << ::testing::PrintToString(sent);
}

}  // namespace
}  // namespace game
