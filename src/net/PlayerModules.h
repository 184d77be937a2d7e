#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Services.h"

namespace game::protocol {
class Equip;
class Item;
class Mail;
class Driver;
class Accessory;
class Quest;
class Active;
class Relation;
class Ulegion;
class Legion;
class LegionMember;
class Skin;
class Chest;
class ClientActive;
class User;
}  // namespace game::protocol

namespace game {

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

// The module services of one logged-in player, as the player root calls them: their login
// steps, the parts of a change set and their logout steps. One object per Player; a fresh Player gets a
// fresh one. Each operation's default stands for a service that has not landed yet (it holds nothing):
// the services layer overrides what it provides.
class PlayerModules {
public:
    virtual ~PlayerModules() = default;

    // Login distribution.
    virtual void eqcLogin(const Records<protocol::Equip>&) {}
    virtual void eccUpdate(const std::string& /*key*/, std::int64_t /*value*/, bool /*withEvent*/,
                           float /*isDelay*/) {}
    virtual void socLogin(bool /*isFirstLogin*/, const Records<protocol::Mail>&,
                          const std::vector<std::string>& /*rewardonce*/,
                          const std::shared_ptr<protocol::Relation>&) {}
    virtual void lhLogin(const std::shared_ptr<protocol::Ulegion>&) {}
    // The stamina fields set directly, without an event.
    virtual void setPower(std::int32_t /*count*/, std::int32_t /*updateTime*/, std::int32_t /*buyCount*/) {}
    virtual void drcLogin(const Records<protocol::Driver>&) {}
    virtual void AccessoryLogin(const Records<protocol::Accessory>&) {}
    virtual void onInitActive(const Records<protocol::ClientActive>&) {}
    virtual void skinGameLogin(const Records<protocol::Skin>&) {}
    virtual void chatGameLogin() {}
    virtual void sevGetGmNoticeListRequest(const std::string& /*langKey*/) {}
    virtual void CheckLastTermData(const std::string& /*key*/, int /*type*/) {}
    virtual void itemGameLogin(const Records<protocol::Item>&) {}

    // Change sets (also used by login where the same operation applies).
    virtual void itmUpdate(const Records<protocol::Item>&) {}
    virtual void porUpdate(std::int32_t /*power*/, std::int32_t /*powertime*/, std::int32_t /*buypower*/) {}
    virtual void eqcUpdate(const Records<protocol::Equip>&) {}
    virtual void skinlUpdate(const Records<protocol::Skin>&) {}
    // The chest list handed to the script module of the chests.
    virtual void chestUpdate(const Records<protocol::Chest>&) {}
    virtual void AccessoryChange(const Records<protocol::Accessory>&) {}
    virtual void drcUpdate(const Records<protocol::Driver>&) {}
    virtual void QuestUpdate(const std::shared_ptr<protocol::Quest>&) {}
    virtual void ActiveUpdate(const Records<protocol::Active>&) {}
    virtual void socMailUpdate(const Records<protocol::Mail>&) {}
    virtual void UpdateUlegionId(const std::shared_ptr<protocol::Ulegion>&, bool /*isCloseUI*/) {}
    virtual void sendRewardUpdate(const std::vector<std::string>& /*hassend*/, std::int32_t /*sendnum*/) {}
    virtual void AccDelAccessorysByIds(const std::vector<std::string>& /*ids*/) {}
    virtual void sevPlatFormShareRequest() {}
    // The scripts' copy of the user record ("LuaUser.UpdateUser"), after login and every user update.
    virtual void scriptUpdateUser(const std::shared_ptr<protocol::User>&) {}

    // The social and chat requests and state that scripts reach (nothing without those services).
    virtual void sevWatchUserRequest(std::int64_t /*target*/, const std::string& /*name*/,
                                     bool /*changeTank*/, bool /*openVisit*/) {}
    virtual void sevSomeUserRequest(const std::vector<std::int64_t>& /*guids*/, std::int32_t /*param*/) {}
    virtual void sevGetVipRewardRequest(std::int32_t /*level*/) {}
    virtual std::shared_ptr<protocol::User> socGetWatchUser() { return nullptr; }
    virtual std::shared_ptr<protocol::Legion> socGetWatchUserLegion() { return nullptr; }
    virtual bool isFocusedFriend(std::int64_t /*guid*/) { return false; }
    virtual bool ApplyFriendListContains(std::int64_t /*guid*/) { return false; }
    virtual void sevFriendApplyRequest(std::int64_t /*guid*/) {}
    virtual void setChatIsInvited(bool /*invited*/) {}
    // The legion requests that scripts reach (nothing without the legion service).
    virtual void sevLegionCreateRequest(const std::string& /*name*/, const std::string& /*photo*/,
                                        const std::string& /*country*/, std::int32_t /*jointype*/,
                                        const std::string& /*sign*/) {}
    virtual void sevLegionInfoRequest(std::int64_t /*id*/) {}
    virtual void sevLegionSuggestRequest() {}
    virtual void sevLegionSearchRequest(const std::string& /*text*/, std::int32_t /*page*/) {}
    // The player's legion as scripts read it: whether there is one, the legion shown, its members.
    virtual bool IsHaveLegion() { return false; }
    virtual std::shared_ptr<protocol::Legion> GetCurLegion() { return nullptr; }
    virtual Records<protocol::LegionMember> GetLegionMemberList() { return {}; }

    // The activity and quest requests and reads that scripts reach (nothing without those services).
    virtual void actGetWeekCardRewardRequest(const std::string& /*type*/) {}
    virtual void actGetCommonActiveRewardRequest(const std::string& /*id*/, const std::string& /*info*/) {}
    virtual void actGetContinueRewardRequest() {}
    virtual void actActiveCfgListRequest() {}
    virtual void actSignRequest(std::int32_t /*day*/) {}
    virtual void actSignExtraRequest(std::int32_t /*dayKey*/) {}
    virtual void actGetGoldFactoryRewardRequest() {}
    virtual void actGetTermScoreRewardRequest(std::int32_t /*lv*/) {}
    virtual void actGetTotalCostRewardRequest(const std::string& /*id*/, std::int32_t /*idx*/,
                                              const std::optional<std::string>& /*ext*/,
                                              std::int32_t /*num*/) {}
    virtual void actGetDayOnlineRewardRequest() {}
    virtual std::int32_t getNoticeActiveCostIdx(const std::string& /*id*/, const std::string& /*type*/) {
        return -1;
    }
    virtual void qstGetQuestRewardRequest(const std::string& /*questno*/) {}
    virtual void qstGetQuestTimeRequest() {}
    virtual bool canFinishQuest(const std::string& /*questno*/) { return false; }
    virtual bool IsFinishQuest(const std::string& /*questno*/) { return false; }

    // Logout, in the player's order.
    virtual void eqcLogout() {}
    virtual void socLogout() {}
    virtual void itemGameLogout() {}
    virtual void lhLogout() {}
    virtual void drcLogout() {}
    virtual void AccessoryLogout() {}
    virtual void QuestClear() {}
    virtual void ActiveLogout() {}
    virtual void skinGameLogout() {}
    virtual void chatGameLogout() {}
};

// Makes the module services of each new Player.
class PlayerModulesFactory {
public:
    static constexpr const char* kServiceName = "player modules";
    virtual ~PlayerModulesFactory() = default;
    virtual std::unique_ptr<PlayerModules> create() = 0;
};

}  // namespace game
