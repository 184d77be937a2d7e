// GaragePanel on entry and return: the team check, the entry routine and its pop-ups, the notice marks,
// the online-reward counter and the currency notices.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataQuest.h"
#include "data/DataScore.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "lua/LuaCommonUI.h"
#include "lua/Util.h"
#include "net/Account.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_notice.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/GarageRules.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "ui/CostNotice.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using E = GameEvents;
using engine::PlayerPrefs;

// Calls a Lua function by its dotted name and reads the answer as a bool. The script checks in
// this file that take no argument go through it.
bool luaBool(const char* function) {
    return Util::CallMethodPRet<bool>(function);
}

// A guided task runs while either script answer says so.
bool guidedTaskRunning() {
    // The second script function is called only when the first one answers false.
    return luaBool("SysNoviceTask.triggertast") || luaBool("SysNoviceTask.gettaskstate");
}

// A reference that is unset or whose object is gone is skipped, so callers can switch marks
// without checking them first.
void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

void enableText(const engine::Ref<engine::ui::Text>& t, bool on) {
    if (auto* text = t.get()) text->setEnabled(on);
}

// Returns the first notice in list order whose important() is 1, so with several such notices the
// later ones are not reached. Null means no services or no such notice, and callers must test for
// it.
std::shared_ptr<protocol::GmNotice> importantNotice() {
    auto* services = ModuleServices::current();
    if (!services) return nullptr;
    for (const auto& notice : services->socHandle.getGmnotice())
        if (notice && notice->important() == 1) return notice;
    return nullptr;
}

