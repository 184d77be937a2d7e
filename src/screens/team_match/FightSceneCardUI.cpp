/*
 * Draws one battle card from a SceneMapInfo and runs the checks between its fight button and the
 * create-team request. itemRefresh passes the entry to onRefresh, which resets the parts, applies
 * the level lock, picks a layout by sceneId and starts the LeftTime countdown for timed layouts. A
 * tap goes through Fighting, onImpFight and onFightRequest, which rely on the canTeam flag kept by
 * the countdown and the islock flag set by limitLock. Cards are pooled, so a refresh has to undo
 * the previous entry's look, and disabling a card stops its countdown and reward listeners.
 */
#include "screens/team_match/FightSceneCardUI.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/HelperTimeTexts.h"
#include "data/RoomInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperRewards.h"
#include "helpers/TankUtils.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/room_team/RoomTeamServices.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Entries left per room id. A room missing from the map has no limit, which the callers keep apart
// from a room whose count is 0. Without services the map is empty, so no room counts as limited.
std::map<std::string, std::int32_t> entryLimits() {
    auto* services = ModuleServices::current();
    return services ? services->activeHandle.GetBattleInLimitCountMaps()
                    : std::map<std::string, std::int32_t>{};
}

void setColor(const engine::Ref<engine::ui::Image>& image, glm::vec4 c) {
    if (auto* i = image.get()) i->setColor(c);
}

void setColor(const engine::Ref<engine::ui::Text>& label, glm::vec4 c) {
    if (auto* t = label.get()) t->setColor(c);
}

std::string roomName(const std::string& roomId) {
    return text(DataAccessor::instance().roomGetData()->dtrGetRoomName(roomId).value_or(""));
}

}  // namespace

// Numbers are not zero padded and days stand alone: 90000 gives "1", 5400 gives "1:30", 3660 gives
// "1:1" and 45 gives "45". With the built-in patterns 5400 and 90 look the same, "1:30".
// useOriginal takes those literals instead of the translated patterns.
std::string FightSceneCardUI::hlpGetCountDownTimeStringDHMS(std::int32_t s, bool useOriginal) {
    const auto pattern = [useOriginal](const char* key, const char* builtIn) {
        return useOriginal ? std::string(builtIn) : text(key);
    };
    if (s >= 86400)
        return formatComposite(pattern("ui_time_mod_format_d", "{0}"), {std::to_string(s / 86400)});
    // The second number is the total minutes less those of the whole hours: 7500 seconds are 125
    // minutes, less 120, so "2:5".
    if (s >= 3600)
        return formatComposite(pattern("ui_time_mod_format_hm", "{0}:{1}"),
                               {std::to_string(s / 3600), std::to_string(s / 60 - 60 * (s / 3600))});
    if (s >= 60)
        return formatComposite(pattern("ui_time_mod_format_ms", "{0}:{1}"),
                               {std::to_string(s / 60), std::to_string(s % 60)});
    return formatComposite(pattern("ui_time_mod_format_s", "{0}"), {std::to_string(s % 60)});
}

// Joins both ids with a dot, so room "random" and scene "random" give "random.random"; without a
// scene the room id stands alone.
std::string FightSceneCardUI::teamRoomType(const std::string& roomId,
                                           const std::optional<std::string>& sceneId) {
    return sceneId ? fmt::format("{0}.{1}", roomId, *sceneId) : roomId;
}

// A value of another type leaves the card as it is, because the pointer form of any_cast returns
// null instead of throwing. canTeam goes back to true first: a reused card may still hold false
// from an earlier countdown, and layouts without a countdown would not reset it.
void FightSceneCardUI::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<SceneMapInfo>(&value);
    if (!entry) return;
    canTeam = true;
    onRefresh(*entry);
}

void FightSceneCardUI::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    listenRewards(true);
}

// listening_ turns a repeated call into a no-op, so objDisable followed by OnDestroy removes the
// listeners once.
void FightSceneCardUI::listenRewards(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_UPDATE_SCENEREWARD_OVER), rewardsChange_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_UPDATE_START), rewardsChange_);
}

// rewardsChange_ captures this, so the messenger must let go of it before the card is gone, also
// when objDisable did not run first.
void FightSceneCardUI::OnDestroy() {
    listenRewards(false);
    ObjectCache::OnDestroy();
}

