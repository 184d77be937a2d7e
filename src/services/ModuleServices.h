/*
 * Holds one Player's services as plain members and forwards the PlayerModules interface to them,
 * so the player side can call them without knowing their types. Control enters in three ways: the
 * player's virtual calls; apply, which spreads a change set; and direct use of the public handles
 * by code that fetched the object through current(). The virtual calls cover login, updates,
 * requests, queries and logout. The factory at the end creates the object, and the handles live
 * exactly as long as it does.
 */
#pragma once
#include <initializer_list>
#include <memory>

#include "net/PlayerModules.h"
#include "services/inventory/Accessory_Caster.h"
#include "services/inventory/DriverCaster.h"
#include "services/inventory/EconomicCaster.h"
#include "services/inventory/EquipCaster.h"
#include "services/inventory/ItemCaster.h"
#include "services/inventory/PowerCaster.h"
#include "services/inventory/SkinCaster.h"
#include "services/social/ActiveCaster.h"
#include "services/social/ChatCaster.h"
#include "services/social/LegionCaster.h"
#include "services/social/QuestCaster.h"
#include "services/social/SocialCaster.h"

namespace game::protocol {
// Passed by reference here, so the name is enough; the full type is needed where apply reads it.
class ChangeData;
}

namespace game {

// The parts of a change set that a handler hands on itself.
enum class ChangePart { user, item, equip, skin, accessory, driver, quest, active, chest };

class GameNet;

// The module services of one Player, in the player's order of creation; the player calls them through
// PlayerModules, and each service reaches the others through the player's handles here.
class ModuleServices final : public PlayerModules {
public:
    // The services of the current Player; null while there is none.
    static ModuleServices* current();
    // The same, only while a player is logged in: replies after logout reach nobody.
    static ModuleServices* loggedIn();
    // Binds the reply handlers of these services to the network service's dispatch.
    static void bindHandlers(GameNet& net);

    // Hands the parts to their services in the order given: lists always, the user and quest when
    // present, the chests when there are some.
    void apply(const protocol::ChangeData& change, std::initializer_list<ChangePart> order);

    // The override keeps the interface's name and the handle's method does the work, so the two
    // names may differ, as with setPower and porLogin.
    void eqcLogin(const Records<protocol::Equip>& equips) override { eqcHandle.eqcLogin(equips); }
    void eccUpdate(const std::string& key, std::int64_t value, bool withEvent, float isDelay) override {
        eccHandle.eccUpdate(key, value, withEvent, isDelay);
    }
    // Three integers of one type: a swapped pair would still compile, so the order must stay
    // count, update time, buy count.
    void setPower(std::int32_t count, std::int32_t updateTime, std::int32_t buyCount) override {
        powerHandle.porLogin(count, updateTime, buyCount);
    }
    void drcLogin(const Records<protocol::Driver>& drivers) override { drcHandle.drcLogin(drivers); }
    void AccessoryLogin(const Records<protocol::Accessory>& accessories) override {
        accHandle.AccessoryLogin(accessories);
    }
    void skinGameLogin(const Records<protocol::Skin>& skins) override { skinHandle.gameLogin(skins); }
    // The interface carries no second value, so the service is handed std::nullopt in its place.
    void itemGameLogin(const Records<protocol::Item>& items) override {
        itmHandle.gameLogin(items, std::nullopt);
    }
    void socLogin(bool isFirstLogin, const Records<protocol::Mail>& mails,
                  const std::vector<std::string>& rewardonce,
                  const std::shared_ptr<protocol::Relation>& relation) override {
        socHandle.socLogin(isFirstLogin, mails, rewardonce, relation);
    }
    void lhLogin(const std::shared_ptr<protocol::Ulegion>& leg) override { legionHandle.lhLogin(leg); }
    void chatGameLogin() override { chatHandle.gameLogin(); }
    void sevGetGmNoticeListRequest(const std::string& langKey) override {
        socHandle.sevGetGmNoticeListRequest(langKey);
    }
    void CheckLastTermData(const std::string& key, int type) override {
        socHandle.CheckLastTermData(key, type);
    }