// Builds a text that stays the same for a whole local calendar day, so comparing it with the
// stored one tells whether the day has changed. GetTime() is in milliseconds, hence the division
// by 1000. tm_year counts from 1900 and tm_mon from 0, so tm_mon 0 is written as 01.
std::string todayKey() {
    const std::time_t now = static_cast<std::time_t>(Util::GetTime() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}/{:02}/{:02} 0:00:00", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

// Decides between leaving the old team and asking the server side whether it still exists. The
// early exits send sevOutTeamRequest, and IsGoGar also picks what opens next: 1 opens nothing, 2
// the level-up window, 3 the drivers window. The order matters, because a running guided task or
// join() == 1 wins over the values 2 and 3 and so keeps those windows shut.
void GaragePanel::CheckExistTeam() {
    Player* player = Player::current();
    RoomTeam* rt = RoomTeam::of(player);
    if (!player || !player->user || !rt) return;
    auto& team = rt->team;
    if (luaBool("SysNoviceTask.gettaskstate") || player->user->join() == 1 || team.IsGoGar == 1) {
        team.sevOutTeamRequest();
        return;
    }
    if (team.IsGoGar == 2) {
        team.sevOutTeamRequest();
        // openlvupwindow makes no sound of its own, so the click is played here. OpenDrivers below
        // plays its own.
        HelperGeneral::hlpPlyButtonSound();
        openlvupwindow();
        return;
    }
    if (team.IsGoGar == 3) {
        team.sevOutTeamRequest();
        OpenDrivers(0);
        return;
    }
    const auto& last = rt->room.lastroomno();
    if (last && !last->empty()) {
        auto* services = ModuleServices::current();
        // Without services the map is empty, so no map counts as used up and only the match-time
        // check can still end the team.
        const auto limits = services ? services->activeHandle.GetBattleInLimitCountMaps()
                                     : std::map<std::string, std::int32_t>{};
        const auto it = limits.find(*last);
        // A map missing from the limits has no entry limit. With an entry of 0 the player has no
        // entries left and the team is dropped; with 1 the check goes on.
        if ((it != limits.end() && it->second < 1) || HelperNotices::hlpIsMatchActiveOverTime(*last)) {
            team.sevOutTeamRequest();
            return;
        }
    }
    // The flag is set before the request goes out, so it already stands when an answer comes in.
    team.IsNeedCheckTeamExist = true;
    team.TeamExist();
}

// Runs as a coroutine. The guided answer is taken once at the start, so a task that ends during
// the wait does not change the branch. A guided player gets the enter-scene event at once and no
// pop-ups from here; others wait a second, then get the pop-ups, then the event.
engine::Routine GaragePanel::enterScene() {
    const bool guided = guidedTaskRunning();
    Account::instance().accPlatformLogin(true);
    if (auto* services = ModuleServices::current()) services->socHandle.socCheckSocialLogin();
    if (guided) {
        Messenger::Broadcast(gameEventKey(E::EVT_PLAYER_ENTER_SCENE), false);
        co_await engine::WaitForSeconds{0.5};
    } else {
        co_await engine::WaitForSeconds{1.0};
        showSign();
        Messenger::Broadcast(gameEventKey(E::EVT_PLAYER_ENTER_SCENE), false);
    }
    if (auto* social = SocialManager::instance()) social->somCheckShareRequest();
    // Set only after the waits and the pop-up step, so code that reads windowReady sees true only
    // once the entry routine has got this far.
    windowReady = true;
    Logger::Log("garage ready", "white");
}

// Returns true when a guided task is running and nothing was done. Otherwise it runs the same
// pop-up chain as the entry routine and returns false.
bool GaragePanel::CheckTur() {
    if (guidedTaskRunning()) return true;
    showSdkMenu(true);
    showSign();
    return false;
}

// Shows at most one pop-up per call, in a fixed order: important notice, the reward window run by
// script, season end, rating, daily quests. Each step that opens something returns, so the later
// ones wait for the next call. The skin and the SDK menu are refreshed first and so are updated
// even when no pop-up may show.
void GaragePanel::showSign() {
    refreshSkin();
    showSdkMenu(true);
    auto* top = UIManager::UIMGetCurrentTopUI(false);
    if (TeamCaster::isRevert) return;
    if ((!top || top == gameObject()) && luaBool("SysNoviceTask.gettaskstate")) return;
    // Pop-ups need the garage itself on top. With another window there, or none at all, the call
    // ends before any flag is used up.
    if (!top || top->name() != kName) return;
    auto config = DataAccessor::instance().configGetData();
    if (!config) return;
    // This block repeats on each call until the reward script answers false, and only then is
    // canShowSignIn cleared. Closing one reward window can therefore lead to the next.
    if (Player::canShowSignIn) {
        const std::string today = todayKey();
        // The default "0" never equals a day text, so a first run counts as a new day. The key is
        // stored at once, so the once-a-day flags are raised by the first call of the day only.
        if (today != PlayerPrefs::GetString("datetimestr", "0")) {
            PlayerPrefs::SetString("datetimestr", today);
            if (config->isSeasonShowOnetimeADay()) Player::canShowOnlyOntimeSeason = true;
            if (config->isGmNoticeShowOnetimeADay()) Player::canShowOnlyOntimeGmNotice = true;
        }
        if (!config->isSeasonShowOnetimeADay()) Player::canShowOnlyOntimeSeason = true;
        const auto notice = importantNotice();
        // The notice is raised again within the same day when the settings do not limit it to once
        // a day, or when its id differs from the last one shown. With stored id 7, a notice with
        // id 8 is shown and another look at 7 is not.
        if (!config->isGmNoticeShowOnetimeADay() ||
            (notice && notice->id() != PlayerPrefs::GetInt("lastshowsysnoticeid", 0)))
            Player::canShowOnlyOntimeGmNotice = true;
        if (Player::canShowOnlyOntimeGmNotice) {
            // Cleared before the attempt, so a call that finds no notice also uses the flag up.
            Player::canShowOnlyOntimeGmNotice = false;
            if (openImportantNotice()) return;
        }
        if (luaBool("ActiveCaster.InitShowRewardWindow")) return;
        Player::canShowSignIn = false;
    }
    if (Player::canShowOnlyOntimeSeason) {
        Player::canShowOnlyOntimeSeason = false;
        Player* player = Player::current();
        // The flag is spent even if the warning is not due, so the season check runs once for each
        // time the flag is raised.
        if (player && seasonWarningDue(player->termend, config->dtcGetTeamOverBeforeTime(),
                                       player->plyGetCurSeverTime())) {
            showSeason();
            return;
        }
    }
    // The sign-in block uses this flag up itself when it runs, so this step serves the calls that
    // skipped that block.
    if (Player::canShowOnlyOntimeGmNotice) {
        Player::canShowOnlyOntimeGmNotice = false;
        if (openImportantNotice()) return;
    }
    if (showRatingPrompt()) return;
    showDailyQuests();
}

void GaragePanel::showSeason() {
    Player* player = Player::current();
    if (!player) return;
    // termend is in seconds and the server time in milliseconds. Widening to 64 bits comes before
    // the multiplication, so the product cannot overflow 32 bits. With termend 5000 and a server
    // time of 1400000, 3600000 ms are left, shown as 3600 seconds.
    const std::int64_t leftMs = std::int64_t{player->termend} * 1000 - player->plyGetCurSeverTime();
    // Stays empty when the score data or the row is not found; the notice is then shown without a
    // score name.
    std::string scoreName;
    if (auto scores = DataAccessor::instance().scoGetData())
        if (auto row = scores->ScoreGet(HelperStanding::scoreIdGet()))
            scoreName = Localization::Get(row->scoreName);
    const std::string text = formatComposite(
        Localization::Get("ui_team_over_before_notice_des"),
        {HelperTimeTexts::hlpGetCountDownTimeStringD(static_cast<int>(leftMs / 1000), false), scoreName});
    inform(text, false);
}

// Returns true only when the window was opened, which tells showSign to stop there. It reads the
// stored prompt count and rank index but does not write them.
bool GaragePanel::showRatingPrompt() {
    Player* player = Player::current();
    auto& data = DataAccessor::instance();
    auto config = data.configGetData();
    auto military = data.mltGetData();
    if (!player || !player->user || !config || !military) return false;
    const RatingRule rule{config->dtcGetvaluateLimitLv(), config->dtcGetvaluateLimitCount(),
                          config->dtcGetvaluateLimitMilitarys()};
    // The defaults stand for a player who was never asked: a count of 0, and -1, which is no valid
    // position in a list.
    if (!ratingPromptDue(rule, player->user->lv(), PlayerPrefs::GetInt("valuate_count", 0),
                         PlayerPrefs::GetInt("valuate_military_lastidx", -1),
                         military->MilitaryIdSelect(player->user->militaryrank())))
        return false;
    openWindow("AssessmentWindow");
    return true;
}

void GaragePanel::showDailyQuests() {
    Player* player = Player::current();
    auto* services = ModuleServices::current();
    if (!player || !services) return;
    auto& quests = services->questHandle;
    // Once the server time has passed OverQuestTime the quests are out of date, so new ones are
    // requested and no window opens on this call.
    if (player->plyGetCurSeverTime() > quests.OverQuestTime) {
        quests.isBattleFinish = false;
        quests.qstGetQuestTimeRequest();
        return;
    }
    if (!luaBool("LuaQuest.ShowNewDailySign")) return;
    const auto& u = *player->user;
    // The quest window stays shut only for a player who is in a team and has a nonzero queue().
    if (u.team().empty() || u.queue() == 0) openLuaWindow("QuestMaxWindow", {}, false);
}

// A separate way to the important notice that skips the sign-in steps and the day key. It needs no
// window on top and no guided task.
void GaragePanel::showsysnoticewindow() {
    if (UIManager::UIMGetCurrentTopUI(true) || luaBool("SysNoviceTask.gettaskstate")) return;
    auto config = DataAccessor::instance().configGetData();
    const auto notice = importantNotice();
    const bool onceADay = config && config->isGmNoticeShowOnetimeADay();
    // With the once-a-day setting on and an id already shown, the flag is left as it was, so one
    // raised earlier by showSign still counts here.
    if (!onceADay || (notice && notice->id() != PlayerPrefs::GetInt("lastshowsysnoticeid", 0)))
        Player::canShowOnlyOntimeGmNotice = true;
    if (!Player::canShowOnlyOntimeGmNotice) return;
    Player::canShowOnlyOntimeGmNotice = false;
    openImportantNotice();
}

bool GaragePanel::openImportantNotice() {
    const auto notice = importantNotice();
    if (!notice) return false;
    // The id is stored when the notice is opened, not when it is closed. From then on the id tests
    // in showSign and showsysnoticewindow take this notice as seen.
    if (notice->id() != PlayerPrefs::GetInt("lastshowsysnoticeid", 0))
        PlayerPrefs::SetInt("lastshowsysnoticeid", notice->id());
    const WindowParams params{{"GmNotice", notice}};
    openWindow("ShowSysNoticeContent", &params);
    return true;
}

// Brings the marks up to date. The two discount marks are only switched on here, never off; they
// go out through newEquipNotice, newShopNotice or when their window is opened. The sign-in mark,
// by contrast, is set both ways.
void GaragePanel::CheckUpdate() {
    auto* services = ModuleServices::current();
    if (services) {
        // The stored value 0, also the default, leaves the mark allowed; any other value
        // suppresses it even while the discount runs.
        if (PlayerPrefs::GetInt("equipdiscountactive", 0) == 0 && services->activeHandle.ishasequipdiscount)
            setActive(neObj, true);
        if (PlayerPrefs::GetInt("shopdiscountactive", 0) == 0 && services->activeHandle.ishasshopdiscount)
            setActive(nshObj, true);
    }
    Messenger::Broadcast(gameEventKey(E::EVT_EQUIP_NOTICE_UPDATE), false);
    driverLvUpUpdate();
    if (services) setActive(sgnobj, services->activeHandle.HasSigninToday() == 0);
    QuestRefresh();
}

void GaragePanel::CanLvUpEquipNotice() {
    // Switched off first, so the early return and a search that finds nothing both leave the mark
    // dark.
    setActive(neqlvOver, false);
    auto* services = ModuleServices::current();
    if (!services || !Util::luaManager()) return;
    for (const auto& equip : services->eqcHandle.eqcGetEquips())
        if (equip && Util::CallMethodPRet<bool>("GameHelper.isCanLvUpEquip", LuaValue(equip))) {
            setActive(neqlvOver, true);
            return;
        }
}

// Lights the mark when at least one quest has reached its target, has "achievement" in its show
// type and is not hidden. Progress 4 of 5 is skipped, 5 of 5 counts. The mark is put out first, so
// it goes dark once no quest qualifies.
void GaragePanel::QuestRefresh() {
    setActive(naObj, false);
    auto* services = ModuleServices::current();
    auto data = DataAccessor::instance().questGetData();
    if (!services || !data) return;
    const auto hidden = HelperNotices::hlpGetHidQuest();
    for (const auto& [questno, progress] : services->questHandle.GetQuestMap()) {
        const auto row = data->datGetQuest(questno);
        if (!row || progress < row->target) continue;
        if (data->getQuestShowType(questno).find("achievement") == std::string::npos) continue;
        if (std::find(hidden.begin(), hidden.end(), questno) != hidden.end()) continue;
        setActive(naObj, true);
    }
}

// All four mark lists are cleared before any mark is lit, so a place whose state has changed does
// not keep its old mark.
void GaragePanel::driverLvUpUpdate() {
    for (auto* list : {&DriverUpNoticesByOrder, &DriverLvUpNoticesByOrder, &DriverLvUpingNoticesByOrder,
                       &DriverLvUpedNoticesByOrder})
        for (const auto& mark : *list) setActive(mark, false);
    for (std::size_t i = 0; i < DriverUpNoticesByOrder.size(); ++i)
        if (!HelperStanding::GetPlaceSignByIndex(static_cast<int>(i)))
            setActive(DriverUpNoticesByOrder[i], true);
    auto marks = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
        HelperStanding::Marks out;
        // Null entries are kept, because the position in the list is the place number; dropping
        // one would shift the marks after it to the wrong driver.
        for (const auto& m : list) out.push_back(m.get());
        return out;
    };
    const auto lvUp = marks(DriverLvUpNoticesByOrder), lvUping = marks(DriverLvUpingNoticesByOrder),
               lvUped = marks(DriverLvUpedNoticesByOrder);
    HelperStanding::hlpDriverLvUpNotice(&lvUp, nullptr, &lvUping, &lvUped);
}

