/*
 * Runs the mode-choice window: it shows whether a match is open, counts down to the next match and
 * the ranked season, and routes a chosen mode to its window or to a team request. open subscribes
 * to the room-list, level and activity events, fills the labels and starts a once-a-second
 * coroutine; close stops that coroutine and unsubscribes. roomOpenNotice picks curroomtype, which
 * the coroutine reads on each tick, so a newly found match restarts it. The ranked state comes
 * from Lua and is read again when its countdown runs out.
 */
#include "screens/team_match/ModMaxWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/HelperTimeTexts.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "helpers/HelperNotices.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/room/room_type_list.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/room_team/RoomTeam.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace team_match;

// Gives 0 without a current player, so any positive start time then counts as still ahead.
std::int64_t serverNow() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

// Milliseconds to whole seconds as the countdowns show them (through single precision, truncated).
std::int32_t secondsTo(std::int64_t target) {
    // Truncation makes the last second read as zero: 1999 ms left gives 1 and 999 ms gives 0,
    // which is what meets the seconds < 1 test in runtime.
    return static_cast<std::int32_t>(static_cast<float>(target - serverNow()) / 1000.0f);
}

}  // namespace

// The callbacks are members so that listen(false) can hand Messenger the same objects that
// listen(true) registered.
ModMaxWindow::ModMaxWindow()
    : typeListUpdate_([this] { roomOpenNotice(); }),
      levelUpdate_([this] { RefreshLimitLvScene(); }),
      activeUpdate_([this] { roomOpenNotice(); }) {
    WindowLevel = 25;
}

void ModMaxWindow::Awake() {
    WindowLevel = 25;
    // Read once here; open prints this level and RefreshLimitLvScene compares the player's level
    // with it.
    limitlv = DataAccessor::instance().roomGetData()->dtrGetRoomLimitLv(std::string_view("random"), "TEAM");
    isnorankdata = Util::CallMethodPRet<bool>("LuaActiveBattleTeam.GetRankIsNoData");
    reloadRank();
    willopendes = text("ui_mod_willstart");
}

// Takes the phase and its target time together, since runtime uses isrankplay to decide how the
// time left until ranktime is worded. isnorankdata is not read again here.
void ModMaxWindow::reloadRank() {
    isrankplay = Util::CallMethodPRet<bool>("LuaActiveBattleTeam.GetRankIsPlaying");
    ranktime = Util::CallMethodPRet<std::int64_t>("LuaActiveBattleTeam.GetRankTime");
}

void ModMaxWindow::listen(bool on) {
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), typeListUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_USER_LV_UPDATE), levelUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), activeUpdate_);
}

void ModMaxWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    // Starts the ranked countdown even if no match is coming; roomOpenNotice below restarts the
    // coroutine when it finds one.
    restartRuntime();
    roomOpenNotice();
    RefreshLimitLvScene();
    setText(locklvtext, formatComposite(text("ui_fightmod_limitlv"), {std::to_string(limitlv)}));
    Util::CallMethodP("SysNoviceTask.trigger");
    setActive(RankTimeObj, !isnorankdata);
}

void ModMaxWindow::close(bool playTween) {
    // Stopped before the base class closes the window, so no further tick writes into its labels.
    StopCoroutine(runtime_);
    listen(false);
    Window::close(playTween);
}

// Stopping first keeps a single countdown alive however often this is called. Nothing is started
// while the object is inactive in the hierarchy.
void ModMaxWindow::restartRuntime() {
    StopCoroutine(runtime_);
    if (gameObject()->activeInHierarchy()) runtime_ = StartCoroutine(runtime());
}

// Runs on open and again on the room-list and activity events. An open match wins: its badge
// replaces the countdown parts and the method returns without looking for the next match.
void ModMaxWindow::roomOpenNotice() {
    if (HelperNotices::GetMatchIsOpen()) {
        setActive(roonOpenNoticeObj, true);
        setActive(willstartobj, false);
        setActive(timepart, false);
        return;
    }
    curroomtype = HelperNotices::GetWillOpenMatch();
    // The room name is a language key, so it passes through text(); a missing id or name becomes
    // an empty string on the way.
    if (curroomtype) {
        setActive(willstartobj, true);
        setActive(timepart, true);
        setText(willstartdes, text(DataAccessor::instance()
                                       .roomGetData()
                                       ->dtrGetRoomName(curroomtype->id().value_or(""))
                                       .value_or("")));
        // Needed because the coroutine may already have ended for want of a match; the restart
        // makes it count towards the new start time.
        restartRuntime();
    }
    setActive(roonOpenNoticeObj, false);
}

void ModMaxWindow::RefreshLimitLvScene() {
    // The limit itself is enough to enter: with limitlv 10, level 9 shows the lock and level 10
    // does not.
    setActive(lockLvObj, userLevel() < limitlv);
}