void FightSceneCardUI::ActiveState() {
    const auto maps = ActiveLuaWrapper::actGetSceneRewardMaps();
    const auto entry = maps.find(sceneId);
    if (entry == maps.end() || entry->second.empty()) {
        setActive(addObj, false);
        return;
    }
    setActive(addObj, true);
    static const std::map<std::string, std::string> icons{
        {"dollar", "ui_coin_more"}, {"crystal", "ui_jewe"}, {"exp", "icon_exp"},
        {"score", "ui_score"},      {"medal", "icon_4734"}, {"chestkey", "ui_chest_key"}};
    std::string icon;
    // All rewards share one badge and each pass overwrites it, so the last one stays: 20 followed
    // by 50 ends as "50%".
    for (const auto& [key, percent] : entry->second) {
        // A key without an icon of its own keeps the one before it.
        if (const auto it = icons.find(key); it != icons.end()) icon = it->second;
        if (auto* image = addImg.get()) image->setEnabled(false);
        loadSprite(addImg, "icon_item", icon);
        if (auto* label = addTx.get()) {
            label->setEnabled(true);
            label->setText(fmt::format("{0}%", percent));
        }
    }
}

// The countdown has to stop before the card goes back to the pool, or it would go on drawing the
// old entry's time and mask on it.
void FightSceneCardUI::objDisable(engine::Transform* poolroot) {
    listenRewards(false);
    StopCoroutine(leftTime_);
    ObjectCache::objDisable(poolroot);
    if (auto* thumb = scenethumb.get()) thumb->setSprite("");
}

// roomId, sceneId and bigtype must be set before limitLock and the countdown, which read them from
// the card. The old countdown is stopped before the parts are hidden, so that it cannot show them
// again.
void FightSceneCardUI::onRefresh(const SceneMapInfo& entry) {
    kv = entry;
    roomId = entry.roomId;
    sceneId = entry.sceneId;
    bigtype = entry.type;
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto row = rooms->GetRoomInfo(roomId);
    rulecontentkey = rooms->dtrGetRoomRuleContent(roomId);
    ruletitlekey = rooms->dtrGetRoomRuleTitle(roomId);

    StopCoroutine(leftTime_);
    for (auto* part :
         {&MoreRewardObj, &CanRunPart, &sceneNamePart, &MoreRewardArrow, &BottomMatchPart, &BottomOtherPart})
        setActive(*part, false);
    if (auto* count = MoreRewardCount.get()) count->gameObject()->SetActive(false);
    setActive(titleObj, true);
    if (auto* mask = maskImg.get()) mask->setEnabled(false);

    // Comes after the reset because it may turn the mask and BottomPart on again, and before the
    // "random2" branch renames sceneId, so the scene's level limit is looked up under the entry's
    // own id. The layouts below may still hide BottomPart.
    limitLock();

    const auto limits = entryLimits();
    const auto limit = limits.find(roomId);
    // Shows the entries left against the activity's number, such as (2/3), with 0 as the number
    // when the activity is unknown. A count of 0 shows no counter; limitLock has masked the card
    // for it.
    if (limit != limits.end() && limit->second > 0) {
        setActive(LimitInObj, true);
        const auto active = DataAccessor::instance().activeGetData()->actGetActiveInfo(roomId);
        setText(LimitInText,
                fmt::format("(<color=#8BD1FFFF>{0}</color>/{1})", limit->second, active ? active->num : 0));
    } else {
        setActive(LimitInObj, false);
        setText(LimitInText, "");
    }
    setActive(ruleobj, false);

    // The timed layouts start their countdown only if the card is active in the hierarchy at this
    // moment.
    const bool active = gameObject()->activeInHierarchy();
    if (sceneId == "random") {
        setActive(BottomPart, false);
        // Each room's random card is titled and pictured by its room, so that two rooms' cards can be told
        // apart; the line below the picture says the map is drawn at random.
        setText(modelText, row ? roomName(roomId) : text("scene_random"));
        if (row) {
            setActive(sceneNamePart, true);
            setText(sceneText, text("scene_random"));
        }
        // The room's own picture wins; a missing room or an empty modIcon falls back to the
        // thumbnail of the random scene.
        const std::string picture = row && !row->modIcon.empty()
                                        ? row->modIcon
                                        : DataAccessor::instance().sceGetData()->dtsGetThumb("random");
        loadPicture("icon_mod", picture);
    } else if (sceneId == "random2") {
        setActive(BottomMatchPart, true);
        // From here on the card stands for the room's "random" scene, which is the id
        // onFightRequest sends. kv.sceneId still holds "random2", and LeftTime tests that one
        // before it shows CanRunPart.
        sceneId = "random";
        setText(modelText, roomName(roomId));
        if (row) loadPicture("icon_mod", row->modIcon);
        refreshMatchReward(roomId);
        setActive(ruleobj, rulecontentkey && ruletitlekey);
        if (active) leftTime_ = StartCoroutine(LeftTime());
    } else if (sceneId == "pk") {
        setActive(BottomMatchPart, true);
        setText(modelText, text("ui_mod_pk"));
        // The reward is looked up under the fixed key "pk" here, not under the room id as for
        // "random2".
        refreshMatchReward("pk");
        if (active) leftTime_ = StartCoroutine(LeftTime());
        loadPicture("icon_mod", "activepk");
    } else if (sceneId == "bigrandom") {
        setText(modelText, text("scene_random"));
        loadPicture("icon_mod", DataAccessor::instance().sceGetData()->dtsGetThumb("random"));
        setActive(BottomOtherPart, true);
        setActive(OtheroilImg, false);
        setActive(OtherddImg, false);
        setText(OthercostCount, "");
    } else {
        // A scene card follows its room's card in the list: it shows the scene's name below its picture and
        // no title of its own, which would repeat the room's.
        setActive(titleObj, false);
        // The exact id "pk" was handled above, so this catches longer ids that contain it. They
        // get the room's title back and lose the bottom part.
        if (sceneId.find("pk") != std::string::npos) {
            setActive(titleObj, true);
            setText(modelText, roomName(roomId));
            setActive(BottomPart, false);
        }
        setActive(sceneNamePart, true);
        const auto scenes = DataAccessor::instance().sceGetData();
        setText(sceneText, text(scenes->dtsGetName(sceneId)));
        setActive(BottomOtherPart, true);
        drawCost(false);
        const std::string thumb = scenes->dtsGetThumb(sceneId);
        if (thumb.empty())
            Logger::Log("[FightSceneCardUI] scene " + sceneId + " has no picture", "yellow");
        else
            loadPicture(thumb, thumb);
    }
    if (row && row->RoomCostType.empty())
        Logger::Log("[FightSceneCardUI] room " + roomId + " has no cost", "yellow");
    setActive(newsign, false);
    // Runs last because the badge is looked up by sceneId, which the "random2" branch may have
    // changed.
    ActiveState();
}