void GaragePanel::newEquipNotice(bool show) {
    setActive(neObj, show);
}
void GaragePanel::newShopNotice(bool show) {
    setActive(nshObj, show);
}
void GaragePanel::newRankNotice(bool show) {
    setActive(nrObj, show);
}
void GaragePanel::newLegionNotice(bool show) {
    setActive(nleObj, show);
}
void GaragePanel::newAchieveNotice(bool show) {
    setActive(naObj, show);
}
void GaragePanel::Showsignindaynotice() {
    setActive(sgnobj, true);
}
void GaragePanel::Hidsignindaynotice() {
    setActive(sgnobj, false);
}
// Puts out the rank, legion, achievement and shop marks together. The equipment and sign-in marks
// are left alone.
void GaragePanel::OpenMaxWindowNow() {
    for (const auto* mark : {&nrObj, &nleObj, &naObj, &nshObj}) setActive(*mark, false);
}

// Milliseconds until the next online reward, zero or negative once it is due. Time online is the
// total in seconds plus what has passed since updateusersevertime. With a reward at 600 s, a total
// of 300 s and 120000 ms since the update, 600000 - 420000 leaves 180000. Missing data gives 0,
// which reads as due.
std::int64_t GaragePanel::onlineRemainingMs() const {
    Player* player = Player::current();
    auto* services = ModuleServices::current();
    if (!player || !services || onlinerewardtimes.empty()) return 0;
    const auto& active = services->activeHandle;
    const int taken = active.HasGetOnlineCount();
    const std::int64_t online = std::int64_t{active.GetTotleTime()} * 1000 + player->plyGetCurSeverTime() -
                                player->updateusersevertime;
    // Rewards are taken in order, so the count taken is also the index of the next one. It is held
    // to the last entry: with 5 times and 5 taken, index 4 is used instead of reading past the
    // end.
    const int idx = std::min(taken, static_cast<int>(onlinerewardtimes.size()) - 1);
    return std::int64_t{onlinerewardtimes[idx]} * 1000 - online;
}

