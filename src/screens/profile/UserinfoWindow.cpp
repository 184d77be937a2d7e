/*
 * Shows the player's own profile: name, level, rank, fight totals, tanks, legion, sign and two
 * gold cups with countdowns. open starts the listeners, fills the window through uiwUpdateInfo and
 * starts the Refrshgoldcup coroutine, which calls goldcupStep every half second; close ends both
 * the listening and the coroutine. Later messages refresh just their own part. Edits of the sign
 * and the country go out as requests, and update messages refresh what is shown. The fill and the
 * countdown share the flags that say whether a cup is hidden.
 */
#include "screens/profile/UserinfoWindow.h"

#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/profile/ProfileFill.h"
#include "screens/results/RankIcons.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Null until there is a player with user data, so callers check it; they fetch the pointer anew
// for each use and do not store it.
const protocol::User* me() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

std::string cupCount(std::int32_t count) {
    return "x" + std::to_string(count);
}

}  // namespace

using profile_fill::setPlain;

void UserinfoWindow::listen(bool on) {
    // Makes repeated calls harmless: opening twice adds each listener once, and a second close
    // removes nothing.
    if (listening_ == on) return;
    listening_ = on;
    listenMember<>(on, gameEventName(GameEvents::EVT_PLY_NICKNAME_UPDATE), this,
                   &UserinfoWindow::msgPlayerNameChanged);
    listenMember<>(on, gameEventName(GameEvents::EVT_USER_SCORE_UPDATE), this,
                   &UserinfoWindow::msgPlayerLevelChanged);
    listenMember<std::string, bool>(on, gameEventName(GameEvents::EVT_SOCIAL_FB_LOGIN), this,
                                    &UserinfoWindow::msgSocialLogin);
    listenMember<>(on, gameEventName(GameEvents::EVT_USERINFO_SIGNING_UPDATE), this,
                   &UserinfoWindow::msgsigningupdate);
    listenMember<>(on, gameEventName(GameEvents::EVT_SOCIAL_FB_LOGOUT), this,
                   &UserinfoWindow::msgSocialLogout);
    listenMember<>(on, gameEventName(GameEvents::EVT_SKIN_UPDATE), this, &UserinfoWindow::skinUpdate);
    listenMember<std::string>(on, gameEventName(GameEvents::EVT_CREATE_CHANGE_COUNTRY), this,
                              &UserinfoWindow::countryPicked);
}

void UserinfoWindow::open(const WindowParams* params) {
    // Listening starts before the fill, so a change that arrives after the fill still reaches the
    // labels.
    listen(true);
    Window::open(params);
    uiwUpdateInfo();
    // The countdowns run while the window is open.
    if (goldcup_) StopCoroutine(goldcup_);
    // An inactive object gets an empty handle, so the handle of the routine stopped above is not
    // kept and stopped again later.
    goldcup_ = gameObject()->activeInHierarchy() ? StartCoroutine(Refrshgoldcup()) : engine::RoutineHandle{};
}

void UserinfoWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
    if (goldcup_) StopCoroutine(goldcup_);
    goldcup_ = {};
}

void UserinfoWindow::showFlag() {
    if (const auto* user = me()) rank_icons::loadRankIcon(city, false, user->country());
}

void UserinfoWindow::uiwUpdateInfo() {
    const protocol::User* user = me();
    if (!user) return;
    setPlain(IDTx, "ID: " + std::to_string(user->id()));
    setPlain(userNameLabel, Player::current()->plyGetName());
    setPlain(userLvLabel, "LV: " + std::to_string(user->lv()));
    showFlag();
    msgPlayerLevelChanged();
    msgPlayerMilitaryChanged();
    skinUpdate();
    profile_fill::fillStats({FightTotalLabel, FightKillLabel, FightAssistsLabel, FightHelpkilldLabel,
                             FightAceLabel, FightFireLabel},
                            *user);
    ModuleServices* services = ModuleServices::current();
    // Without the services the tank and legion parts keep their old content while the rest is
    // still filled.
    if (services) {
        const auto tally = profile_fill::tallyTanks(services->eqcHandle.eqcGetEquips());
        alltanks.insert(alltanks.end(), tally.parts.begin(), tally.parts.end());
        setPlain(TankCount, std::to_string(tally.tanks));
        setPlain(FightCountTx, std::to_string(tally.attack));
        profile_fill::fillLegion(LegionIcon, LegionDefaultSprite, LegionNameLabel,
                                 services->legionHandle.GetCurLegin());
    }
    if (auto* vip = vipobj.get()) {
        rank_icons::showVip(vipobj, user->vip());
        vip->setColor({1, 1, 1, 1});
    }
    msgsigningupdate();
    setPlain(teamgoldcupcount, cupCount(user->lgoldcup()));
    // Widened before multiplying: 1,700,000,000 seconds times 1000 does not fit in 32 bits.
    const bool running = profile_fill::serverNowMs() < std::int64_t{user->lgoldcuptime()} * 1000;
    // Equal means the picture is wrong: running while hidden, or over while shown. The icon is
    // switched and the flag set to match, so goldcupStep starts from the true state.
    if (running == islgoldhid) {
        profile_fill::showCup(teamgoldcupicon, running);
        islgoldhid = !running;
    }
}