void FightSceneCardUI::loadPicture(const std::string& holder, const std::string& name) {
    loadSprite(scenethumb, holder, name);
}

// The stricter of the room's and the scene's limits counts: 5 and 8 give 8, so level 7 is locked
// and level 8 is not. islock speaks of the level alone; a room with no entries left gets the mask
// while islock stays false. locklv is kept for the message in onImpFight.
void FightSceneCardUI::limitLock() {
    const auto& data = DataAccessor::instance();
    locklv = data.roomGetData()->dtrGetRoomLimitLv(roomId, bigtype);
    locklv = std::max(locklv, data.sceGetData()->dtrGetSceneLimitLv(sceneId));
    islock = false;
    if (userLevel() >= locklv) {
        setActive(CanRunPart, false);
        const auto limits = entryLimits();
        const auto limit = limits.find(roomId);
        if (auto* mask = maskImg.get()) mask->setEnabled(limit != limits.end() && limit->second < 1);
        setActive(BottomPart, true);
        setActive(LvLockPart, false);
        return;
    }
    setActive(BottomPart, false);
    setActive(CanRunPart, false);
    if (auto* mask = maskImg.get()) mask->setEnabled(true);
    setActive(LvLockPart, true);
    setText(LockDes, formatComposite(text("ui_room_limit_lv_des"), {std::to_string(locklv)}));
    islock = true;
}

// matchPart picks which of the two bottom parts is written. A power cost shows neither icon nor
// number, while a crystal cost of 50 shows its icon and 50 behind a multiplication sign, written
// here as its UTF-8 bytes.
void FightSceneCardUI::drawCost(bool matchPart) {
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto costType = rooms->dtrGetRoomCostType(roomId);
    const std::int32_t cost = rooms->dtrGetRoomCost(roomId, bigtype);
    auto& oil = matchPart ? MatchoilImg : OtheroilImg;
    auto& dd = matchPart ? MatchddImg : OtherddImg;
    auto& label = matchPart ? MatchcostCount : OthercostCount;
    if (costType == "power") {
        setActive(oil, false);
        setActive(dd, false);
        setText(label, "");
    } else if (costType == "crystal") {
        setActive(dd, true);
        setActive(oil, false);
        setText(label, fmt::format("\xC3\x97{0}", cost));
    }
}

