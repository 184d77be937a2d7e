/*
 * Declares the service that holds a player's activity state and sends and answers the reward
 * claims. The list and record methods fill the public fields, and many of the views read them
 * back, while others ask the scripts. Request methods pair with static response handlers, which
 * reach the instance through the logged-in services. Limits and reward maps follow the configured
 * list, while day counts and taken flags come from the player's records.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"
#include "services/social/GameActiveBase.h"

namespace game::protocol {
class ChangeData;
}

namespace game {

class GameNet;

// The activity service of the logged-in player: the per-player activity records, the playing window of
// the configured activities with the limits of limited offers and battle activities, the promotion list,
// the activity notices and the reward claims.
class ActiveCaster {
public:
    // One limited offer: itemid is the row's target, and leftcount starts at the row's num and is
    // set to 0 when the activity ends.
    struct ActiveLimitInfo {
        std::string itemid;
        std::int32_t leftcount = 0;
    };
    // Counts by letter, taken from the members of the record's "collects" object.
    struct ActiveCollectinfo {
        std::map<std::string, std::int32_t> collectinfo;
    };
    // Stored in ActionRechargeReward under the recharge row's target and not under ActiveId; the
    // end of the activity erases it by that key.
    struct ActiveRechargeInfo {
        std::map<std::string, std::int32_t> rewardmap;
        std::string ChangeIcon;
        std::string ActiveId;
    };
    struct actionbackinfo {
        std::map<std::string, std::pair<std::string, std::int32_t>> data;
    };
    // The count, star and seconds from the first line of a gold factory reward; datarewards pairs
    // them with the reward id.
    struct RewardCount {
        std::int32_t Count = 0, Star = 0, SecondTime = 0;
    };
    enum class CardRewardItemType { hasget = 0, notget = 1, canget = 2, unget = 3 };

    ActiveCaster();
    ~ActiveCaster();
    // Copying is ruled out because the handler map owns its objects through unique_ptr.
    ActiveCaster(const ActiveCaster&) = delete;
    ActiveCaster& operator=(const ActiveCaster&) = delete;

    // Needs no instance, as the handlers it registers are static and look up the services at each
    // reply.
    static void bind(GameNet& net);

    // ---- records and the playing window
    void ActiveUpdate(const Records<protocol::Active>& actives, const std::optional<std::string>& limitId);
    // Login records take the same path as later updates; without a limit id the general update
    // event goes out.
    void ActiveLogin(const Records<protocol::Active>& actives) { ActiveUpdate(actives, std::nullopt); }
    // Drops the merged records alone; the window, the limits and the derived fields are left as
    // they are.
    void ActiveLogout() { Actives_.clear(); }
    // Hands the list to the scripts and makes it the playing window (curActives).
    void onInitActive(const Records<protocol::ClientActive>& list);
    void onUpdateActive(const Records<protocol::Active>& list);
    // A reference to the live list. It changes with the next setCurActives, so a caller that sends
    // events while iterating needs a copy, as ActiveOverMethod makes.
    const Records<protocol::ClientActive>& curActives() const { return CurActives; }
    void setCurActives(const Records<protocol::ClientActive>& list);
    void actPushActive(const std::string& kind, const std::shared_ptr<ActiveInfo>& row,
                       const std::shared_ptr<protocol::ClientActive>& entry);
    void actUpdateActive(const std::string& kind, const std::shared_ptr<protocol::Active>& active);
    template <class T>
    T* getActiveData(const std::string& kind) const {
        // Gives null both for an unknown kind and for a handler of another type, since
        // dynamic_cast on a pointer yields null on a mismatch. The pointer is borrowed and valid
        // only while the map keeps that handler.
        const auto it = gameActiveMap.find(kind);
        return it == gameActiveMap.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    void onInitActiveMap();
    void onFiniActiveMap();
    void ActiveOverMethod();
    void ActiveStartMethod();
    void actActiveCfgListRequest();
    // Copies the list, while the records in it are shared pointers to the same objects.
    Records<protocol::Active> actGetActives() const { return Actives_; }
    std::shared_ptr<protocol::Active> actGetActiveByNo(const std::string& activeno) const;

    // ---- the promotion list and the notices
    void updatashowadactive();
    bool isNoticeActiveCollect(const std::string& activeno) const;
    bool isNoticeActiveCost(const std::string& activeno, const std::string& type) const;
    std::int32_t getNoticeActiveCostIdx(const std::string& activeno, const std::string& type) const;
    // The first tier (by goal, in order) reached with `spent` whose reward is not taken by `done` (1:
    // taken; an empty list takes none, a tier beyond a non-empty list counts as taken); -1 for none.
    static std::int32_t openCostTier(const std::vector<std::int32_t>& goals, std::int32_t spent,
                                     const std::vector<std::int32_t>& done);
    using SecondsMap = std::vector<std::pair<std::string, std::int32_t>>;
    SecondsMap actGetActiveNextStartTimeMaps() const;
    SecondsMap actGetActiveNextFinishTimeMaps() const;

    // ---- reward claims
    void actGetCommonActiveRewardRequest(const std::string& id, const std::string& info);
    void actSignRequest(std::int32_t day);
    void actGetContinueRewardRequest();
    void actSignExtraRequest(std::int32_t dayKey);
    void actGetPlatformCodeRewardRequest(const std::string& codeString);
    void actGetInviteRewardRequest(const std::string& inviteid);
    void actGetWeekCardRewardRequest(const std::string& type);
    void actGetNewBagRewardRequest();
    void actGetGoldFactoryRewardRequest();
    void actGetDayOnlineRewardRequest();
    void actGetCollectRewardRequest(const std::string& id);
    // idx is part of the hold key, so two tiers of one activity do not block each other. An absent
    // ext and a num of -1 are left out of the request.
    void actGetTotalCostRewardRequest(const std::string& id, std::int32_t idx,
                                      const std::optional<std::string>& ext, std::int32_t num);
    void actGetTermScoreRewardRequest(std::int32_t lv);

    // The handlers take the raw reply body, which may be absent. Being static, they can be
    // registered as plain functions.
    static void actGetCommonActiveRewardResponse(const std::optional<Bytes>& data);
    static void actSignResponse(const std::optional<Bytes>& data);
    static void actGetContinueRewardResponse(const std::optional<Bytes>& data);
    static void actSignExtraResponse(const std::optional<Bytes>& data);
    static void actActiveCfgListResponse(const std::optional<Bytes>& data);
    static void actGetPlatformCodeRewardResponse(const std::optional<Bytes>& data);
    static void actGetInviteRewardResponse(const std::optional<Bytes>& data);
    static void actGetWeekCardRewardResponse(const std::optional<Bytes>& data);
    static void actGetNewBagRewardResponse(const std::optional<Bytes>& data);
    static void actGetGoldFactoryRewardResponse(const std::optional<Bytes>& data);
    static void actGetDayOnlineRewardResponse(const std::optional<Bytes>& data);
    static void actGetCollectRewardResponse(const std::optional<Bytes>& data);
    static void actGetTotalCostRewardResponse(const std::optional<Bytes>& data);
    static void actGetTermScoreRewardResponse(const std::optional<Bytes>& data);
    static void actActiveChangeResponse(const std::optional<Bytes>& data);

    // ---- views
    const std::vector<std::int32_t>& SignInDay() const { return DaySignInDays; }
    std::int32_t SignInCurDay() const { return DaySignInCurDay; }
    // Once curgetgoldhasdone is set, the stored number is one ahead: 4 then gives day 3, while 4
    // with nothing done gives day 4.
    std::int32_t CurGoldDay() const { return curgetgoldhasdone != 0 ? cangetgolddays - 1 : cangetgolddays; }
    bool HasDoneGoldCurDay() const { return curgetgoldhasdone != 0; }
    std::int32_t HasGetOnlineCount() const { return hasturntablecount; }
    const std::string& GetTurnTableReward() const { return turntablekey; }
    std::int32_t GetFacebookInviteRewardIdx() const { return facebookinviteidx; }
    // Entries with a leftcount of 0 stay listed until a new list no longer configures them, so
    // presence alone does not mean that an offer is open.
    const std::map<std::string, ActiveLimitInfo>& GetLimitCountMaps() const { return ActionLimitMap; }
    std::int32_t GetTotleTime() const { return totletime; }
    const std::vector<std::pair<std::string, RewardCount>>& GetGoldRewards() const { return datarewards; }
    const std::map<std::string, ActiveRechargeInfo>& GetRechargeRewardMaps() const {
        return ActionRechargeReward;
    }
    const std::map<std::string, ActiveCollectinfo>& GetActiveCollectLetterMaps() const {
        return ActiveCollectlettersMap;
    }
    // Returns a copy, so a later record does not change what the caller holds.
    std::vector<std::int32_t> ActiveVipBagGetMap() const { return ActiveGetVipGagLevelMap; }
    const std::vector<std::string>& GetCurBigADMap() const { return curBigADActives; }
    bool GetIsNewBagGet() const { return isnewbagget; }
    // The views the scripts answer.
    std::int32_t HasSignInMonthTotle() const;
    std::int32_t SignInMonthToday() const;
    std::vector<std::int32_t> SignInMonthHasDone() const;
    std::int32_t ReSignInMonth() const;
    std::int32_t HasSigninToday() const;
    std::optional<std::string> MonthSingInRewardKey() const;
    std::map<std::string, std::int32_t> GetBattleInLimitCountMaps() const;
    bool getCardIson(const std::string& activeno) const;
    std::int64_t getCardStartTime(const std::string& activeno) const;
    std::int64_t getCardEndTime(const std::string& activeno) const;
    std::int32_t getCardCurDay(const std::string& activeno) const;
    CardRewardItemType GetCardCurType(const std::string& activeno, std::int32_t day) const;

    // The gift codes of the claims awaiting their reply, by request sequence number. An entry goes when
    // its reply arrives.
    static inline std::map<std::int32_t, std::string> giftCache;
    // What a successful code claim shows: an account code ("BND:", exact case) asks for a restart.
    struct GiftCodeNotice {
        // A key for Localization::Get and not the text itself.
        const char* textKey;
        bool restart;
    };
    static GiftCodeNotice giftCodeNotice(const std::optional<std::string>& code);

    // Empty after each new list, and "1" once a newbag record has been applied, whether or not the
    // bag is taken.
    std::optional<std::string> NewBagOptionInfo;
    // Maps a reward line type to an activity number. It is filled from a taken new bag and emptied
    // by each new list.
    std::map<std::string, std::string> active_reward_map;
    bool ishasshopdiscount = false;
    bool ishasequipdiscount = false;
    std::vector<std::int32_t> ActiveGetVipGagLevelMap;
    // Keyed by row id. A list opens entries for playing activities and prunes those no longer
    // configured, records set the count left, and an end sets it to 0.
    std::map<std::string, ActiveLimitInfo> ActionLimitMap;
    std::map<std::string, ActiveCollectinfo> ActiveCollectlettersMap;
    // Keyed by row id. Unlike ActionLimitMap it is emptied by each list, so its counts start again
    // at num until a record sets them.
    std::map<std::string, std::int32_t> ActionBattleinLimitMap;
    std::map<std::string, ActiveRechargeInfo> ActionRechargeReward;
    // The playing part of CurAllActives, in the same order.
    Records<protocol::ClientActive> CurActives;
    Records<protocol::ClientActive> CurAllActives;
    bool isnewbagget = false;
    std::vector<std::pair<std::string, RewardCount>> datarewards;
    std::int32_t totletime = 0;
    std::vector<std::int32_t> DaySignInDays;
    std::int32_t DaySignInCurDay = 0;
    // The hasdone of the continuous-login record; the sign-in notice is on while it is 0.
    std::int32_t Continuereward = 0;
    std::int32_t configSiginMaxCount = 0;
    std::int32_t facebookinviteidx = 0;
    // The raw rewardnum of the gold factory record. Read the day through CurGoldDay, which adjusts
    // it once today's gold is taken.
    std::int32_t cangetgolddays = 0;
    std::int32_t curgetgoldhasdone = 0;
    std::int32_t hasturntablecount = 0;
    std::string turntablekey;
    Records<protocol::Active> Actives_;
    std::vector<std::string> curADActivemaps;
    std::vector<std::string> curBigADActives;
    std::map<std::string, std::int64_t> curADEndTimeMap;
    // Owns the handlers, keyed by type, an underscore and target type; getActiveData lends plain
    // pointers into it.
    std::map<std::string, std::unique_ptr<GameActiveBase>> gameActiveMap;

private:
    // May throw on malformed option text. ActiveUpdate catches GameError for each record, so one
    // bad record does not stop the batch.
    void applyRecord(const protocol::Active& active);
    void BattleinLimitActiveOver(const protocol::ClientActive& entry);
    void LimitActiveOver(const protocol::ClientActive& entry);
    void AllRechargeRewardActiveOver(const protocol::ClientActive& entry);
    void ShoppackDiscountActiveOver(const protocol::ClientActive& entry);
};

}  // namespace game
