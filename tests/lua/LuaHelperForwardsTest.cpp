/*
 * Calls the helper functions that scripts use and checks what reaches the client and what comes
 * back to Lua. Most calls go from a script through the helper to a recording host, which notes a
 * line and answers from values the test has set. Template, audio, pool, file and game-data calls
 * use the engine objects or loaders a test prepares instead. Results of callbacks are kept in Lua
 * globals, which outlive a single run and are read back later with eval. The host must be provided
 * before the forwards are called.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "../data/TableFixture.h"
#include "base/Services.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "lua/LuaFixture.h"
#include "lua/LuaHelperHost.h"
#include "protocol/room/room_user.h"
#include "protocol/team/team_members.h"
#include "resources/AudioManager.h"
#include "resources/TemplateLibrary.h"
#include "startup/CompositionRoot.h"

namespace game {
namespace {

// Writes every forward it receives as one line; balance checks pass while `enough` holds, and a
// sprite or texture loads unless its asset is "missing".
class RecordingHost final : public LuaHelperHost {
public:
    // The lines stand in order of arrival, so a test can compare a whole sequence or look only at
    // the last one.
    std::vector<std::string> calls;
    bool enough = true;
    std::vector<std::function<void()>> continuations;  // those of passed checks, kept for a second run
    // Empty stands for being in no room, and popUsers then has no answer either. The room state
    // below is set separately.
    std::optional<RoomView> roomView;
    protocol::RoomState state = protocol::RoomState::NONE;

    void note(std::string line) { calls.push_back(std::move(line)); }
    // The callback runs before the load returns, so a test can read the script's result right
    // after the call. The asset "missing" yields an empty optional, which the script sees as nil.
    void answer(const std::string& bundle, const std::string& asset, const NameCallback& done) {
        done(asset == "missing" ? std::nullopt : std::optional<std::string>(bundle + "/" + asset));
    }

    void loadSprite(const std::string& b, const std::string& a, NameCallback done) override {
        note("sprite " + b + " " + a);
        answer(b, a, done);
    }
    void loadMixSprite(const std::string& name, NameCallback done) override {
        note("mix " + name);
        answer("mix", name, done);
    }
    void loadTexture(const std::string& b, const std::string& a, NameCallback done) override {
        note("texture " + b + " " + a);
        answer(b, a, done);
    }
    // Level 0 and below have no icon, which gives the tests a case where the script must get nil.
    std::optional<std::string> vipSmallIconSprite(std::int32_t vip) override {
        return vip > 0 ? std::optional<std::string>("vip" + std::to_string(vip)) : std::nullopt;
    }
    void buyEquip(const std::string& s, std::int32_t c, std::int32_t p, bool dd) override {
        note(fmt::format("buyEquip {} {} {} {}", s, c, p, dd));
    }
    void wearEquip(const std::string& id, bool replace) override {
        note(fmt::format("wear {} {}", id, replace));
    }
    void speedUpEquipPart(const std::string& e, const std::string& p, const std::string& i,
                          std::int32_t n) override {
        note(fmt::format("partSpeed {} {} {} {}", e, p, i, n));
    }
    void buyItem(const std::string& s, std::int32_t c, std::int32_t p, bool dd) override {
        note(fmt::format("buyItem {} {} {} {}", s, c, p, dd));
    }
    void levelUpTactics(const std::string& i, const std::string& b, std::int32_t t) override {
        note(fmt::format("tactics {} {} {}", i, b, t));
    }
    void refreshLimitItems() override { note("refreshLimit"); }
    void buyLimitItem(const std::string& no) override { note("buyLimit " + no); }
    // The line is noted before the balance is looked at, so a refused check still leaves its
    // trace. On a pass the check comes first in the list and whatever the continuation forwards
    // follows it.
    void check(const char* what, std::int64_t need, std::function<void()> then) {
        note(fmt::format("{} {}", what, need));
        if (!enough) return;
        // A copy is stored before the run, so a test can call the same continuation again and see
        // whether the script function is still reachable.
        continuations.push_back(then);
        then();
    }
    void costCrystal(std::int64_t need, std::function<void()> then) override { check("crystal", need, then); }
    void costCoin(std::int64_t need, std::function<void()> then) override { check("coin", need, then); }
    void roomOutRequest() override { note("roomOut"); }
    void leaveRoomAsMember() override { note("memberLeave"); }
    std::optional<RoomView> room() override { return roomView; }
    protocol::RoomState roomState() override { return state; }
    // The user's id tells which team was asked for: team 2 gives id 20. The null entry behind it
    // is there to be filtered out on the way to the script.
    std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> popUsers(std::int64_t team) override {
        if (!roomView) return std::nullopt;
        auto user = std::make_shared<protocol::RoomUser>();
        user->set_id(team * 10);
        return std::vector<std::shared_ptr<protocol::RoomUser>>{user, nullptr};
    }
    std::vector<std::shared_ptr<protocol::QueueUser>> queueUsers() override { return {}; }
    // A sound without a path is noted with "-", which keeps it distinct from one with an empty
    // path.
    void playUISound(const std::string& key, const std::optional<std::string>& path) override {
        note("sound " + key + " " + path.value_or("-"));
    }
    std::string country() override { return "de"; }
    void recordEvent(const std::string& key, const std::string& ext, bool now) override {
        note(fmt::format("record {} {} {}", key, ext, now));
    }
    void releaseMemory() override { note("gc"); }
    bool simple = false;
    bool simpleOperate() override { return simple; }
    // The value is stored as well as noted, so the getter answers with what a script has set.
    void setSimpleOperate(bool value) override {
        simple = value;
        note(fmt::format("simple {}", value));
    }
    bool scopeLeftHand() override { return true; }
    bool vipOn() override { return true; }
    std::string termScoreId() override { return "t1"; }
    std::string termScoreMaxId() override { return "t9"; }
    std::string scoreIdByLevel(std::int32_t level) override { return "t" + std::to_string(level); }
    std::string itemType(const std::string& id) override { return "kind-" + id; }
    std::optional<std::string> typeName(const std::string& type) override {
        return type == "known" ? std::optional<std::string>("Known") : std::nullopt;
    }
    // The second number is fixed, and the first repeats the order number passed in, or "none"
    // without one. The result therefore shows both that the argument arrived and that the order
    // was kept.
    std::array<std::string, 2> equipNosByOrder(const std::optional<std::string>& no) override {
        return {no.value_or("none"), "2001"};
    }
    void checkTempEquip(std::int32_t no) override { note("temp " + std::to_string(no)); }
    void goToQuest(const std::string& no) override { note("quest " + no); }
    void platformShare(const std::string& platform, const std::string& link,
                       const std::string& image) override {
        note(fmt::format("share {} {} {}", platform, link, image));
    }
    void setMessageNoticeOpen(bool isOpen) override { note(isOpen ? "notices open" : "notices closed"); }
    void activeGoTo(const std::string& no, std::int32_t adtype) override {
        note(fmt::format("goTo {} {}", no, adtype));
    }
};

// A Lua fixture whose helper calls end in the recording host, with a way to run statements beside
// eval, which takes expressions.
class LuaHelperForwardsTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // This needs the world that the base set-up makes, and it comes before the manager starts
        // so that the host is already there for the first script.
        world->facility<Services>().provide<LuaHelperHost>(host);
        start();
    }
    // Runs statements of test code in the state.
    void run(const std::string& code) {
        // The same asset is rewritten for each call, and DoFile loads it again, which replaces the
        // global Run with the new text. Globals that the code sets, such as counters and
        // callbacks, stay for later calls.
        script("lua", "Run.lua.bytes", "function Run() " + code + " end");
        lua->DoFile("Run");
        lua->CallFunctionPRet<bool>("Run");
    }
    // The test keeps its own share of the host, so it can change the answers and read the notes
    // while the services hold it too.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

constexpr const char* kHelper = "Ostrevel.LuaHelper.";

TEST_F(LuaHelperForwardsTest, RequestSendersForwardTheirArgumentsAndPurchasesWaitForTheBalance) {
    // Each row holds a call, whether the balance is enough, and the full list of expected notes.
    // In BuyItemRequest the fourth argument picks the currency, crystal for true and coin for
    // false, and the fifth asks for the check. With a short balance the last row ends at "coin
    // 150" and no purchase follows.
    const struct {
        const char* call;
        bool enough;
        std::vector<std::string> calls;
    } cases[] = {
        {"BuyEquipRequest('s1', 2, 300, true)", true, {"buyEquip s1 2 300 true"}},
        {"eqphWareEquipRequest('e1', false)", true, {"wear e1 false"}},
        {"EquipPartLvSpeedRequest('e1', 'p2', 'i3', 4)", true, {"partSpeed e1 p2 i3 4"}},
        {"sevTacticsLvupRequest('i1', 'b2', 3)", true, {"tactics i1 b2 3"}},
        {"RefreshLimitItem()", true, {"refreshLimit"}},
        {"BuyLimitItemRequest('l9')", true, {"buyLimit l9"}},
        {"exitRequest()", true, {"roomOut"}},
        {"rmMemberLeave()", true, {"memberLeave"}},
        {"HelperUtilshlpIsTempEquip(2001)", true, {"temp 2001"}},
        {"playUISound2('ui_click', 'sound_ui')", true, {"sound ui_click sound_ui"}},
        {"GameRecord('open_shop', 'tab2', true)", true, {"record open_shop tab2 true"}},
        {"gmmGC(false, false, 9)", true, {"gc"}},  // the arguments are not used
        {"CallActiveGoTo('a12', 2)", true, {"goTo a12 2"}},
        {"GoToQuest('q3')", true, {"quest q3"}},
        {"PlatformShareMthod('facebook', 'https://x', 'shot.jpg')",
         true,
         {"share facebook https://x shot.jpg"}},
        {"SettingUtilsetSimpleOperate(true)", true, {"simple true"}},
        {"MessageNoticeisOpen(true)", true, {"notices open"}},
        {"MessageNoticeisOpen(false)", true, {"notices closed"}},
        // Without the money flag the request goes at once, with no balance check even when short.
        {"BuyItemRequest('s4', 1, 150, true, false)", false, {"buyItem s4 1 150 true"}},
        {"BuyItemRequest('s4', 2, 150, true, true)", true, {"crystal 150", "buyItem s4 2 150 true"}},
        {"BuyItemRequest('s4', 2, 150, false, true)", true, {"coin 150", "buyItem s4 2 150 false"}},
        {"BuyItemRequest('s4', 2, 150, false, true)", false, {"coin 150"}},
    };
    for (const auto& c : cases) {
        // The notes are cleared for each row, and the whole list is compared, so an extra forward
        // fails the row just as a missing one does.
        host->calls.clear();
        host->enough = c.enough;
        run(std::string(kHelper) + c.call);
        EXPECT_EQ(host->calls, c.calls) << c.call;
    }
}

TEST_F(LuaHelperForwardsTest, ACurrencyCheckRunsTheScriptOnceAndOnlyWhenTheBalanceIsEnough) {
    // The counter is a Lua global, so the eval calls below can read it after this run has ended.
    run(std::string("Paid = 0 ") + kHelper + "AttemptCostDD(50, function() Paid = Paid + 1 end)");
    EXPECT_EQ(host->calls, (std::vector<std::string>{"crystal 50"}));
    EXPECT_EQ(eval<int>("Paid"), 1);
    // The function was released after its run: a second run of the continuation calls nothing.
    host->continuations.back()();
    EXPECT_EQ(eval<int>("Paid"), 1);

    // With a short balance the check is still noted, but the counter stays at 1 because the
    // function never runs.
    host->enough = false;
    run(std::string(kHelper) + "AttemptCostCoin(70, function() Paid = Paid + 1 end)");
    EXPECT_EQ(host->calls.back(), "coin 70");
    EXPECT_EQ(eval<int>("Paid"), 1);
    run(std::string(kHelper) + "AttemptCostCoin(70, nil)");  // a missing function is skipped
}

TEST_F(LuaHelperForwardsTest, RoomGettersReadTheRoomServiceOrGiveTheirFallback) {
    const std::string h = kHelper;
    // Without a room the id is nil, which Lua cannot concatenate, so both values pass through
    // tostring first.
    EXPECT_EQ(eval<std::string>("tostring(" + h + "GetRoomId()) .. tostring(" + h + "roomIsStart())"),
              "nilfalse");
    EXPECT_EQ(eval<int>(h + "GetRoomLeftTime()"), 0);
    // No answer from the host must arrive as nil, not as an empty list, so a script can tell the
    // two apart.
    EXPECT_TRUE(eval<bool>(h + "RumGetPopUser(1) == nil"));

    // The two times are the room's clock and its end in milliseconds: 14500 - 10000 leaves 4500
    // ms, which the helper reports as 4 whole seconds. The clock getter below hands out its
    // milliseconds unchanged.
    host->roomView = LuaHelperHost::RoomView{true, "r7", "sc2", 10000, 14500};
    host->state = protocol::RoomState::IN;
    EXPECT_EQ(eval<int>(h + "GetRoomLeftTime()"), 4);  // 4.5 s left, the fraction dropped
    EXPECT_EQ(eval<std::string>(h + "GetRoomId() .. " + h + "GetSceneId()"), "r7sc2");
    EXPECT_EQ(eval<std::int64_t>(h + "GetRoomCurSevRmTime()"), 10000);
    EXPECT_TRUE(eval<bool>(h + "roomIsStart()"));
    EXPECT_TRUE(eval<bool>(h + "IsRoomState(RoomCaster.RoomState.IN)"));
    EXPECT_FALSE(eval<bool>(h + "IsRoomState(RoomCaster.RoomState.OVER)"));
    // The sorted team as an array of records, the null one left out.
    EXPECT_EQ(eval<std::string>("#" + h + "RumGetPopUser(2) .. ':' .. " + h + "RumGetPopUser(2)[1].id"),
              "1:20");
}

// The sample room script's start runs before the client has taken the room's end time: a room clock
// against an end of 0 is no time left, only a known end is.
TEST_F(LuaHelperForwardsTest, TheSampleRoomStartTellsTheTimeLeftOnlyOfAKnownEnd) {
    // The shipped sample script itself is copied into the test's bundle, so a change to its
    // wording or its time check shows up here.
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/lua/LuaRoom.lua.bytes");
    script("lua", "LuaRoom.lua.bytes", std::string((std::istreambuf_iterator<char>(in)), {}));
    lua->Require("LuaRoom");
    const std::int64_t clock = 1767225606500;  // the room clock in ms, as a local room sets it
    // The second end lies 100000 ms after the clock and is logged as 100 s. The first is 0, which
    // a plain subtraction would turn into a huge negative time.
    const struct {
        std::int64_t endTime;
        const char* logged;
    } cases[] = {{0, "LuaRoom: room r7 on scene sc2, end not known yet, in the room: false"},
                 {clock + 100000, "LuaRoom: room r7 on scene sc2, 100 s left, in the room: false"}};
    for (const auto& c : cases) {
        host->roomView = LuaHelperHost::RoomView{false, "r7", "sc2", clock, c.endTime};
        // A new capture for each row keeps the line logged by the first one from satisfying the
        // second.
        engine::LogCapture log;
        lua->CallFunctionP("LuaRoom.Start", "npcfight", "sc2");
        EXPECT_TRUE(log.contains(c.logged)) << (log.entries().empty() ? "" : log.entries().back().message);
    }
}

// Bundle names reach the host in lower case while asset names keep theirs: 'UIAtlas', 'Icon'
// becomes "uiatlas Icon". A mixed name is lowered as a whole, so 'Common:Star' turns into
// "common:star".
TEST_F(LuaHelperForwardsTest, SpriteLoadsHandTheScriptTheSpriteNameOrNilOnce) {
    const struct {
        const char* call;
        const char* forwarded;
        const char* got;
    } cases[] = {
        {"LoadUISprite('UIAtlas', 'Icon', Keep)", "sprite uiatlas Icon", "uiatlas/Icon"},
        {"LoadUISprite('UIAtlas', 'missing', Keep)", "sprite uiatlas missing", "nil"},
        {"LoadTexture('Tex', 'bg', Keep)", "texture tex bg", "tex/bg"},
        {"LoadMixUISprite('Common:Star', Keep)", "mix common:star", "mix/common:star"},
    };
    for (const auto& c : cases) {
        // Got is reset to 'none' before each load. A callback that never ran would leave 'none',
        // while one that got no sprite leaves 'nil'.
        run(std::string("Got = 'none' Keep = function(s) Got = tostring(s) end ") + kHelper + c.call);
        EXPECT_EQ(host->calls.back(), c.forwarded) << c.call;
        EXPECT_EQ(eval<std::string>("Got"), c.got) << c.call;
    }
    run(std::string(kHelper) + "LoadUISprite('a', 'b', nil)");  // no function: nothing to call
    EXPECT_EQ(eval<std::string>(std::string("tostring(") + kHelper + "GetVipSmallIconSprite(0)) .. " +
                                kHelper + "GetVipSmallIconSprite(3)"),
              "nilvip3");
}

TEST_F(LuaHelperForwardsTest, TemplateLoadsGiveTheObjectOrNilAndCallTheScriptOnce) {
    auto* made = engine::GameObject::Create("PanelTemplate");
    std::vector<std::string> asked;
    // The loader answers at once and captures locals of this test by reference, so it has to be
    // removed before the test returns.
    TemplateLibrary::current().loader = [&](const std::string& bundle, const std::string& asset,
                                            TemplateCallback done) {
        asked.push_back(bundle + "/" + asset);
        done(asset == "Panel" ? made : nullptr);
        done(asset == "Panel" ? made : nullptr);  // a second completion reaches no script
    };
    // The counter goes into the compared text with the name, so one check covers both the object
    // and the number of callback runs.
    run(std::string("Calls = 0 Keep = function(o) Calls = Calls + 1 Got = o and o.name or 'nil' end ") +
        kHelper + "LoadUIPrefab('UI_Main', 'Panel', Keep)");
    EXPECT_EQ(eval<std::string>("Calls .. Got"), "1PanelTemplate");
    // Keep and Calls are still there from the run before, so a count of 2 means one more callback
    // run. The empty bundle name is passed on as it is, which gives "/Gone".
    run(std::string(kHelper) + "LoadPrefab('', 'Gone', Keep)");
    EXPECT_EQ(eval<std::string>("Calls .. Got"), "2nil");
    EXPECT_EQ(asked, (std::vector<std::string>{"ui_main/Panel", "/Gone"}));
    // Left in place, the loader would keep references to locals that are gone once the test ends.
    TemplateLibrary::current().loader = nullptr;
}

// The clip reaches the script as the sound manager's own value, which it can hand back to be played.
TEST_F(LuaHelperForwardsTest, AnAudioClipLoadGivesTheScriptTheClipOrNilOnce) {
    // This load comes before an audio manager exists, and the script still gets its callback, with
    // nil, instead of waiting for it.
    run(std::string("Got = 'none' Keep = function(c) Got = c and c.name or 'nil' end ") + kHelper +
        "LoadAudioClip('Sound', 'shot', Keep)");
    EXPECT_EQ(eval<std::string>("Got"), "nil");  // no audio manager: nothing can load

    auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    std::vector<std::string> asked;
    // The clip has 100 samples on one channel at 1000 per second, so it lasts 0.1 s. The script
    // below turns that into 100 ms, adding 0.5 before the floor so that a float slightly under 100
    // does not become 99.
    audio->clipLoader = [&](const std::string& bundle, const std::string& asset, ClipCallback done) {
        asked.push_back(bundle + "/" + asset);
        done(asset == "shot" ? engine::AudioClip::Create("shot", 100, 1, 1000) : nullptr);
    };
    run(std::string("Calls = 0 Keep = function(c) Calls = Calls + 1 Got = c and (c.name .. ':' .. "
                    "math.floor(c.length * 1000 + 0.5)) "
                    "or 'nil' end ") +
        kHelper + "LoadAudioClip('Sound', 'shot', Keep)");
    EXPECT_EQ(eval<std::string>("Calls .. '/' .. Got"), "1/shot:100");
    run(std::string(kHelper) + "LoadAudioClip('', 'gone', Keep)");
    EXPECT_EQ(eval<std::string>("Calls .. '/' .. Got"), "2/nil");
    // Only two requests are listed, as the first load of this test ran without a manager and never
    // reached this loader.
    EXPECT_EQ(asked, (std::vector<std::string>{"sound/shot", "/gone"}));
}

TEST_F(LuaHelperForwardsTest, PooledObjectsComeBackForTheirKey) {
    // The pool component has to exist before the helper calls below, and the template carries the
    // cache component that goes with it.
    engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
    auto* templ = engine::GameObject::Create("Item");
    templ->AddComponent<ObjectCache>();
    auto* parent = engine::GameObject::Create("List");
    // Engine objects cannot be written into script text, so they are handed over as call arguments
    // and kept in globals. The function returns true to give the call a result to check.
    script("lua", "Objects.lua.bytes", "function SetObjects(t, p) Template = t Parent = p return true end");
    lua->DoFile("Objects");
    ASSERT_TRUE(lua->CallFunctionPRet<bool>("SetObjects", LuaValue(templ), LuaValue(parent)));
    const std::string h = kHelper;
    run("First = " + h + "ObjectCacheNew('row', Template, Parent, 0, 1, 0) " + h + "ObjectCacheStore(First)");
    // The first request takes the stored object back out of the pool. The second finds nothing
    // left under the key and must get another object, otherwise one object would serve two rows at
    // once.
    EXPECT_TRUE(eval<bool>(h + "ObjectCacheNew('row', Template, Parent, 0, 0, 0) == First"));
    EXPECT_FALSE(eval<bool>(h + "ObjectCacheNew('row', Template, Parent, 0, 0, 0) == First"));
}

TEST_F(LuaHelperForwardsTest, CanvasAndRaycasterAreAddedToTheObjectGiven) {
    auto* panel = engine::GameObject::Create("Panel");
    script("lua", "Objects.lua.bytes", "function SetObjects(p) Panel = p return true end");
    lua->DoFile("Objects");
    ASSERT_TRUE(lua->CallFunctionPRet<bool>("SetObjects", LuaValue(panel)));
    const std::string h = kHelper;
    EXPECT_TRUE(eval<bool>(h + "AddCanvasToGMobj(Panel) ~= nil and " + h +
                           "AddGraphicRaycasterToGMobj(Panel) ~= nil"));
    // The components are looked up on the C++ object as well, since a value that is not nil in Lua
    // does not show where it was added.
    EXPECT_NE(panel->GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    // A nil object is answered with nil and raises no error.
    EXPECT_TRUE(eval<bool>(h + "AddCanvasToGMobj(nil) == nil"));
}

TEST_F(LuaHelperForwardsTest, TextResourcesAreReadOnlyInsideTheShippedFolder) {
    assets.write("Config/notice.txt", "hello");
    assets.write("Config/table.json", "{}");
    // A way out of the folder and back to the same file is refused all the same.
    const std::string roundabout = "../" + assets.path().filename().string() + "/Config/notice";
    // Paths are given without an extension, and both a .txt and a .json file are found that way. A
    // file that does not exist and a path that is refused give the same empty text. The roundabout
    // path names the very file of the first row, so its empty result comes from the path and not
    // from a lack of content.
    const struct {
        std::string path;
        const char* text;
    } cases[] = {{"Config/notice", "hello"},
                 {"Config/table", "{}"},
                 {"Config/none", ""},
                 {roundabout, ""},
                 {"/etc/passwd", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(eval<std::string>(std::string(kHelper) + "LoadTextFromResources('" + c.path + "')"), c.text)
            << c.path;
}

TEST_F(LuaHelperForwardsTest, HelperReadsReachTheScriptsInTheirShapes) {
    const std::string h = kHelper;
    // An unknown type arrives as an empty string here, unlike the icon getter, which gives nil.
    // The expected text therefore ends right after the bar.
    EXPECT_EQ(eval<std::string>(h + "GetTypeName('known') .. '|' .. " + h + "GetTypeName('other')"),
              "Known|");
    // The pair becomes a Lua array starting at index 1, which table.concat can join.
    EXPECT_EQ(eval<std::string>("table.concat(" + h + "GetEquipNoByOrder('1001'), ',')"), "1001,2001");
    EXPECT_EQ(eval<std::string>(h + "actGetItemType('4001') .. " + h + "scoreIdGetBylv(3)"), "kind-4001t3");
    EXPECT_TRUE(eval<bool>(h + "isvipopen()"));
    EXPECT_EQ(eval<std::string>(h + "GetCurContry()"), "de");
    host->simple = true;
    EXPECT_TRUE(eval<bool>(h + "SettingUtilisSimpleOperate() and " + h + "SettingUtilisScopeLeftHand()"));
    EXPECT_TRUE(eval<bool>(h + "ShareGetURL() == nil"));  // no loader yet
    // V is a global so that the eval below can reach it, while P lives only in this run. The y
    // field is left unset and must come out as 0.0, and the whole number -2 comes back as the
    // float -2.0.
    run("local P = com.qv.server.app.vandroket.protocol V = P.RoomVector3f.New() V.x = 1.5 V.z = -2");
    EXPECT_EQ(eval<std::string>("(function(p) return p.x .. ',' .. p.y .. ',' .. p.z end)(" + h +
                                "hlpRoomV3ToV3(V))"),
              "1.5,0.0,-2.0");
    // The function is passed to pcall uncalled, so the refusal of a plain table in place of the
    // vector record is caught as false.
    EXPECT_FALSE(eval<bool>("pcall(" + h + "hlpRoomV3ToV3, {})"));
}

TEST_F(LuaHelperForwardsTest, FriendAndWatchReadsWithoutAPlayerGiveTheirFallback) {
    const std::string h = kHelper;
    // With nobody logged in the reads answer nil or false and do not raise.
    EXPECT_TRUE(eval<bool>(h + "GetWatchLegion() == nil and not " + h + "isFocusedFriend(3) and not " + h +
                           "ApplyFriendListContains(3)"));
    EXPECT_TRUE(eval<bool>("pcall(" + h + "sevFriendApplyRequest, 3)"));
    // The argument's type is still checked without a player: the text 'x' raises an error where
    // the number 3 is accepted.
    EXPECT_FALSE(eval<bool>("pcall(" + h + "isFocusedFriend, 'x')"));
}

TEST_F(LuaHelperForwardsTest, GameDataRowsAndValuesReachTheScripts) {
    // The services have to be composed before the next line loads the data.
    composeServices(world->facility<Services>());  // the data's load hands the text to the scripts
    DataAccessor::instance().loadDataText(readSampleData());
    const std::string h = kHelper;
    EXPECT_EQ(
        eval<std::string>("(function(r) return r.IapId .. ':' .. r.IapDDCount .. ':' .. r.IapClientType "
                          "end)(" +
                          h + "getiapinfo('601'))"),
        "601:60:dd");
    // A product that does not exist is nil, so a script can test for it without pcall.
    EXPECT_TRUE(eval<bool>(h + "getiapinfo('no-such-product') == nil"));
    // The expected value is read from the loaded data on the C++ side, so a change to the sample's
    // number does not break this check.
    const int kills = DataAccessor::instance().configGetData()->dtcGetNeedKillCount();
    EXPECT_EQ(eval<int>(h + "dtcGetNeedKillCount()"), kills);
    // The variables come from the Lua table by name: 2 * 3 + 1 gives 7.
    EXPECT_DOUBLE_EQ(eval<double>(h + "GetExpression('a*b+1', {a = 2, b = 3})"), 7.0);
    // The triggered tutorial steps by name (the sample's "tutorial_addlife" starts at level 5).
    EXPECT_EQ(eval<int>(h + "getChildTurDic().tutorial_addlife.triggerlv"), 5);
    EXPECT_TRUE(eval<bool>(h + "getChildTurDic().tutorial_battle == nil")) << "a step of the sequence";
}

}  // namespace
}  // namespace game
