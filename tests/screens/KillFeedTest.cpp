/*
 * Broadcasts kill events at a room of four players and reads back the rows the feed builds from
 * them: names, colours, order and position. Each kill passes through Messenger, and its row stands
 * as soon as the broadcast returns, so the tests read the texts without running a frame. Only the
 * stepping of the rows needs time to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CoreTypes.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/room/room_records.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "screens/battle_hud/PVPKillMsgGroup.h"
#include "screens/battle_hud/PvpMessageItem.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

// The player's own row text is this key and not the name "Me" given in SetUp, so a row showing
// "Me" would fail.
constexpr const char* kMeText = "ui_self";  // no language loaded: the key stands for the text
constexpr const char* kRed = "<color=#ff0000>";
constexpr const char* kCyan = "<color=#00ffffff>";
constexpr const char* kGreen = "<color=#00ff00ff>";

// The player 1001 and its ally 1002 on team 1, the enemies 2001 and 2002 on team 2, and the kill feed.
class KillFeedTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        registerCoreTypes(types);
        registerBattleHudTypes(types);
        // The feed returns its old rows to this pool, so the pool stands before the first kill.
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        for (const auto& [id, teamId, name] :
             std::vector<std::tuple<std::int64_t, std::int64_t, std::string>>{
                 {kMe, 1, "Me"}, {1002, 1, "Ally"}, {2001, 2, "Foe"}, {2002, 2, "<size=90>Big"}}) {
            auto user = member(id, teamId);
            user->set_name(name);
            // The feed finds names and sides by id here; an id left out, such as 9999, gives an
            // empty name.
            room().users.set(id, user);
        }
        feed = world->createObject("Feed")->AddComponent<PVPKillMsgGroup>();
        // Both templates are set before the first frame and before any kill, since the rows are
        // made from them.
        feed->killMsgItem = row("KillRow", {"Killer", "Killed"});
        feed->msgItem = row("MsgRow", {"Content"});
        frame();
    }
    engine::GameObject* row(const std::string& name, std::vector<std::string> texts) {
        auto* t = world->createObject(name, nullptr, false);
        auto* item = t->AddComponent<PvpMessageItem>();
        for (const auto& text : texts) {
            // The chosen member is assigned through the conditional itself; any text other than
            // "Killer" or "Killed" becomes the content label.
            auto* label = world->createObject(text, t->transform())->AddComponent<engine::ui::Text>();
            (text == "Killer" ? item->killer : text == "Killed" ? item->killed : item->content) = label;
        }
        return t;
    }
    void kill(std::int64_t killer, std::int64_t killed) {
        RMKillMsg msg;
        msg.killerId = killer;
        msg.killedId = killed;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_KILL), msg, false);
    }
    // Needs at least one row: new rows go to the end of the list, so the last one belongs to the
    // latest kill.
    std::pair<std::string, std::string> newest() const {
        const PvpMessageItem* r = feed->msgItems_.back().get();
        return {r->killer->text(), r->killed->text()};
    }
    static std::string in(const char* colour, const std::string& text) { return colour + text + "</color>"; }

    PVPKillMsgGroup* feed = nullptr;
};

TEST_F(KillFeedTest, EachKillShowsItsTwoNamesInTheColoursOfTheirSides) {
    const struct {
        std::int64_t killer, killed;
        // With killer 0 the victim stands on both sides in one colour, and the player then shows
        // cyan, not the green used when someone else is involved. An ally that kills itself looks
        // the same way.
        std::string killerText, killedText;
    } cases[] = {
        {0, kMe, in(kCyan, kMeText), in(kCyan, kMeText)},
        {0, 2001, in(kRed, "Foe"), in(kRed, "Foe")},
        {kMe, 2001, in(kGreen, kMeText), in(kRed, "Foe")},
        {2001, kMe, in(kRed, "Foe"), in(kGreen, kMeText)},
        {1002, 1002, in(kCyan, "Ally"), in(kCyan, "Ally")},
        {9999, 2001, in(kRed, ""), in(kRed, "Foe")},  // no member: a building's side
    };
    for (const auto& c : cases) {
        kill(c.killer, c.killed);
        EXPECT_EQ(newest(), std::make_pair(c.killerText, c.killedText)) << c.killer << " " << c.killed;
    }
}

// A building's name is its NPC row's, in the player's language (a player's name is shown as it stands).
TEST_F(KillFeedTest, ABuildingsKillShowsItsNameInThePlayersLanguage) {
    auto boss = std::make_shared<protocol::RoomBuilding>();
    boss->set_id(-100);
    boss->set_buildingno("boss1");
    room().building.set(-100, boss);
    // "Foe" is given a translation on purpose: if player names went through the dictionary, the
    // row would read "Friend".
    Localization::Set("en", Localization::Dictionary{{"npc_name_boss1", "Fortress Boss"}, {"Foe", "Friend"}});
    kill(-100, 2001);
    EXPECT_EQ(newest(), std::make_pair(in(kRed, "Fortress Boss"), in(kRed, "Foe")));
    // The dictionary outlives the test, and the other tests expect keys to stand for their texts.
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(KillFeedTest, AMarkupSignInANameShowsAsTextAndOpensNoTag) {
    kill(2002, 2001);
    // Only the opening sign is wrapped, which is enough to keep "size=90>" from being read as a
    // tag.
    EXPECT_EQ(newest().first, in(kRed, "<noparse><</noparse>size=90>Big"));
    const auto layout = feed->msgItems_.back()->killer->layout({600, 100});
    // The layout must hold 12 glyphs, one for each character of "<size=90>Big"; the colour and
    // noparse tags add none.
    EXPECT_EQ(layout.glyphs.size(), std::string("<size=90>Big").size());
}

TEST_F(KillFeedTest, AFourthRowEndsTheOldestAndEveryNewRowMovesTheShownOnesOneStepDown) {
    kill(2001, 1002);
    kill(2001, kMe);
    kill(kMe, 2001);
    ASSERT_EQ(feed->msgItems_.size(), 3u);
    kill(1002, 2002);
    ASSERT_EQ(feed->msgItems_.size(), 3u);
    std::vector<std::string> killers;
    for (const auto& row : feed->msgItems_) killers.push_back(row->killer->text());
    // The first kill, 2001 on 1002, is the one dropped; the second, third and fourth remain,
    // oldest first.
    EXPECT_EQ(killers, (std::vector<std::string>{in(kRed, "Foe"), in(kGreen, kMeText), in(kCyan, "Ally")}))
        << "the oldest row went back to the pool";
    // All four kills came without a frame between them, so every step is still pending here. At 40
    // a step, the oldest of the three rows ends two steps down at -80 and the newest stays at 0.
    run(2.0);
    // A row that arrived while the shown ones were still stepping made their step one longer, so no two
    // rows end on one line.
    EXPECT_FLOAT_EQ(feed->msgItems_[0]->transform()->localPosition().y, -80);
    EXPECT_FLOAT_EQ(feed->msgItems_[1]->transform()->localPosition().y, -40);
    EXPECT_FLOAT_EQ(feed->msgItems_[2]->transform()->localPosition().y, 0);
}

}  // namespace
}  // namespace game