// Only the first reward of the key's list is shown. A percentage of 0 leaves the icon alone,
// because onRefresh hid the arrow and the count just before and nothing here turns them on.
void FightSceneCardUI::refreshMatchReward(const std::string& key) {
    const auto rewards = DataAccessor::instance().configGetData()->dtcGetMatchMoreReward();
    const auto it =
        std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) { return r.first == key; });
    if (it == rewards.end() || it->second.empty()) {
        setActive(MoreRewardObj, false);
        return;
    }
    setActive(MoreRewardObj, true);
    const std::int32_t percent = it->second.front().second;
    if (percent > 0) {
        setActive(MoreRewardArrow, true);
        if (auto* count = MoreRewardCount.get()) {
            count->gameObject()->SetActive(true);
            count->setText(fmt::format("{0}%", percent));
        }
    }
    static const std::map<std::string, std::string> icons{
        {"dollar", "ui_coin_more"},        {"crystal", "ui_jewe"}, {"medal", "ui_4734"},
        {"chestkey", "ui_chest_key"},      {"score", "ui_score"},  {"legionscore", "ui_legion_score"},
        {"military", "ui_legion_military"}};
    const std::string& resource = it->second.front().first;
    std::string holder = "icon_item";
    std::optional<std::string> icon;
    if (const auto known = icons.find(resource); known != icons.end()) {
        icon = known->second;
    } else {
        // A resource outside the fixed table is resolved by the helper, which is handed holder and
        // icon to fill; if icon stays unset, an empty name is loaded.
        std::optional<std::string> des;
        HelperRewards::GetUnKnowIdResourceAndDes(resource, 0, 0, holder, icon, des);
    }
    if (auto* image = MoreRewardIcon.get()) image->setEnabled(false);
    loadSprite(MoreRewardIcon, holder, icon.value_or(""));
}

// Times are server milliseconds, copied at the start. The loop has no end of its own when the
// activity is over: it runs until a refresh or objDisable stops it, or until there is no current
// player.
engine::Routine FightSceneCardUI::LeftTime() {
    const std::int64_t startTime = kv.startTime, endTime = kv.endTime;
    if (!MatchoilImg || !MatchddImg) co_return;
    setActive(MatchoilImg, false);
    setActive(MatchddImg, false);
    const bool pk = sceneId.find("pk") != std::string::npos;
    // A start time of 0 means there is no schedule. The card changes to its plain bottom part and
    // canTeam keeps the value itemRefresh gave it.
    if (startTime == 0) {
        setActive(CanRunPart, false);
        setActive(BottomMatchPart, false);
        setActive(BottomOtherPart, true);
        if (!pk) drawCost(false);
        co_return;
    }
    if (!BottomMatchPart || !BottomOtherPart || !MatchcostCount) co_return;
    setActive(BottomMatchPart, true);
    setActive(BottomOtherPart, false);
    if (!pk) drawCost(true);
    const auto rooms = DataAccessor::instance().roomGetData();
    // Each pass picks a phase from the current server time. With a start of 10000 and an end of
    // 70000, the card still waits at 10000, runs from 10001 to 69999 and is over at 70000.
    while (true) {
        const Player* player = Player::current();
        if (!player) co_return;
        const std::int64_t now = player->plyGetCurSeverTime();
        if (now <= startTime) {
            canTeam = false;
            setActive(CanRunPart, false);
            if (auto* mask = maskImg.get()) mask->setEnabled(true);
            // Whole seconds, cut and not rounded: 90500 ms left show as 90 seconds, "1:30".
            const auto seconds = static_cast<std::int32_t>((startTime - now) / 1000);
            if (auto* bg = timebg.get()) bg->setSprite(locktimebg);
            setColor(timeicon, kBlack);
            setColor(limitTimeTx, kBlack);
            setText(limitTimeTx, formatComposite(text("ui_mod_willstart"),
                                                 {hlpGetCountDownTimeStringDHMS(seconds, false)}));
            co_await engine::WaitForSeconds{1.0f};
        } else if (now < endTime) {
            const auto seconds = static_cast<std::int32_t>((endTime - now) / 1000);
            if (auto* bg = timebg.get()) bg->setSprite(runtimebg);
            setColor(timeicon, kWhite);
            setColor(limitTimeTx, kWhite);
            setText(limitTimeTx, hlpGetCountDownTimeStringDHMS(seconds, false));
            const auto limits = entryLimits();
            const auto limit = limits.find(roomId);
            // Opens the card again after the waiting phase cleared canTeam and set the mask. It
            // needs the room's level and either no entry limit or at least one entry left.
            if (userLevel() >= rooms->dtrGetRoomLimitLv(roomId, bigtype) &&
                (limit == limits.end() || limit->second > 0)) {
                if (kv.sceneId != "random") setActive(CanRunPart, true);
                if (auto* mask = maskImg.get()) mask->setEnabled(false);
                canTeam = true;
            }
            co_await engine::WaitForSeconds{1.0f};
        } else {
            // Over: asks the room service for a fresh list and repeats this every ten seconds. The
            // card itself is not changed here; a new entry reaches it through itemRefresh, which
            // replaces this countdown.
            if (auto* rt = roomTeam()) rt->room.sevRoomTypeListRequest();
            co_await engine::WaitForSeconds{10.0f};
        }
    }
}