// One pass per second, serving both countdowns. With ranked data it loops until it is stopped;
// without it, it lives only as long as there is a match start to wait for.
engine::Routine ModMaxWindow::runtime() {
    while (true) {
        if (isnorankdata) {
            // Without ranked data the match countdown is the only work left, so the routine ends
            // once there is no match or its start has come.
            if (!curroomtype || serverNow() >= curroomtype->start()) co_return;
        } else {
            const std::int32_t seconds = secondsTo(ranktime);
            std::string label = FightSceneCardUI::hlpGetCountDownTimeStringDHMS(seconds, false);
            // Outside a ranked season the bare time is placed into the willopendes template;
            // during one it is shown alone.
            if (!isrankplay) label = formatComposite(willopendes, {label});
            setText(ranktimetx, label);
            // At zero the phase has changed, so the state and the next target are fetched now and
            // the following tick already counts towards them.
            if (seconds < 1) reloadRank();
        }
        if (curroomtype && serverNow() < curroomtype->start())
            setText(timetx,
                    FightSceneCardUI::hlpGetCountDownTimeStringDHMS(secondsTo(curroomtype->start()), false));
        co_await engine::WaitForSeconds{1.0f};
    }
}

// Handles a mode button. The choice is kept both on the player and in modType, which openRankPanel
// and openRule read later. The Lua limit check then decides between opening a window and asking
// for a team.
void ModMaxWindow::onClickFilter(const std::string& roomType) {
    LuaHelper::playUISound("ui_button_click");
    if (Player* player = Player::current()) player->LastModType = roomType;
    modType = roomType;
    // Stays null for any other mode, and the window is then opened without a title parameter.
    const char* titleKey = roomType == "FREE"   ? "ui_title_freebattle"
                           : roomType == "TEAM" ? "ui_title_teambattle"
                           : roomType == "PVE"  ? "ui_active"
                                                : nullptr;
    if (Util::CallMethodPRet<bool>("GameHelper.CheckTeamModLimit", LuaValue("random"), LuaValue(roomType))) {
        // Team battles go to a window opened through the Lua manager, with no parameters; the
        // other modes share FightModMaxWindow and differ by title.
        if (roomType == "TEAM") {
            Util::CallMethodP("LuaUIManager.Open", LuaValue("PrepareRankMaxWindow"));
        } else {
            WindowParams params;
            if (titleKey) params.emplace("title", std::string(titleKey));
            openWindow("FightModMaxWindow", &params);
        }
        return;
    }
    // Reached when the limit check says no. Only the mode that Lua names as the limited one leads
    // to a request, for the room id Lua gives; other modes end here with nothing opened.
    if (roomType == Util::CallMethodPRet<std::string>("GameHelper.TeamModLimitRoomType"))
        if (RoomTeam* rt = roomTeam())
            rt->team.sevCreateTeamRequest(Util::CallMethodPRet<std::string>("GameHelper.TeamModLimitRoomID"),
                                          roomType);
}

void ModMaxWindow::BattleRule() {
    LuaHelper::playUISound("ui_button_click");
    const WindowParams params{{"content", text("ui_battle_mod_rule_content")},
                              {"title", text("ui_battle_mod_rule_title")}};
    openWindow("ContentTitleWindow", &params);
}

void ModMaxWindow::openRankPanel() {
    LuaHelper::playUISound("ui_button_click");
    // Depends on the last mode clicked; before any click modType is FREE, which gives person.
    const WindowParams params{{"ranktype", std::string(modType == "PVE" ? "comption" : "person")}};
    openWindow("RankMaxWindow", &params);
}

void ModMaxWindow::openRule() {
    LuaHelper::playUISound("ui_button_click");
    // Only the PVE mode has this rule window; for other modes the click just plays its sound.
    if (modType != "PVE") return;
    const WindowParams params{{"content", std::string("all")}};
    openWindow("ComptionRuleWindow", &params);
}

void ModMaxWindow::returnButton() {
    LuaHelper::playUISound("ui_close");
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ModMaxWindow::describe(engine::TypeBuilder<ModMaxWindow>& t) {
    t.inherit<LobbyWindow>()
        .field("locklvtext", &ModMaxWindow::locklvtext)
        .field("willstartdes", &ModMaxWindow::willstartdes)
        .field("timetx", &ModMaxWindow::timetx)
        .field("ranktimetx", &ModMaxWindow::ranktimetx)
        .field("lockLvObj", &ModMaxWindow::lockLvObj)
        .field("roonOpenNoticeObj", &ModMaxWindow::roonOpenNoticeObj)
        .field("willstartobj", &ModMaxWindow::willstartobj)
        .field("timepart", &ModMaxWindow::timepart)
        .field("RankTimeObj", &ModMaxWindow::RankTimeObj)
        .method("onClickFilter", &ModMaxWindow::onClickFilter)
        .method("BattleRule", &ModMaxWindow::BattleRule)
        .method("openRankPanel", &ModMaxWindow::openRankPanel)
        .method("openRule", &ModMaxWindow::openRule)
        .method("returnButton", &ModMaxWindow::returnButton)
        .method("SelectScene", &ModMaxWindow::SelectScene);
}

}  // namespace game
