/*
 * Checks the marks that tell a player whether an equipment part can be upgraded, is being upgraded
 * or has finished. The fixture combines player data, a small Lua script giving the number of
 * simultaneous upgrades, and a button with three mark objects. A test first changes the owned
 * equipment and dollars, then triggers an evaluation, by a direct call or by a broadcast event,
 * and reads which marks are active.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "helpers/EquipNotice.h"
#include "helpers/HelperWorld.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "protocol/account_items/equip.h"
#include "support/TempDir.h"

namespace game {
namespace {

// A guest owning chassis 1001 (star 1: parts 1001_1 and 1001_2 cap at level 10) whose scripts allow one
// part level-up at a time; the marks of one button, watching `EquipNo`.
class EquipNoticeTest : public HelperWorld {
protected:
    // The asset path must point at the temporary folder before the Lua manager starts, and the
    // script must be written before `Require` loads it.
    void SetUp() override {
        HelperWorld::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(assets.str());
        lua = engine::GameObject::Create("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        assets.write("lua/TestMain.lua.bytes", "function MaxLvupingCount() return 1 end");
        lua->InitStart({"lua"});
        lua->Require("TestMain");
    }
    // The Lua manager leaves the registry before the world is torn down, so no entry outlives its
    // object. Restoring the path keeps later tests off the temporary folder.
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        HelperWorld::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
    }
    // Owns 1001 with its two parts at these levels and level-up end times.
    void own(int lv1, int up1, int lv2 = 10, int up2 = 0) {
        auto e = equip("1001", 1);
        e->set_star(1);
        // `up` is the end time of an upgrade in seconds, with 0 for none. By default the second
        // part is at its cap and idle, so the first one decides the marks.
        for (auto [id, lv, up] : {std::tuple{"1001_1", lv1, up1}, std::tuple{"1001_2", lv2, up2}}) {
            auto p = std::make_shared<protocol::EquipPart>();
            p->set_id(std::string(id));
            p->set_lv(lv);
            p->set_uptime(up);
            e->part().push_back(p);
        }
        s().eqcHandle.eqcUpdate({e});
    }
    // The marks are separate objects, not children of the button, and say nothing about the parts
    // until `CheckEquipNotice` has set them.
    EquipNotice* marker(const std::string& equipno) {
        auto* go = engine::GameObject::Create("Button");
        auto* n = go->AddComponent<EquipNotice>();
        n->EquipNo = equipno;
        n->neqlvUp = engine::GameObject::Create("Up");
        n->neqlving = engine::GameObject::Create("Running");
        n->neqlvOver = engine::GameObject::Create("Over");
        return n;
    }
    // Lists the active marks in a fixed order, each followed by a space, so two at once would read
    // "up running " and an empty string means none.
    static std::string marks(const EquipNotice& n) {
        std::string out;
        if (n.neqlvUp->activeSelf()) out += "up ";
        if (n.neqlving->activeSelf()) out += "running ";
        if (n.neqlvOver->activeSelf()) out += "over ";
        return out;
    }
    int now() const { return static_cast<int>(nowSeconds()); }

    TempDir assets;
    std::string saved;
    LuaManager* lua = nullptr;
};

TEST_F(EquipNoticeTest, MarksFollowThePartsLevelsAndLevelUpTimes) {
    struct Case {
        const char* what;
        int lv1, up1, lv2, up2;
        std::string watched, expected;
        // Cases that leave this out can just afford the upgrade; 499 is one dollar short.
        std::int64_t dollars = 500;  // the level-1 upgrade of 1001_1 costs 500 dollars
    };
    // End times are relative to this one reading: t + 100 is still running and t - 5 has ended. In
    // the running case the second part, at level 3, could be raised too, but the single slot is
    // taken, so no "up" appears.
    const int t = now();
    for (const auto& c : std::vector<Case>{
             {"a part below its cap", 1, 0, 10, 0, "all", "up "},
             {"a part whose upgrade the player cannot pay", 1, 0, 10, 0, "all", "", 499},
             {"both parts at their cap", 10, 0, 10, 0, "all", ""},
             {"a level-up running uses the one slot", 1, t + 100, 3, 0, "all", "running "},
             {"a level-up past its end", 1, t - 5, 10, 0, "1001", "over "},
             {"another equipment watched", 1, 0, 10, 0, "2001", ""},
         }) {
        user().set_dollar(c.dollars);
        own(c.lv1, c.up1, c.lv2, c.up2);
        auto* n = marker(c.watched);
        n->CheckEquipNotice(c.watched);
        EXPECT_EQ(marks(*n), c.expected) << c.what;
        engine::Object::Destroy(n->gameObject());
    }
}

TEST_F(EquipNoticeTest, ReevaluatesOnEventsAndStopsListeningWhenDestroyed) {
    user().set_dollar(500);
    own(10, 0);
    auto* n = marker("all");
    n->CheckEquipNotice("all");
    EXPECT_EQ(marks(*n), "");
    // Changing the data alone does not update the marks; the broadcast below does.
    own(1, 0);
    Messenger::Broadcast(gameEventName(GameEvents::EVT_EQP_UPDATE), false);
    EXPECT_EQ(marks(*n), "up ");

    // The end time is a second ago, so the upgrade counts as over when the event names this
    // equipment.
    own(1, now() - 1);
    Messenger::Broadcast<std::string>(gameEventName(GameEvents::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), "1001",
                                      false);
    EXPECT_EQ(marks(*n), "over ");

    // The mark is fetched first because the component is gone after the next line. Immediate
    // destruction means no frame has to pass before the broadcast.
    auto* up = n->neqlvUp.get();
    engine::Object::DestroyImmediate(n->gameObject());
    own(1, 0);
    // The part is below its cap and affordable again, so a component still listening would switch
    // this mark back on.
    up->SetActive(false);
    Messenger::Broadcast(gameEventName(GameEvents::EVT_EQP_UPDATE), false);
    EXPECT_FALSE(up->activeSelf());
}

}  // namespace
}  // namespace game