void UserinfoWindow::msgPlayerNameChanged() {
    if (const Player* player = Player::current()) setPlain(userNameLabel, player->plyGetName());
    // A country change is sent with the name request, so the flag is redrawn along with the name.
    showFlag();
}

void UserinfoWindow::msgPlayerLevelChanged() {
    const protocol::User* user = me();
    if (!user) return;
    setPlain(scoreTx, std::to_string(user->termscore()));
    profile_fill::fillRank(rankImg, rankNameTx, maxRankInIcon, *user);
}

void UserinfoWindow::msgPlayerMilitaryChanged() {
    if (const auto* user = me()) profile_fill::fillMilitary(MilitaryIcon, MilitaryName, user->militaryrank());
}

void UserinfoWindow::msgsigningupdate() {
    const auto* user = me();
    if (auto* field = SignTxt.get(); field && user) field->setText(user->sign());
}

void UserinfoWindow::skinUpdate() {
    if (ModuleServices* services = ModuleServices::current())
        if (auto* img = skinBg.get()) services->skinHandle.skinImageUpdate(img, nullptr, false);
}

void UserinfoWindow::textChange(std::string text) {
    const auto config = DataAccessor::instance().configGetData();
    auto* field = SignTxt.get();
    if (!config || !field) return;
    const std::string cut = profile_fill::cutSign(text, config->dtcGetSignlimit());
    // Written back only when the cut changed something; setting the field on every change could
    // call this handler again and again.
    if (cut != field->text()) field->setText(cut);
}

void UserinfoWindow::ChangeSignIng(std::string text) {
    HelperGeneral::hlpPlyButtonSound();
    const protocol::User* user = me();
    ModuleServices* services = ModuleServices::current();
    if (!user || !services) return;
    const auto config = DataAccessor::instance().configGetData();
    // The field holds the cut text; a text pasted past the limit is cut the same way before it goes.
    if (config) text = profile_fill::cutSign(text, config->dtcGetSignlimit());
    // Compared after the cut, so a text that differs from the stored sign only past the limit
    // sends nothing.
    if (text != user->sign()) services->socHandle.sevChangeSignInfoRequest(text);
}

// Used for the personal cup only; the caller sets isgoldhid itself.
void UserinfoWindow::hidGoldcupMethod() {
    setPlain(goldcuptime, "");
    profile_fill::showCup(goldcupicon, false);
}

