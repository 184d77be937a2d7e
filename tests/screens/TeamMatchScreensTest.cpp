/*
 * Opens the mode choice and the lobby through UIManager on sample data, then reads the built
 * object tree by path and compares its texts and flags. The fixture loads the tables and English
 * texts and adds the object pool before it opens the UI root. Each test opens a window and lets
 * the world run before it reads the rows. Screenshots are taken between the checks, so a picture
 * shows the state reached by then.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "data/TableFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "protocol/team/team_members.h"
#include "screens/team_match/FightModMaxWindow.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/FormTeamData.h"
#include "screens/team_match/FormTeamWindow.h"
#include "screens/team_match/formTeamItem1.h"
#include "support/SampleUiRoot.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

namespace json = boost::json;

// The sample's English texts.
Localization::Dictionary englishTexts() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/lang.json");
    std::stringstream text;
    text << in.rdbuf();
    Localization::Dictionary texts;
    // A file that can't be opened leaves this text empty, and json::parse throws on empty input,
    // so set-up fails there instead of going on without texts.
    const json::value parsed = json::parse(text.str());
    for (const auto& [key, value] : parsed.at("en").as_object())
        if (value.is_string()) texts[std::string(key)] = std::string(value.as_string());
    return texts;
}

// An absent object or label gives a marker with the path in it instead of a crash, so a failed
// comparison prints where the lookup went wrong.
std::string textOf(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : "(missing " + path + ")";
}

// The two screens drawn from their templates with the sample data and texts, written as screenshots.
class TeamMatchScreens : public SampleWorld {
protected:
    // The base set-up runs first because world is used below. The closing assertion is fatal, and
    // gtest skips the test body after a fatal failure in SetUp.
    void SetUp() override {
        SampleWorld::SetUp();
        DataAccessor::instance().loadDataText(readSampleData());
        Localization::Set("en", englishTexts());
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        ASSERT_NE(openSampleUiRoot(), nullptr);
    }
    void TearDown() override {
        // The texts are global, so they are emptied here to keep them from the next test.
        Localization::Set("en", Localization::Dictionary{});
        SampleWorld::TearDown();
    }
    // ASSERT_TRUE leaves only this function, which is why it returns void; after a failed write
    // the calling test is marked failed but carries on with its next line.
    void shoot(const std::string& name) {
        const auto shot = engine::ui::UiSystem::of(*world).render();
        const std::string file = (shots.path() / (name + ".png")).string();
        ASSERT_TRUE(shot.writePng(file));
        std::cout << name << " screenshot: " << file << "\n";
    }
    TempDir shots;  // GAME_TEST_KEEP keeps the pictures for a look
};

TEST_F(TeamMatchScreens, TheModeChoiceShowsItsTabsAndTheFreeBattleCards) {
    const WindowParams params{{"mod", std::string("FREE")}};
    UIManager::UIMShowWindow("FightModMaxWindow", &params, {});
    run(0.5);
    const std::string w = "UIRoot/Canvas/WT_WINDOW/FightModMaxWindow/Frame/";
    EXPECT_EQ(textOf(w + "title"), "Free Battle");
    EXPECT_EQ(textOf(w + "Tip2/Tip2Text"), "Team");
    // The random battle, then each free room's random card titled by its room, then the rooms' scenes,
    // each named below its picture without a title that would repeat its room's.
    const auto card = [&](int i, const std::string& part) {
        return textOf(w + "CardList/Viewport/Cards/item&" + std::to_string(i) + "/" + part);
    };
    // False for a missing card or title object as well as for one switched off.
    const auto titled = [&](int i) {
        auto* go = engine::GameObject::Find(w + "CardList/Viewport/Cards/item&" + std::to_string(i));
        auto* c = go ? go->GetComponent<FightSceneCardUI>() : nullptr;
        return c && c->titleObj && c->titleObj->activeSelf();
    };
    EXPECT_EQ(card(0, "titleObj/modelText"), "Random map");
    // The order of the two rooms is left open: the titles must differ and each must be one of the
    // two names, so both rooms appear once whichever comes first.
    const std::vector<std::string> titles{card(1, "titleObj/modelText"), card(2, "titleObj/modelText")};
    EXPECT_NE(titles[0], titles[1]);
    for (const auto& t : titles) EXPECT_TRUE(t == "Free for All" || t == "Plunder") << t;
    for (int i : {1, 2}) EXPECT_EQ(card(i, "sceneNamePart/sceneText"), "Random map") << i;
    // Index 0 is the random battle and 1 and 2 are the rooms' random cards, so the first real
    // scene is card 3.
    EXPECT_EQ(card(3, "sceneNamePart/sceneText"), "Arena");
    EXPECT_TRUE(titled(1));
    EXPECT_FALSE(titled(3));
    shoot("FightModMaxWindow");

    // The team tab: the room selector, the preview card, the player's tier and the tier list.
    engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/FightModMaxWindow")
        ->GetComponent<FightModMaxWindow>()
        ->onClickFilter("TEAM");
    run(0.2);
    const std::string team = w + "TeamPart/";
    EXPECT_EQ(textOf(team + "RankPart/RankName"), "Silver 1");
    EXPECT_EQ(textOf(team + "RankPart/NextRankName"), "Silver 2");
    EXPECT_EQ(textOf(team + "FirstTier/StarItemName"), "Silver 1");
    EXPECT_EQ(textOf(team + "RankModItems/item&0/rankcount"), "100");
    EXPECT_EQ(textOf(team + "RankModItems/item&6/rankcount"), "4000");
    // The room selector marks one row: the random battle first, then the row the player picks.
    auto tap = [&](int i) {
        return engine::GameObject::Find(team + "TapItems/item&" + std::to_string(i))
            ->GetComponent<engine::ui::Toggle>();
    };
    // The mark object exists on chosen and unchosen rows alike; what differs is whether its Image
    // is enabled, so that flag is tested and not the object's presence.
    auto chosen = [&](int i) {
        return engine::GameObject::Find(team + "TapItems/item&" + std::to_string(i) + "/Chosen");
    };
    EXPECT_TRUE(tap(0)->isOn());
    EXPECT_TRUE(chosen(0)->GetComponent<engine::ui::Image>()->enabled());
    EXPECT_FALSE(chosen(1)->GetComponent<engine::ui::Image>()->enabled());
    // No frame runs between this call and the checks, so setIsOn itself must switch row 0 off and
    // move the mark and the name to row 1.
    tap(1)->setIsOn(true);
    EXPECT_FALSE(tap(0)->isOn());
    EXPECT_FALSE(chosen(0)->GetComponent<engine::ui::Image>()->enabled());
    EXPECT_TRUE(chosen(1)->GetComponent<engine::ui::Image>()->enabled());
    EXPECT_EQ(textOf(team + "TapName"), "Team Battle");
    // Puts the selection back on the random battle so that the picture shows the tab as it opens.
    tap(0)->setIsOn(true);
    shoot("FightModMaxWindowTeam");
}

TEST_F(TeamMatchScreens, TheLobbyShowsItsPlacesWithNamesLevelsTheMarksAndTheStartButton) {
    const WindowParams params{{"isHost", true}};
    UIManager::UIMShowWindow("FormTeamWindow", &params, {});
    run(0.2);
    auto* window =
        engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/FormTeamWindow")->GetComponent<FormTeamWindow>();
    ASSERT_NE(window, nullptr);
    // Builds a lobby place by hand from a queue user, as no team service supplies one.
    auto member = [](std::int64_t id, const char* name, int lv) {
        auto user = std::make_shared<protocol::QueueUser>();
        user->set_guid(id);
        user->set_nickname(name);
        user->set_lv(lv);
        user->set_termscore(1200);
        return FormTeamData("User", std::nullopt, user, false, "");
    };
    auto slots = std::make_shared<PanelData>();
    slots->emplace_back(member(7, "Leader<b>A</b>", 12));
    slots->emplace_back(member(8, "Member B", 9));
    slots->emplace_back(FormTeamData("User", std::nullopt, nullptr, true, ""));
    // List order sets the row names: the three entries become Slots/item&0 to Slots/item&2, and
    // the last of them has no user.
    window->formpanel->itpRefreshItem(slots, FormTeamWindow::kSlotPrefab, nullptr);
    run(0.2);
    const std::string w = "UIRoot/Canvas/WT_WINDOW/FormTeamWindow/Frame/";
    // The leader mark as the team service's leader would show it (no team service runs here).
    engine::GameObject::Find(w + "Slots/item&0")
        ->transform()
        ->Find("mainPanelObj/hostImg")
        ->gameObject()
        ->SetActive(true);
    // 8 is the id given to Member B, whose entry is at index 1; the Ready text is checked after
    // this call.
    engine::GameObject::Find(w + "Slots/item&1")->GetComponent<formTeamItem1>()->UpdateState(8, true);
    run(0.1);
    EXPECT_EQ(textOf(w + "BattleBtn/battleBtnTx"), "Start");
    EXPECT_EQ(textOf(w + "Slots/item&1/mainPanelObj/playerName"), "Member B");
    EXPECT_EQ(textOf(w + "Slots/item&1/mainPanelObj/playerLv"), "Lv9");
    EXPECT_EQ(textOf(w + "Slots/item&1/mainPanelObj/readyTx"), "Ready");
    // Another player's name never turns into markup.
    EXPECT_EQ(textOf(w + "Slots/item&0/mainPanelObj/playerName").find("<b>"), std::string::npos);
    EXPECT_FALSE(engine::GameObject::Find(w + "Slots/item&2")
                     ->transform()
                     ->Find("mainPanelObj")
                     ->gameObject()
                     ->activeSelf());
    shoot("FormTeamWindow");

    // The shelf in place of the invitation lists (its rows need a logged-in player's inventory).
    window->closeFriendPanel();
    run(0.2);
    // The switch is checked from both sides: two objects must be there and the invite window must
    // be gone.
    EXPECT_NE(engine::GameObject::Find(w + "BgWindow/itempanel"), nullptr);
    EXPECT_NE(engine::GameObject::Find(w + "GotoInviteWindow"), nullptr);
    EXPECT_EQ(engine::GameObject::Find(w + "inviteWindow"), nullptr);
    shoot("FormTeamShelf");
}

}  // namespace
}  // namespace game