void FightSceneCardUI::RuleMethod() {
    LuaHelper::playUISound("ui_button_click");
    if (!rulecontentkey || !ruletitlekey) return;
    const WindowParams params{{"content", text(*rulecontentkey)}, {"title", text(*ruletitlekey)}};
    openWindow("ContentTitleWindow", &params);
}

void FightSceneCardUI::Fighting() {
    // The loading indicator stands over a list that is about to change.
    if (auto* ui = UIManager::instance(); ui && ui->currentLoading == std::string("ResLoading")) return;
    // A card with isTur set skips the connection check. For others only a ping above the alert
    // value asks first; a ping equal to it goes straight on.
    if (!isTur) {
        const GameNet* net = GameNet::instance();
        const int alert = Services::current().get<RoomFlow>().netAlert();
        if (net && net->getPing() > static_cast<float>(alert)) {
            // The dialog may be answered after the card is gone, so the callback holds a Ref and
            // tests it before use.
            engine::Ref<FightSceneCardUI> self(this);
            inform(
                text("ui_ping_delay_tip"), "ui_makesure",
                [self] {
                    if (self) self->onImpFight();
                },
                true);
            return;
        }
    }
    onImpFight();
}

// The order of the checks decides which message the player sees: a locked card reports its level
// before anything else. "pk" leaves before the cost is looked up, since it opens a window and asks
// for no team.
void FightSceneCardUI::onImpFight() {
    if (islock) {
        inform(formatComposite(text("ui_room_limit_lv_des"), {std::to_string(locklv)}), "ui_makesure",
               nullptr, false);
        return;
    }
    if (sceneId == "pk") {
        if (canTeam) openWindow("PkModMaxWindow");
        return;
    }
    LuaHelper::playUISound("ui_button_click");
    const auto rooms = DataAccessor::instance().roomGetData();
    std::int32_t cost = rooms->dtrGetRoomCost(roomId, bigtype);
    if (!canTeam) {
        notice(text("ui_pop_message_active_notstart"));
        return;
    }
    auto* services = ModuleServices::current();
    if (roomId.find("legion") != std::string::npos && (!services || !services->legionHandle.GetCurLegin())) {
        inform(text("ui_fightlimit_nolegion_des"), "ui_makesure", nullptr, false);
        return;
    }
    // Shared by three routes: the crystal check, the button of the power tip and the direct call
    // at the end. The first two are handed it to call themselves, hence the tested Ref.
    engine::Ref<FightSceneCardUI> self(this);
    auto create = [self] {
        if (self) self->onFightRequest();
    };
    // A random battle takes its cost from the configuration by big type and skips the cost type,
    // so it is compared with the player's power below.
    if (roomId == "random") {
        cost = DataAccessor::instance().configGetData()->dtcGetRoomRandomPowerCount(bigtype);
    } else {
        const auto costType = rooms->dtrGetRoomCostType(roomId);
        // A room without a cost type, or with one other than crystal and power, ends here with no
        // message and no request.
        if (!costType) return;
        if (*costType == "crystal") {
            HelperItems::hlpBuyDDLimit(cost, create, false, nullptr);
            return;
        }
        if (*costType != "power") return;
    }
    // Being short of power does not stop the battle by itself. With 3 power against a cost of 5
    // the script is asked whether to show the tip, and a no lets the request go on; with 5 against
    // 5 it is not asked. Without services power counts as 0.
    const std::int32_t power = services ? services->powerHandle.PorGetPower() : 0;
    if (power < cost &&
        Util::CallMethodPRet<bool>("GameSetting.IsShowPowerTip", LuaValue(roomId), LuaValue(bigtype))) {
        // The tip's button goes on to the team the card asked for.
        Util::CallMethodP("LuaUIManager.Open", LuaValue("PowerTipWindow"),
                          LuaValue(Util::NewTable({{"callback", LuaValue(Util::NewFunction(create))}})));
        return;
    }
    create();
}