// One tick of both countdowns. With ends at 100 and 160 seconds, both times count down at 90; at
// 100.5 the first cup is over and hidden while the second shows (160000 - 100500) / 1000 = 59
// seconds; at 160 the first branch hides what is still shown and sets goldDone_, which ends the
// coroutine.
void UserinfoWindow::goldcupStep() {
    const protocol::User* user = me();
    if (!user || goldDone_) return;
    const std::int64_t now = profile_fill::serverNowMs();
    // goldTime_ is the later of the two ends, so once it is reached both cups are over. The hidden
    // flags limit the work to a cup that is still shown.
    if (now >= std::int64_t{goldTime_} * 1000) {
        if (!isgoldhid) {
            hidGoldcupMethod();
            isgoldhid = true;
        }
        if (!islgoldhid) {
            profile_fill::showCup(teamgoldcupicon, false);
            islgoldhid = true;
        }
        goldDone_ = true;
        return;
    }
    // The references let one loop body write the members of either cup; a Cup copied by the loop
    // still refers to the same flags and fields.
    struct Cup {
        std::int32_t endSeconds, count;
        bool& timeout;
        bool& hidden;
        engine::Ref<engine::ui::Text>& time;
        engine::Ref<engine::ui::Text>& countText;
        engine::Ref<engine::ui::Image>& icon;
        bool personal;
    };
    for (Cup cup : {Cup{user->goldcuptime(), user->goldcup(), isgoldtimeout_, isgoldhid, goldcuptime,
                        goldcupcount, goldcupicon, true},
                    Cup{user->lgoldcuptime(), user->lgoldcup(), islgoldtimeout_, islgoldhid, teamgoldcuptime,
                        teamgoldcupcount, teamgoldcupicon, false}}) {
        const std::int64_t end = std::int64_t{cup.endSeconds} * 1000;
        // Latched for the rest of the run, as Refrshgoldcup clears it only when it starts. At end
        // == now the cup still counts, with 0 seconds left.
        if (!cup.timeout && end < now) cup.timeout = true;
        if (!cup.timeout) {
            setPlain(cup.time, HelperTimeTexts::hlpGetCountDownTimeStringDHMS(
                                   static_cast<int>((end - now) / 1000), false));
            // The count and icon are set only on the change from hidden to shown, while the time
            // text is set on each tick.
            if (cup.hidden) {
                setPlain(cup.countText, cupCount(cup.count));
                profile_fill::showCup(cup.icon, true);
                cup.hidden = false;
            }
        } else if (!cup.hidden) {
            setPlain(cup.countText, cupCount(cup.count));
            if (cup.personal)
                hidGoldcupMethod();
            else
                profile_fill::showCup(cup.icon, false);
            cup.hidden = true;
        }
    }
}

// The user is needed here only to set up the run; goldcupStep fetches it again on each tick, so no
// pointer is used across a wait. A step comes before the first wait, so the cups are not left
// stale for the first half second.
engine::Routine UserinfoWindow::Refrshgoldcup() {
    const protocol::User* user = me();
    if (!user) co_return;
    isgoldtimeout_ = islgoldtimeout_ = goldDone_ = false;
    // Fixed for the whole run. With ends 100 and 160 it is 160, so the earlier cup running out
    // does not stop the loop.
    goldTime_ = std::max(user->goldcuptime(), user->lgoldcuptime());
    while (!goldDone_) {
        goldcupStep();
        // Half-second ticks keep a countdown in whole seconds from visibly skipping one.
        co_await engine::WaitForSeconds{0.5f};
    }
}

void UserinfoWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void UserinfoWindow::OpenChangeName() {
    HelperGeneral::hlpPlyButtonSound();
    team_match::openWindow("ChangNameWindow");
}

void UserinfoWindow::OpenUserIconWindow() {
    team_match::openWindow("UserIconWindow");
}

void UserinfoWindow::OpenSkinWindow() {
    HelperGeneral::hlpPlyButtonSound();
    team_match::openWindow("SkinWindow");
}

void UserinfoWindow::OpenChangeCountryIcon() {
    HelperGeneral::hlpPlyButtonSound();
    const auto* user = me();
    // A user without a country passes an empty string, the same default countryPicked compares
    // with.
    const WindowParams params{{"country", user ? user->country().value_or("") : std::string()}};
    // Marks the next country event as this window's. If the choice is closed without a pick the
    // flag stays set until a later pick or OpenLegion clears it.
    pickingCountry_ = true;
    team_match::openWindow("SelectAreaWindow", &params);
}

void UserinfoWindow::countryPicked(std::string country) {
    // The legion form's choice raises the same event, so a pick that was not started here is
    // ignored.
    if (!pickingCountry_) return;
    pickingCountry_ = false;
    const auto* user = me();
    ModuleServices* services = ModuleServices::current();
    if (!user || !services || country == user->country().value_or("")) return;
    // The request carries name and country together, so the current nickname goes along unchanged.
    // Picking the country already set has returned above without a request.
    services->socHandle.sevChangeNameRequest(user->nickname().value_or(""), country);
}

void UserinfoWindow::OpenMilitaryInfoWindow() {
    HelperGeneral::hlpPlyButtonSound();
    const auto* user = me();
    const WindowParams params{{"militaryrank", user ? user->militaryrank() : std::int64_t{0}}};
    team_match::openWindow("MilitaryInforWindow", &params);
}

void UserinfoWindow::OpenLegion() {
    HelperGeneral::hlpPlyButtonSound();
    ModuleServices* services = ModuleServices::current();
    pickingCountry_ = false;  // the legion form's picks are its own
    if (services) services->legionHandle.fristReq = true;
    // toggleId is 1 when the host legion id is 0, and 0 for any other id.
    const WindowParams params{{"toggleId", LegionCaster::GetHostLegionId() == 0 ? 1 : 0}};
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = false;
    UIManager::UIMShowWindow("LegionMaxWindow", &params, request);
}