// Keeps the exact milliseconds for runtimeCountdown to test, while the text drops the fraction:
// 1999 ms shows as 1 second.
void GaragePanel::showRemaining(std::int64_t remainingMs) {
    remainingMs_ = remainingMs;
    if (auto* t = turntabletime.get())
        t->setText(
            HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>(remainingMs / 1000), false));
}

// Puts the reward widget in one of three states: counting down, ready to collect, or all taken.
// Each state sets all three texts and the notice mark, so nothing is left over from the state
// before.
void GaragePanel::turntablerefresh() {
    if (luaBool("GameSetting.IsHidCSOlineReward")) {
        setActive(turntableobj, false);
        return;
    }
    auto active = DataAccessor::instance().activeGetData();
    auto* services = ModuleServices::current();
    if (!services) return;
    // Without active data the times from an earlier call stay in use.
    if (active) onlinerewardtimes = active->getDayOnlineRewardtime();
    const int taken = services->activeHandle.HasGetOnlineCount();
    if (taken < static_cast<int>(onlinerewardtimes.size())) {
        setActive(turntableobj, true);
        const std::int64_t remaining = onlineRemainingMs();
        if (remaining > 0) {
            setActive(turntablenotice, false);
            enableText(turntablefinishtext, false);
            enableText(turntableallfinishtext, false);
            showRemaining(remaining);
            enableText(turntabletime, true);
            // The running countdown is stopped before a new one starts, so two of them never write
            // the same text.
            if (runtime_) StopCoroutine(runtime_);
            if (gameObject()->activeInHierarchy()) runtime_ = StartCoroutine(runtimeCountdown());
        } else {
            enableText(turntabletime, false);
            enableText(turntableallfinishtext, false);
            enableText(turntablefinishtext, true);
            setActive(turntablenotice, true);
            if (runtime_) StopCoroutine(runtime_);
        }
    } else {
        setActive(turntablenotice, false);
        enableText(turntabletime, false);
        enableText(turntablefinishtext, false);
        enableText(turntableallfinishtext, true);
    }
    if (auto* part = luapart.get()) part->itemRefresh(LuaValue());
}

