/*
 * Announces a battle's outcome and, after a delay, passes the player on to the next step. open
 * reads the figures, settles the outcome, shows the matching effect with its sound and starts the
 * handOver coroutine. That coroutine either leaves the room, when isTur is set, or opens the
 * script result window with the figures that open stored.
 */
#include "screens/results/WinLostNotice.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Null parameters, a missing key and a value that is not a whole number all give 0; only the last
// case is logged.
std::int64_t numberParam(const WindowParams* params, const std::string& key) {
    if (!params) return 0;
    const auto it = params->find(key);
    if (it == params->end()) return 0;
    if (const auto n = results::wholeNumber(it->second)) return *n;
    Logger::LogWarning("WinLostNotice: \"" + key + "\" is not a whole number", "yellow");
    return 0;
}

}  // namespace

void WinLostNotice::open(const WindowParams* params) {
    Window::open(params);
    curExp = numberParam(params, "curExp");
    mvpUserID = numberParam(params, "mvpId");
    curLv = numberParam(params, "lv");
    isUp = static_cast<std::int32_t>(numberParam(params, "upRank"));
    curteamscore = static_cast<std::int32_t>(numberParam(params, "teamscore"));
    const RoomCaster* room = results::room();
    // With isTur set the result is a win without asking the room. Otherwise a missing room counts
    // as a draw.
    if (isTur)
        outcome = results::Outcome::WIN;
    else
        outcome =
            room ? results::noticeOutcome(*room, results::battleType(), results::roomNo(), results::myId())
                 : results::Outcome::DRAW;
    engine::GameObject* effect = outcome == results::Outcome::WIN    ? winEffectObj.get()
                                 : outcome == results::Outcome::LOSS ? lostEffectObj.get()
                                                                     : drawEffectObj.get();
    if (effect) effect->SetActive(true);
    // A draw has its own effect but shares the "ui_lost" sound.
    HelperGeneral::playUISound(outcome == results::Outcome::WIN ? "ui_win" : "ui_lost", std::nullopt);
    StartCoroutine(handOver());
}

engine::Routine WinLostNotice::handOver() {
    co_await engine::WaitForSeconds{kHandOverSeconds};
    // The flag is set before the hand-over starts, so if open has started the coroutine twice, the
    // second run ends here and the step happens once.
    if (handedOver_) co_return;
    handedOver_ = true;
    if (isTur) {
        if (RoomCaster* room = results::room()) room->rmMemberLeave(results::myId(), true);
        co_return;
    }
    // The figures the result window opens with, as the script window hands them on.
    const auto data = Util::NewTable({{"curexp", LuaValue(curExp)},
                                      {"mvpid", LuaValue(mvpUserID)},
                                      {"lv", LuaValue(curLv)},
                                      {"teamscore", LuaValue(curteamscore)},
                                      {"upRank", LuaValue(isUp)}});
    Util::CallMethodP("LuaUIManager.Open", "BattleResultWindow", Util::NewTable({{"data", LuaValue(data)}}));
}

// The caller's argument is ignored. The tween type is set before the base class closes the window,
// so that it is in place when that code runs.
void WinLostNotice::close(bool) {
    WindowTween = TweenType::ZOOM;
    Window::close(false);
}

void WinLostNotice::describe(engine::TypeBuilder<WinLostNotice>& t) {
    t.inherit<Window>()
        .field("winEffectObj", &WinLostNotice::winEffectObj)
        .field("lostEffectObj", &WinLostNotice::lostEffectObj)
        .field("drawEffectObj", &WinLostNotice::drawEffectObj)
        .field("continueBtn", &WinLostNotice::continueBtn);
}

}  // namespace game