void UserinfoWindow::LinkFB() {
    HelperGeneral::hlpPlyButtonSound();
    SocialManager* social = SocialManager::instance();
    if (!social || social->isLogin()) return;
    // Login starts only from the message's button, and the manager is looked up again there
    // because it may be gone by then.
    team_match::inform(
        Localization::Get("ui_linkfb_des"), "ui_makesure",
        [] {
            if (SocialManager* s = SocialManager::instance()) s->FBLogin();
        },
        true);
}

void UserinfoWindow::OutFB() {
    HelperGeneral::hlpPlyButtonSound();
    SocialManager* social = SocialManager::instance();
    // Only a message, with no action on its button: this method does not end the login.
    if (social && social->isLogin())
        team_match::inform(Localization::Get("ui_linkedfb_des"), "ui_makesure", nullptr, false);
}

void UserinfoWindow::describe(engine::TypeBuilder<UserinfoWindow>& t) {
    // Templates find the fields and methods by these strings. The handlers in listen are not bound
    // here, since it registers them by member pointer.
    t.inherit<Window>()
        .field("IDTx", &UserinfoWindow::IDTx)
        .field("userNameLabel", &UserinfoWindow::userNameLabel)
        .field("userLvLabel", &UserinfoWindow::userLvLabel)
        .field("city", &UserinfoWindow::city)
        .field("scoreTx", &UserinfoWindow::scoreTx)
        .field("rankImg", &UserinfoWindow::rankImg)
        .field("rankNameTx", &UserinfoWindow::rankNameTx)
        .field("maxRankInIcon", &UserinfoWindow::maxRankInIcon)
        .field("MilitaryName", &UserinfoWindow::MilitaryName)
        .field("MilitaryIcon", &UserinfoWindow::MilitaryIcon)
        .field("skinBg", &UserinfoWindow::skinBg)
        .field("FightTotalLabel", &UserinfoWindow::FightTotalLabel)
        .field("FightKillLabel", &UserinfoWindow::FightKillLabel)
        .field("FightAssistsLabel", &UserinfoWindow::FightAssistsLabel)
        .field("FightHelpkilldLabel", &UserinfoWindow::FightHelpkilldLabel)
        .field("FightAceLabel", &UserinfoWindow::FightAceLabel)
        .field("FightFireLabel", &UserinfoWindow::FightFireLabel)
        .field("TankCount", &UserinfoWindow::TankCount)
        .field("FightCountTx", &UserinfoWindow::FightCountTx)
        .field("LegionIcon", &UserinfoWindow::LegionIcon)
        .field("LegionDefaultSprite", &UserinfoWindow::LegionDefaultSprite)
        .field("LegionNameLabel", &UserinfoWindow::LegionNameLabel)
        .field("vipobj", &UserinfoWindow::vipobj)
        .field("SignTxt", &UserinfoWindow::SignTxt)
        .field("goldcupicon", &UserinfoWindow::goldcupicon)
        .field("goldcuptime", &UserinfoWindow::goldcuptime)
        .field("goldcupcount", &UserinfoWindow::goldcupcount)
        .field("teamgoldcupicon", &UserinfoWindow::teamgoldcupicon)
        .field("teamgoldcuptime", &UserinfoWindow::teamgoldcuptime)
        .field("teamgoldcupcount", &UserinfoWindow::teamgoldcupcount)
        .method("CloseWindow", &UserinfoWindow::CloseWindow)
        .method("OpenChangeName", &UserinfoWindow::OpenChangeName)
        .method("OpenUserIconWindow", &UserinfoWindow::OpenUserIconWindow)
        .method("OpenSkinWindow", &UserinfoWindow::OpenSkinWindow)
        .method("OpenChangeCountryIcon", &UserinfoWindow::OpenChangeCountryIcon)
        .method("OpenMilitaryInfoWindow", &UserinfoWindow::OpenMilitaryInfoWindow)
        .method("OpenLegion", &UserinfoWindow::OpenLegion)
        .method("LinkFB", &UserinfoWindow::LinkFB)
        .method("OutFB", &UserinfoWindow::OutFB)
        .method("textChange", &UserinfoWindow::textChange)
        .method("ChangeSignIng", &UserinfoWindow::ChangeSignIng);
}

}  // namespace game