    // apply calls the item, equipment, skin, accessory and driver handles directly, not through
    // these overrides. Logic added to one of them would thus be skipped for change sets that come
    // by way of apply.
    void itmUpdate(const Records<protocol::Item>& items) override { itmHandle.itmUpdate(items); }
    void porUpdate(std::int32_t power, std::int32_t powertime, std::int32_t buypower) override {
        powerHandle.porUpdate(power, powertime, buypower);
    }
    void eqcUpdate(const Records<protocol::Equip>& equips) override { eqcHandle.eqcUpdate(equips); }
    void skinlUpdate(const Records<protocol::Skin>& skins) override { skinHandle.skinlUpdate(skins); }
    // Defined in the .cpp, since it calls into Lua and has no handle to forward to.
    void chestUpdate(const Records<protocol::Chest>& chests) override;
    void AccessoryChange(const Records<protocol::Accessory>& accessories) override {
        accHandle.AccessoryChange(accessories);
    }
    void drcUpdate(const Records<protocol::Driver>& drivers) override { drcHandle.drcUpdate(drivers); }
    void AccDelAccessorysByIds(const std::vector<std::string>& ids) override {
        accHandle.AccDelAccessorysByIds(ids);
    }
    void socMailUpdate(const Records<protocol::Mail>& mails) override { socHandle.socMailUpdate(mails); }
    void UpdateUlegionId(const std::shared_ptr<protocol::Ulegion>& leg, bool isCloseUI) override {
        legionHandle.UpdateUlegionId(leg, isCloseUI);
    }
    // This one and ApplyFriendListContains use the SocialManager instance instead of socHandle;
    // without an instance this does nothing and the other answers false.
    void sendRewardUpdate(const std::vector<std::string>& hassend, std::int32_t sendnum) override;
    void sevPlatFormShareRequest() override { socHandle.sevPlatFormShareRequest(); }
    // changeTank and openVisit are both bool, so a swap would go unnoticed by the compiler.
    void sevWatchUserRequest(std::int64_t target, const std::string& name, bool changeTank,
                             bool openVisit) override {
        socHandle.sevWatchUserRequest(target, name, changeTank, openVisit);
    }
    void sevSomeUserRequest(const std::vector<std::int64_t>& guids, std::int32_t param) override {
        socHandle.sevSomeUserRequest(guids, param);
    }
    void sevGetVipRewardRequest(std::int32_t level) override { socHandle.sevGetVipRewardRequest(level); }
    // The call names the class, not socHandle: the function is static, so its answer isn't bound
    // to this object. The same holds for socGetWatchUserLegion and IsHaveLegion.
    std::shared_ptr<protocol::User> socGetWatchUser() override { return SocialCaster::socGetWatchUser(); }
    std::shared_ptr<protocol::Legion> socGetWatchUserLegion() override {
        return SocialCaster::socGetWatchUserLegion();
    }
    bool isFocusedFriend(std::int64_t guid) override { return socHandle.isFocusedFriend(guid); }
    bool ApplyFriendListContains(std::int64_t guid) override;
    void sevFriendApplyRequest(std::int64_t guid) override { socHandle.sevFriendApplyRequest(guid); }
    void scriptUpdateUser(const std::shared_ptr<protocol::User>& user) override;
    // isInvited is a static member, shared by all ModuleServices objects. Its value outlives this
    // one, so a later Player finds it as it was last set.
    void setChatIsInvited(bool invited) override { ChatCaster::isInvited = invited; }
    void sevLegionCreateRequest(const std::string& name, const std::string& photo, const std::string& country,
                                std::int32_t jointype, const std::string& sign) override {
        legionHandle.sevLegionCreateRequest(name, photo, country, jointype, sign);
    }
    // The second argument is fixed to false; code that needs true must call legionHandle itself.
    void sevLegionInfoRequest(std::int64_t id) override { legionHandle.sevLegionInfoRequest(id, false); }
    void sevLegionSuggestRequest() override { legionHandle.sevLegionSuggestRequest(); }
    void sevLegionSearchRequest(const std::string& text, std::int32_t page) override {
        legionHandle.sevLegionSearchRequest(text, page);
    }
    bool IsHaveLegion() override { return LegionCaster::HadHostLegionId(); }
    std::shared_ptr<protocol::Legion> GetCurLegion() override { return legionHandle.GetCurLegin(); }
    Records<protocol::LegionMember> GetLegionMemberList() override {
        return legionHandle.GetLegionMemberList();
    }