// The ids are copied so that the callback does not depend on the card still existing or still
// showing the same entry. The scene is passed as a value, so the room type takes the dotted form.
void FightSceneCardUI::onFightRequest() {
    const std::string room = roomId, scene = sceneId, big = bigtype;
    TankUtils::tkuGoBattleLimitByUseEquip([room, scene, big] {
        if (auto* rt = roomTeam()) rt->team.sevCreateTeamRequest(teamRoomType(room, scene), big);
        Util::CallMethodP("GameHelper.ShowMateTeamMSGWindow_creatteam");
    });
}

// Registers the widgets, the two time backgrounds, isTur and the two button handlers by name.
// State taken from an entry, such as roomId or canTeam, is left out because itemRefresh fills it.
void FightSceneCardUI::describe(engine::TypeBuilder<FightSceneCardUI>& t) {
    t.field("scenethumb", &FightSceneCardUI::scenethumb)
        .field("maskImg", &FightSceneCardUI::maskImg)
        .field("timebg", &FightSceneCardUI::timebg)
        .field("timeicon", &FightSceneCardUI::timeicon)
        .field("modelText", &FightSceneCardUI::modelText)
        .field("sceneText", &FightSceneCardUI::sceneText)
        .field("MatchcostCount", &FightSceneCardUI::MatchcostCount)
        .field("OthercostCount", &FightSceneCardUI::OthercostCount)
        .field("limitTimeTx", &FightSceneCardUI::limitTimeTx)
        .field("LockDes", &FightSceneCardUI::LockDes)
        .field("LimitInText", &FightSceneCardUI::LimitInText)
        .field("MoreRewardCount", &FightSceneCardUI::MoreRewardCount)
        .field("titleObj", &FightSceneCardUI::titleObj)
        .field("sceneNamePart", &FightSceneCardUI::sceneNamePart)
        .field("BottomPart", &FightSceneCardUI::BottomPart)
        .field("BottomMatchPart", &FightSceneCardUI::BottomMatchPart)
        .field("BottomOtherPart", &FightSceneCardUI::BottomOtherPart)
        .field("MatchoilImg", &FightSceneCardUI::MatchoilImg)
        .field("OtheroilImg", &FightSceneCardUI::OtheroilImg)
        .field("MatchddImg", &FightSceneCardUI::MatchddImg)
        .field("OtherddImg", &FightSceneCardUI::OtherddImg)
        .field("CanRunPart", &FightSceneCardUI::CanRunPart)
        .field("LvLockPart", &FightSceneCardUI::LvLockPart)
        .field("LimitInObj", &FightSceneCardUI::LimitInObj)
        .field("ruleobj", &FightSceneCardUI::ruleobj)
        .field("addObj", &FightSceneCardUI::addObj)
        .field("addImg", &FightSceneCardUI::addImg)
        .field("addTx", &FightSceneCardUI::addTx)
        .field("MoreRewardIcon", &FightSceneCardUI::MoreRewardIcon)
        .field("MoreRewardObj", &FightSceneCardUI::MoreRewardObj)
        .field("MoreRewardArrow", &FightSceneCardUI::MoreRewardArrow)
        .field("newsign", &FightSceneCardUI::newsign)
        .field("locktimebg", &FightSceneCardUI::locktimebg)
        .field("runtimebg", &FightSceneCardUI::runtimebg)
        .field("isTur", &FightSceneCardUI::isTur)
        .method("Fighting", &FightSceneCardUI::Fighting)
        .method("RuleMethod", &FightSceneCardUI::RuleMethod);
}

}  // namespace game