// The end is tested on the value from the previous round, so the last text stays visible for half
// a second before the widget turns to ready. Each round works the time out anew from the server
// clock, so the waits add up no error.
engine::Routine GaragePanel::runtimeCountdown() {
    showRemaining(onlineRemainingMs());
    for (;;) {
        co_await engine::WaitForSeconds{0.5};
        if (remainingMs_ <= 0) {
            enableText(turntabletime, false);
            enableText(turntableallfinishtext, false);
            enableText(turntablefinishtext, true);
            setActive(turntablenotice, true);
            co_return;
        }
        showRemaining(onlineRemainingMs());
    }
}

// Types other than "dollar" and "crystal" are ignored. isDelay is a time in seconds, not a yes or
// no.
void GaragePanel::msgPlayerECCChanged(std::int64_t changedVal, std::string type, float isDelay) {
    engine::Ref<Text> label;
    if (type == "dollar")
        label = DollorLabel;
    else if (type == "crystal")
        label = DDLabel;
    else
        return;
    // The notice hangs three levels above the dollar label for both currencies. If a level is
    // missing root stays null, and EconomicNotice then returns without showing anything.
    engine::Transform* root = nullptr;
    if (auto* d = DollorLabel.get())
        if (auto* p1 = d->transform()->parent())
            if (auto* p2 = p1->parent()) root = p2->parent();
    EconomicNotice(changedVal, type, label, root, isDelay);
}