    // apply tests for a null quest before it comes here; this override passes on the pointer as it
    // gets it.
    void QuestUpdate(const std::shared_ptr<protocol::Quest>& quest) override {
        questHandle.QuestUpdate(quest);
    }
    void onInitActive(const Records<protocol::ClientActive>& list) override {
        activeHandle.onInitActive(list);
    }
    // apply arrives here too, so std::nullopt is the second argument for its change sets as well
    // as for the player's own calls.
    void ActiveUpdate(const Records<protocol::Active>& actives) override {
        activeHandle.ActiveUpdate(actives, std::nullopt);
    }
    void actGetWeekCardRewardRequest(const std::string& type) override {
        activeHandle.actGetWeekCardRewardRequest(type);
    }
    void actGetCommonActiveRewardRequest(const std::string& id, const std::string& info) override {
        activeHandle.actGetCommonActiveRewardRequest(id, info);
    }
    void actGetContinueRewardRequest() override { activeHandle.actGetContinueRewardRequest(); }
    void actActiveCfgListRequest() override { activeHandle.actActiveCfgListRequest(); }
    void actSignRequest(std::int32_t day) override { activeHandle.actSignRequest(day); }
    void actSignExtraRequest(std::int32_t dayKey) override { activeHandle.actSignExtraRequest(dayKey); }
    void actGetGoldFactoryRewardRequest() override { activeHandle.actGetGoldFactoryRewardRequest(); }
    void actGetTermScoreRewardRequest(std::int32_t lv) override {
        activeHandle.actGetTermScoreRewardRequest(lv);
    }
    // ext stays optional all the way, so a missing value and an empty string remain distinct for
    // the service.
    void actGetTotalCostRewardRequest(const std::string& id, std::int32_t idx,
                                      const std::optional<std::string>& ext, std::int32_t num) override {
        activeHandle.actGetTotalCostRewardRequest(id, idx, ext, num);
    }
    void actGetDayOnlineRewardRequest() override { activeHandle.actGetDayOnlineRewardRequest(); }
    // Unlike the requests around it, this returns an answer to the caller directly, as do the two
    // quest tests below.
    std::int32_t getNoticeActiveCostIdx(const std::string& id, const std::string& type) override {
        return activeHandle.getNoticeActiveCostIdx(id, type);
    }
    void qstGetQuestRewardRequest(const std::string& questno) override {
        questHandle.qstGetQuestRewardRequest(questno);
    }
    void qstGetQuestTimeRequest() override { questHandle.qstGetQuestTimeRequest(); }
    bool canFinishQuest(const std::string& questno) override { return questHandle.canFinishQuest(questno); }
    bool IsFinishQuest(const std::string& questno) override { return questHandle.IsFinishQuest(questno); }

    // Each logout reaches one service, so it takes all ten calls to cover those that have one;
    // eccHandle and powerHandle have no logout here.
    void eqcLogout() override { eqcHandle.eqcLogout(); }
    void itemGameLogout() override { itmHandle.gameLogout(); }
    void drcLogout() override { drcHandle.drcLogout(); }
    void AccessoryLogout() override { accHandle.AccessoryLogout(); }
    void skinGameLogout() override { skinHandle.gameLogout(); }
    void socLogout() override { socHandle.socLogout(); }
    void lhLogout() override { legionHandle.lhLogout(); }
    void chatGameLogout() override { chatHandle.gameLogout(); }
    void QuestClear() override { questHandle.QuestClear(); }
    void ActiveLogout() override { activeHandle.ActiveLogout(); }

    // Members are built in this order and destroyed in reverse, so eccHandle is ready before the
    // others are constructed and activeHandle goes first. Moving a line changes both orders.
    EconomicCaster eccHandle;
    EquipCaster eqcHandle;
    ItemCaster itmHandle;
    PowerCaster powerHandle;
    DriverCaster drcHandle;
    Accessory_Caster accHandle;
    SkinCaster skinHandle;
    SocialCaster socHandle;
    LegionCaster legionHandle;
    ChatCaster chatHandle;
    QuestCaster questHandle;
    ActiveCaster activeHandle;
};

// Makes the module services of each new Player.
class ModuleServicesFactory final : public PlayerModulesFactory {
public:
    // current() casts back to ModuleServices, so it would yield null if this made another type.
    // The caller owns the result and deletes it through the base pointer, which needs a virtual
    // destructor in PlayerModules.
    std::unique_ptr<PlayerModules> create() override { return std::make_unique<ModuleServices>(); }
};

}  // namespace game
