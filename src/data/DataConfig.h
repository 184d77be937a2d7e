/*
 * Holds a table of configuration rows by text key and turns each row's value into the type a
 * caller wants: text, number, flag, list, map, colour or small record. A simple getter names its
 * key and passes it to a private reader, which works from the row that `dataConfig_.at` finds.
 * Rows keep their parsed JSON beside text forms made on demand, while results that need more work
 * are held in mutable members of the table. Const getters can fill those members but cannot load
 * rows, so `jsdInit` has to supply the table before a getter is called.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// A forward declaration is enough here because the row is only taken by reference; the full type
// is needed where the `ConfigInfo` constructor is defined.
class JsonRow;

// One configuration row. Most rows are read by a getter or two, if at all, so the text forms are made
// on first use from the values as parsed (kept with the document).
struct ConfigInfo {
    explicit ConfigInfo(const JsonRow& row);

    // Both text getters return a reference into this row, so it must not be kept once the row is
    // destroyed or replaced. Copy the string if it has to last longer.
    const std::string& configId() const;     // text form of "id", trimmed
    const std::string& configValue() const;  // text form of "value", trimmed; every getter starts from it

    // "value" as parsed: an array stays an array, a string a string (even one holding JSON text).
    const JsonValuePtr& configValueObject() const { return value_; }

private:
    // Handles to the parsed values, from which the text forms below can be built later. Rows that
    // are never read therefore cost no text conversion.
    JsonValuePtr id_, value_;
    // An optional tells "not made yet" from "made and empty", so an empty text counts as a
    // finished result. They are mutable because const getters fill them, which means that even two
    // readers of the same row need outside locking if they run on different threads.
    mutable std::optional<std::string> idText_, valueText_;
};

struct TimeoutRequestIntervals {
    // The zero initialisers keep both numbers defined when a field is never filled in; without
    // them a default-made record would hold indeterminate values.
    float DistributeInfoRequestAttemptTime = 0;  // seconds
    std::int32_t DistributeInfoRequestAttemptCount = 0;
};

struct ActiveType_cost_total {
    std::string type;
    std::string uiKey;
};

// The entries form a list rather than a map, so finding one by `type` means walking it, and
// nothing in the type itself stops two entries from having the same `type`.
struct ClientActiveConfig {
    std::vector<ActiveType_cost_total> cost_total;
};

struct RankType {
    // Each field is optional, so one that was absent can be told from one given as empty text.
    // Check before dereferencing: reading an empty optional through `*` is undefined behaviour.
    std::optional<std::string> type, uiKey, uiKey1, uiKey2, uiKey3;
};

struct RankTypes {
    std::vector<RankType> rankTypes;
};

// A reward band: ranks start..end (decimal texts, inclusive) give `reward`.
struct RankRward {
    // Since the bounds are texts, they must be turned into numbers before a rank is compared with
    // them. With start "4" and end "10", rank 7 is inside; compared as text, "10" sorts before "4"
    // and the band would hold nothing. A band for a single rank has the same start and end.
    std::string start, end, reward;
};
using LegionRankRward = RankRward;

struct RankRewardType {
    // Two separate band lists, so one rank can earn a reward from each. They need not be split at
    // the same ranks: rank 5 may fall in the second band of one and the first of the other.
    std::vector<RankRward> basis, extr;
};
using LegionRankRewardType = RankRewardType;

struct RankRwards {
    // Empty when there is no such section, which differs from a section that is present with no
    // bands in it.
    std::optional<RankRewardType> termscore;
};

struct LegionRankRwards {
    // Each period is optional on its own, so one being present says nothing about the other two.
    // The legion names are aliases of the plain reward types, so the compiler will not catch a
    // mix-up between the two.
    std::optional<LegionRankRewardType> week, termactive, legionweek;
};

struct GameplayConfig {
    std::vector<std::string> legionBattleRoomIds;
};

struct RoomIdPickItemnoInfo {
    std::string roomId, itemno, model;
};

struct GameplayRobConfig {
    std::vector<RoomIdPickItemnoInfo> gameplayRobConfig;
};

struct RewardJustOnce {
    std::string facebooklogin, appstorejudge;
};

// The numeric values are written out and the underlying type is fixed, so reordering the names
// does not change the number behind each.
enum class RewardJustOnceType : std::int32_t { facebooklogin = 0, appstorejudge = 1 };

// Colours as (red, green, blue, alpha), 0 to 1.
using Color = glm::vec4;

using NamedTexts = std::vector<std::pair<std::string, std::string>>;
using FormulaParams = std::vector<std::pair<std::string, std::string>>;

// The key-value tuning table ("config"): typed getters, each bound to one key.
class DataConfig : public JsonDataObjBase {
public:
    // Channels are fractions, not bytes: the gold's red of 0.95 is about 242 on a 0 to 255 scale.
    // The last number is alpha, 1 being opaque, so each colour here is fully opaque.
    static constexpr Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1},
        kOrange{1, 0.5f, 0, 1}, kGold{0.95f, 0.84f, 0.48f, 1};

    // Fills the non-mutable members, which no const getter can do. The mutable caches are worked
    // out from rows, so if this runs again on a filled object they must be cleared too, or getters
    // would go on answering from the old rows.
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Gives the whole row, for callers that need the parsed value and not just its text. The
    // reference points into the table and lasts no longer than the row does.
    const ConfigInfo& GetConfigInfo(std::string_view key) const { return dataConfig_.at(key); }
    const RowMap<ConfigInfo>& rows() const { return dataConfig_; }

    // Texts.
    const std::string& dtcGetVictoryChestQuestno() const { return value("victorychest.questno"); }
    const std::string& dtcGetTriggerModel() const { return value("room.trigger.model"); }
    const std::string& dtcGetAppLikeURL() const { return value("app.Like.url"); }
    const std::string& dtcGetAppShareImgURL() const { return value("app.share.img.url"); }
    const std::string& dtcGetTurretSimpleRotationAccParam() const {
        return value("tank.turret.simplerotation.param");
    }

    // Lenient ints.
    std::int32_t dtcGetUserMaxLevel() const { return lenientInt("user.maxlv"); }
    std::int32_t dtcGetTeamDistributeFinal() const { return lenientInt("team.distribute.final"); }
    std::int32_t dtcGetSuperCD() const { return lenientInt("room.init.super.cd"); }
    std::int32_t dtcGetUIDragThreadhold() const { return lenientInt("ui.dragThreshold"); }
    std::int32_t dtcGetLegionCreatelimitLv() const { return lenientInt("legion.create.lvlimit"); }
    std::int32_t dtcGetLegionJionLimitLv() const { return lenientInt("legion.join.lvlimit"); }
    std::int32_t dtcGetLegionCreatelimitCost() const { return lenientInt("legion.create.cost"); }
    std::int32_t dtcGetLegionCreatelimitMilitiy() const { return lenientInt("legion.create.militarylimit"); }
    std::int32_t dtcGetLegionJoinlimitMilitiy() const { return lenientInt("legion.join.militarylimit"); }
    std::int32_t dtcGetNewFinishExp() const { return lenientInt("new.finish.exp"); }
    std::int32_t dtcGetPtpChatCount() const { return lenientInt("show.ptpchat.count"); }
    std::int32_t dtcGetRankPageSize() const { return lenientInt("rank.list.pagesize"); }
    std::int32_t dtcGetBornTime() const { return lenientInt("born.count.down"); }
    std::int32_t dtcGetKillPer() const { return lenientInt("legion.battle.per.kill"); }
    std::int32_t dtcGetNeedKillCount() const { return lenientInt("kill.needcount.notice"); }
    std::int32_t dtcGetRefreshCost() const { return lenientInt("active.buylimit.newcost"); }
    std::int32_t dtcGetAITriggerFocusPercent() const { return lenientInt("ai.trigger.focuspercent"); }
    std::int32_t dtcGetAppTargetRate() const { return lenientInt("application.targetFrameRate"); }
    std::int32_t dtcGetTurInitStart() const { return lenientInt("tur.init.start"); }
    std::int32_t dtcGetRegularNotifyTime() const { return lenientInt("regular.notify.time"); }
    std::int32_t dtcGetRankRefreshTime() const { return lenientInt("rank.refresh.time"); }
    std::int32_t dtcGetTurMilitary() const { return lenientInt("tur.military.value"); }
    std::int32_t dtcGetLegionDonateCostList() const { return lenientInt("legion.active.donate"); }
    std::int32_t dtcGetSearchLegionCount() const { return lenientInt("legion.search.num"); }
    std::int32_t dtcGetEventLegionCount() const { return lenientInt("legion.event.num"); }
    std::int32_t dtcGetNameLegionCount() const { return lenientInt("legion.name.length.limit"); }
    std::int32_t dtcGetSignLeginCount() const { return lenientInt("legion.sign.length.limit"); }
    std::int32_t dtcGetReportLegionCount() const { return lenientInt("legion.report.num"); }
    std::int32_t dtcGetSuperWeaponFreeTime() const { return lenientInt("new.super.time"); }
    std::int32_t dtcGetTurProfectTime() const { return lenientInt("room.newuser.protect"); }
    std::int32_t dtcGetTeamCountMate() const { return lenientInt("legion.battle.member.limit"); }
    std::int32_t dtcGetRegionVictoryScore() const { return lenientInt("legion.battle.win.score"); }
    std::int32_t dtcGetRegionFailedScore() const { return lenientInt("legion.battle.loose.score"); }
    std::int32_t dtcGetTeamOverBeforeTime() const { return lenientInt("term.over.before.time"); }
    std::int32_t dtcGetChangeLegionCost() const { return lenientInt("legion.name.cost"); }
    std::int32_t dtcGetvaluateLimitLv() const { return lenientInt("evaluate.limit.lv"); }
    std::int32_t dtcGetvaluateLimitCount() const { return lenientInt("evaluate.limit.count"); }
    std::int32_t dtcGetCNewUserProtectLv() const { return lenientInt("client.newuser.protect.level"); }
    std::int32_t dtcGetNewUserNoticeTime() const { return lenientInt("client.partical.time"); }

    // Strict ints and longs (FormatError when the value is not an integer).
    std::int32_t dtcGetChatWordsLimit() const { return strictInt("chat.words.limit"); }
    std::int32_t dtcGetSignlimit() const { return strictInt("signinfo.length.limit"); }
    std::int32_t dtcGetNickNameLimit() const { return strictInt("nickname.length.limit"); }
    std::int32_t dtcGetScoreLimitLv() const { return strictInt("rank.score.limit"); }
    std::int32_t dtcGetUserNameCost() const { return strictInt("user.changename.cost"); }
    // This getter and the next take the lenient path although strict ones surround them, so the
    // FormatError rule above applies to the `strictInt` and `strictLong` calls only.
    std::int64_t dtcGetRoomReadyStartTime() const { return lenientLong("room.real.start"); }
    std::int64_t dtcGetEquipOverNoticeTime() const { return lenientLong("equip.over.notice.time"); }
    std::int64_t dtcGetScoreStart() const { return strictLong("gate.start.time"); }
    std::int64_t dtcGetScoreSpace() const { return strictLong("rank.score.space"); }

    // Lenient floats.
    float dtcGetRepeatRequestLimitTime() const { return lenientFloat("client.net.repeatrequest.limit.time"); }
    float dtcGetChatRule() const { return lenientFloat("chat.rule.time"); }
    float dtcGetViewBlood() const { return lenientFloat("view.blood.slider"); }
    float dtcGetTurAddlifeValue() const { return lenientFloat("tur.addlife.value"); }
    // Scaled down by a thousand, so a configured 50 comes back as 0.05. The divisor is a float,
    // which keeps the fraction; callers must not divide again.
    float dtcGetMoveFrequency() const { return lenientFloat("app.tank.move.frequency") / 1000.0f; }
    float dtcGetWaitResponseTime() const;  // 15 when the key is absent

    // Flags: only a lenient int of 1 is true.
    bool dtcGetAIEnable() const { return flag("ai.enable"); }
    bool dtcIsCDKeyBtnShow() const { return flag("client.cdkey.show"); }
    bool isSeasonShowOnetimeADay() const { return flag("ui_season_show_onetime_day"); }
    bool isGmNoticeShowOnetimeADay() const { return flag("ui_gmnotice_show_onetime_day"); }

    // Lists and arrays of element texts.
    std::vector<std::string> GetLimitLvUpEquips() const { return texts("limit.lvup.equips"); }
    std::vector<std::string> dtcGetUserIcon() const { return texts("photo.default.id"); }
    // The hosts a shared link may point to; none configured, none allowed.
    std::vector<std::string> dtcGetShareHosts() const {
        // Asks `contains` first because `texts` expects the key to be there. An absent key thus
        // becomes an empty list, which callers must read as "no host allowed", not as "no
        // restriction".
        return dataConfig_.contains("share.hosts") ? texts("share.hosts") : std::vector<std::string>();
    }
    std::vector<std::string> dtcGetEquipInitId() const { return texts("equip.init.id"); }
    std::vector<std::string> dtcGetLegionIconList() const { return texts("legion.icon.item"); }
    std::vector<std::string> dtcGetRoomRandomShow() const { return texts("room.random.show"); }
    std::vector<std::string> dtcGetvaluateLimitMilitarys() const { return texts("evaluate.limit.military"); }
    std::vector<std::string> dtcGetAccessorySortList() const { return texts("accessory.slot.type"); }
    std::vector<std::string> dtcGetAccessoryShowPreoperty() const { return texts("accessory.show.property"); }
    std::vector<std::string> dtcGetLevelUpReward() const { return texts("user.lvup.reward"); }
    std::vector<std::string> dtcGetLoadingIcons() const { return texts("loading.random.icon"); }
    std::vector<std::string> dtcGetVipRewards() const { return texts("vip.level.reward"); }
    // The optional separates "no list at all" from a list with no entries; callers have to test it
    // before going through the commands.
    std::optional<std::vector<std::string>> dtcGetRepeatRequestLimitCmds() const;

    // Arrays of ints.
    std::vector<std::int32_t> dtcGetAccessoryUserlvLimit() const {
        return ints("accessory.userlv.limit", false);
    }
    std::vector<std::int32_t> dtcGetAccessoryViplvLimit() const {
        return ints("accessory.viplv.limit", false);
    }
    // The user level from which each driver seat opens, one per seat.
    std::vector<std::int32_t> dtcGetDriverUserLvLimit() const { return ints("driver.userlv.limit", false); }
    std::vector<std::int32_t> dtcGetDriverVipLvLimit() const { return ints("driver.viplv.limit", false); }
    std::vector<std::int32_t> dtcGetDelAccessoryStar() const { return ints("accessory.delete.back", false); }
    std::vector<std::int32_t> dtcGetAccessoryNeedStar() const {
        // This list and the next ask for strict reading, while the other int arrays in this group
        // pass false. Changing the flag changes how a malformed element is treated, not which key
        // is read.
        return ints("accessory.starup.needstar", true);
    }
    std::vector<std::int32_t> dtcGetAccessoryNeedNum() const {
        return ints("accessory.starup.neednum", true);
    }
    std::optional<std::vector<std::int32_t>> dtcGetLoginFailedLimit() const;  // empty (logged) when absent
    std::optional<std::vector<std::int32_t>> dtcGetAgainWinReward() const {
        return optionalInts("battle.win.cost1");
    }
    std::optional<std::vector<std::int32_t>> dtcGetAllWinReward() const {
        return optionalInts("battle.win.cost2");
    }

    // Maps.
    NamedInts dtcGetLevelUpFreeMap() const { return intMap("equip.free.speedup"); }
    NamedInts dtcGetDriverUpFreeMap() const { return intMap("driver.free.speedup"); }
    NamedInts dtcGetAllWindowState() const { return intMap("window.switch"); }
    // `textMap` takes the text itself, not a key, hence the inner `value` call. `textMaps` below
    // takes a key. Both parameters are string views, so passing the wrong one still compiles.
    NamedTexts dtcGetTermOverRewardDic() const { return textMap(value("term.over.reward")); }
    NamedTexts dtcGetSigninDayReward() const;
    std::vector<NamedTexts> dtcGetTermReward() const { return textMaps("term.weekscore.rewards"); }
    std::vector<NamedTexts> dtcGetLegionReward() const { return textMaps("legion.weekscore.rewards"); }
    std::vector<NamedTexts> dtcGetDayReward() const { return textMaps("match.dayscore.rewards"); }
    std::vector<NamedTexts> dtcGetWeekReward() const { return textMaps("match.weekscore.rewards"); }
    std::vector<NamedTexts> dtcGetMouthReward() const { return textMaps("match.monthscore.rewards"); }
    std::vector<NamedTexts> dtcGetLegionWarReward() const {
        return textMaps("legion.weeklegionscore.rewards");
    }
    std::vector<NamedTexts> dtcGetCountry() const { return textMaps("country.differentiation"); }

    // Cached records.
    std::shared_ptr<const TimeoutRequestIntervals> dtcGetTimeoutRequestIntervals() const;
    // `activeType` is optional so that "no type given" stays distinct from an empty type name.
    std::string dtcGetClientActiveConfig(std::optional<std::string_view> activeType,
                                         std::string_view entryType) const;
    // Returns the list by reference, so it is cheap to walk but must not outlive the cached
    // record. `dtcGetRankTypeData` returns a copy of a single entry, which the caller can keep.
    const std::vector<RankType>& dtcGetRankTypeList() const;
    RankType dtcGetRankTypeData(std::string_view rankType) const;
    std::string dtcGetRankBaseRewardData(std::optional<std::string_view> rankType, std::int32_t rank) const;
    std::string dtcGetRankExtrRewardData(std::optional<std::string_view> rankType, std::int32_t rank) const;
    std::string dtcGetLegionRankBaseRewardData(std::optional<std::string_view> rankType,
                                               std::int32_t rank) const;
    std::string dtcGetLegionRankExtrRewardData(std::optional<std::string_view> rankType,
                                               std::int32_t rank) const;
    bool dtcIsGamePlayPickItem(std::string_view itemno) const;
    std::string dtcGetPickAttachModel(std::string_view roomId) const;
    std::string dtcRoomIdToPickItemno(std::string_view roomId) const;
    // An empty item number is the sign for "not such a room", so `dtcRoomIdToPickItemno` must go
    // on returning empty text when a room has no match. A room configured with an empty item
    // number would also count as having none.
    bool dtcIsPickGamePlay(std::string_view roomId) const { return !dtcRoomIdToPickItemno(roomId).empty(); }
    std::string dtcGetJustOnceRewardKey(RewardJustOnceType type) const;
    std::string dtcGetBindReward() const {
        return dtcGetJustOnceRewardKey(RewardJustOnceType::facebooklogin);
    }
    bool dtcIsLegionBattle(std::string_view roomId) const;

    // Cached maps and counts.
    std::int64_t dtcGetUserLevelUpExp(std::int32_t level) const;
    std::int32_t dtcGetAITargetGiveUpPlayerPercent(std::int32_t playerLevel) const;
    std::vector<std::string> dtcGetPreloadMap(std::string_view group) const;
    std::int32_t dtcGetTankHitPartCount() const;

    // Indexed lookups.
    std::int32_t dtcGetFightItemTypeCount(bool weapons) const;
    std::int32_t dtcGetDriverStarUpDrivercount(std::int32_t star) const;
    std::int32_t dtcGetDriverStarUpDriverStar(std::int32_t star) const;
    std::int32_t dtcGetDriverStarUpDDCost(std::int32_t star) const;
    std::int32_t GetAccessoryMaxLvByStar(std::int32_t star) const;
    std::int32_t GetAccessorySaleExp(std::int32_t star, std::int32_t level) const;
    std::int32_t GetAccessoryLvUpNeedExp(std::int32_t star, std::int32_t nextLevel) const;
    std::vector<std::vector<std::string>> GetAccessorySaleRewardMap(std::int32_t star,
                                                                    std::int32_t level) const;
    std::vector<std::vector<std::string>> GetAccessoryLvUpCostMap(std::int32_t star,
                                                                  std::int32_t level) const;

    // Colours.
    Color dtcGetDriverColor(std::int32_t star) const;
    std::vector<std::pair<Color, std::int32_t>> dtcGetAccessoryColorLv(std::int32_t level) const;
    Color dtcGetAccessoryColor(std::int32_t level) const;

    // Formulas (through HelperFormulas::evaluateDataFormula).
    std::int32_t dtcGetBattleWinningNum(std::int32_t players) const;
    // Gives two results: the return value and `discount`, which is a non-const reference, so the
    // caller must pass a variable of its own.
    std::int32_t dtcGetBuyPowerPrice(std::int32_t times, std::int32_t& discount) const;

    // Own rules.
    bool dtcIsNewProtect(std::int32_t userLevel) const {
        // The limit is inclusive: with a configured 10, level 10 is still covered and level 11 is
        // not. `dtcGetTurProfectTime` reads the same key, so changing that value affects both.
        return lenientInt("room.newuser.protect") >= userLevel;
    }
    std::int32_t dtcGetLockLegionUserLv() const;
    std::int32_t dtcGetRoomRandomPowerCount(std::string_view bigType) const;
    std::vector<std::string> dtcGetPlayerInitItems() const;
    std::vector<std::pair<std::string, NamedInts>> dtcGetMatchMoreReward() const;
    std::int32_t dtcGetWeatherParticleSwitchState(std::string_view weather) const;
    std::optional<std::vector<std::string>> dtcGetWeatherParticleSupport(std::string_view weather) const;
    std::vector<std::map<std::int32_t, std::int64_t>> dtcGetDdtoDollarDatas() const;
    std::vector<std::pair<std::string, std::string>> dtcGetLangMapDatas() const;
    std::string dtcGetRandomName() const;
    // Fixed in code: no row in the table can turn this on.
    bool dtcGetIsLimitMoneyReBuy() const { return false; }

    // End-of-battle windows: the revive price [cost kind, item number, cost] and the VIP bonus per level.
    std::vector<std::string> dtcGetRebornCost() const { return texts("reborn.cost"); }
    std::vector<std::string> dtcGetVipExpAdd() const { return texts("vip.user.expadd"); }
    std::vector<std::string> dtcGetVipDollarAdd() const { return texts("vip.user.dollaradd"); }

private:
    // The common way in for text reads. It returns the row's own cached string, so the public
    // getters built on it hand out references without copying.
    const std::string& value(std::string_view key) const { return dataConfig_.at(key).configValue(); }
    // The value as JSON: an array or object as parsed, else its text read as JSON.
    boost::json::value valueJson(std::string_view key) const;
    // The same in place: the value as parsed, or its text parsed into `parsed`.
    const boost::json::value& valueJson(std::string_view key, boost::json::value& parsed) const;
    std::int32_t lenientInt(std::string_view key) const;
    std::int64_t lenientLong(std::string_view key) const;
    float lenientFloat(std::string_view key) const;
    std::int32_t strictInt(std::string_view key) const;
    std::int64_t strictLong(std::string_view key) const;
    // Compares with 1 instead of testing for non-zero, so a value of 2 gives false just as 0 does.
    bool flag(std::string_view key) const { return lenientInt(key) == 1; }
    // Builds a new vector on each call, so code that runs often should fetch the list once and
    // keep it.
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<std::int32_t> ints(std::string_view key, bool strict) const;
    std::optional<std::vector<std::int32_t>> optionalInts(std::string_view key) const;
    NamedInts intMap(std::string_view key) const;
    NamedTexts textMap(std::string_view text) const;
    std::vector<NamedTexts> textMaps(std::string_view key) const;
    std::int32_t starElement(std::string_view key, std::int32_t index) const;
    std::vector<std::string> accessoryRow(std::string_view key, std::int32_t star) const;
    std::vector<std::vector<std::string>> accessoryEntries(std::string_view key, std::int32_t star,
                                                           std::int32_t level) const;
    // The two flags select among four cases: player or legion rewards, each with its basic or
    // extra bands. Both are plain bools side by side, so swapping them compiles and picks a
    // different list.
    std::string rankBand(bool legion, bool base, std::optional<std::string_view> rankType,
                         std::int32_t rank) const;
    const GameplayRobConfig& robConfig() const;
    std::string evaluate(std::string_view formula, const FormulaParams* params) const;

    RowMap<ConfigInfo> dataConfig_{"configuration table"};
    // Pairs in a vector, so an entry's position is not its level unless the levels start at 0 and
    // have no gaps; use the stored level when searching. The sums are 64-bit and should not be
    // narrowed to int.
    mutable std::vector<std::pair<std::int32_t, std::int64_t>> userLevelUpExp_;  // by level
    mutable std::shared_ptr<const TimeoutRequestIntervals> _timeoutRequestIntervals;
    mutable std::shared_ptr<const ClientActiveConfig> clientActiveConfig;
    mutable std::shared_ptr<const RankTypes> rankTypesData;
    mutable std::shared_ptr<const RankRwards> termScoreData;
    mutable std::shared_ptr<const LegionRankRwards> weekData;
    // The one cached record here that is not mutable. Const members such as `dtcIsLegionBattle`
    // can read it but not create it, so it has to be set by a non-const method, and it is null
    // until then.
    std::shared_ptr<const GameplayConfig> gpConfig;
    mutable std::shared_ptr<const GameplayRobConfig> gpRobConfig;
    // Optional around the list, so a list that was built and came out empty is not taken for one
    // still to be built.
    mutable std::optional<std::vector<std::pair<std::string, std::vector<std::string>>>> preloadMap;
    mutable RewardJustOnce rewardJustOnce;
    // Ordered by its integer key, which allows range searches such as `lower_bound`; an unordered
    // map would not.
    mutable std::map<std::int32_t, std::int32_t> aiTargetGiveupPlayerPercentMap;
    // A count cannot be negative, so -1 can stand for "not counted yet" and leaves 0 free as a
    // real result.
    mutable std::int32_t hitPartCount = -1;
};

}  // namespace game