engine::GameObject* GaragePanel::costNoticeTemplate() {
    return MessageNotice::costNoticeTemplate(costTemplate_, transform());
}

// Shows a pooled notice for one change of balance. With a delay of 0 the animation plays and the
// label takes the new balance at once. Otherwise the notice is queued and the label keeps queued
// changes back until InvokeShow plays them.
void GaragePanel::EconomicNotice(std::int64_t change, const std::string& key, engine::Ref<Text> label,
                                 engine::Transform* root, float delay) {
    auto* services = ModuleServices::current();
    if (!services || change == 0) return;
    const std::int64_t value = services->eccHandle.eccGetValue(key);
    auto* pool = ObjectCachePool::instance();
    auto* templ = costNoticeTemplate();
    if (!pool || !templ || !root) return;
    auto* cell = pool->ocpNew<CostNotice>(templ->name(), templ, root, glm::vec3(0.0f));
    cell->transform()->setLocalScale({1, 1, 1});
    engine::Ref<CostNotice> cn(cell);
    engine::Ref<GaragePanel> self(this);
    const std::string icon = key == "dollar" ? "ui_coin" : "ui_jewe";
    // The sprite may arrive after the panel or the notice is gone, so the callback holds
    // references and tests both. A missing sprite leaves the image as it is, but the text and
    // animation still go ahead.
    TankUtils::tkuGetSpriteHolderRes(
        "icon_item", icon,
        [self, cn, change, key, label, delay, value](const TankUtils::SpritePtr& sprite) mutable {
            if (!self || !cn) return;
            if (auto* img = cn->costImg.get(); img && sprite) {
                img->setSprite(sprite->name);
                img->setEnabled(true);
            }
            if (auto* tx = cn->costTx.get()) tx->setText(costNoticeText(change));
            if (delay == 0) {
                if (auto* ani = cn->costAni.get()) ani->Play("ScenceTopAnimat");
                if (auto* t = label.get()) t->setText(std::to_string(value));
                return;
            }
            // Queued before the label is written, so that balanceBeforeQueued gets a list that
            // already holds this change.
            self->cndList.push_back({engine::Ref<ObjectCache>(cn.get()), change, key, label});
            self->Invoke("InvokeShow", delay);
            if (auto* t = label.get())
                t->setText(std::to_string(balanceBeforeQueued(value, key, self->cndList)));
        },
        false);
}

// Plays the front of the queue, so notices come out in the order they were added.
void GaragePanel::InvokeShow() {
    auto* services = ModuleServices::current();
    if (cndList.empty() || !services) return;
    const CostNoticeData first = cndList.front();
    // Removed before the balance is worked out, so this change now shows in the label while the
    // ones still queued stay held back.
    cndList.erase(cndList.begin());
    const std::int64_t value =
        balanceBeforeQueued(services->eccHandle.eccGetValue(first.type), first.type, cndList);
    if (auto* t = first.txt.get()) t->setText(std::to_string(value));
    if (auto* cn = dynamic_cast<CostNotice*>(first.cn.get()))
        if (auto* ani = cn->costAni.get()) ani->Play("ScenceTopAnimat");
}

}  // namespace game
