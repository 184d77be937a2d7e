#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/battle_hud/NoticeCache.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PVPPanelItem;

// The client's notice layer: turns event-bus broadcasts into pooled, animated notices under
// `noticeTrans`. The general toast shows always; the battle notices only while `isOpen`. The toast of
// EVT_UI_MESSAGE_POP is the UI root's, which stands on every screen, so that a message shows once;
// `GeneralMsgNotice` is for callers that want it on this layer.
class MessageNotice : public engine::Component {
public:
    static MessageNotice* instance() { return instance_.get(); }

    engine::Ref<engine::Transform> noticeTrans;
    engine::Ref<engine::GameObject> bnObj, pifcnObj, gmnObj, baObj, ibaObj;
    // The currency-change pop-up's template, read by the top bar and the garage.
    engine::Ref<engine::GameObject> CostNotice;
    // The shipped cell the screens copy where no notice layer stands (outside a battle).
    static constexpr const char* kCostNoticeCell = "Prefab/UI/Panel/CostNotice";
    engine::Ref<engine::GameObject> SWeaponNoticeObj, TenKillNoticeObj, KillCrystalNoticeObj;
    // The reward pop-up over a killed tank and the floating damage number (pooled, not group notices).
    engine::Ref<engine::GameObject> KillPopMsgObj, DamagePopObj;
    bool isOpen = false;
    engine::Ref<NoticeCache> lastNoticeCache, lastNoticeCache2;
    std::string killrewardlastrewardkey;
    std::int32_t killrewardlastrewardcount = 0;
    // The new player's super-weapon highlight: it waits `waitTime` while `addPPI`'s own highlight is
    // not lit, then stays `waitTime2` whole seconds.
    engine::Ref<PVPPanelItem> addPPI, superwPPI;
    float waitTime = 0, waitTime2 = 0;

    void BattleNotice(std::string itemNo, std::int32_t num, bool IsShowText);
    void TakeBigAttackItemNotice(std::string itemNo, std::int64_t userId, bool IsShowText);
    void InitTriggerDropNotice(std::int32_t time, std::vector<glm::vec3> positions, std::string type);
    void PvpItemFailConsumeNotice(std::string itemNo, std::string msg);
    void GeneralMsgNotice(std::string msg);
    void SWeaponKillNotice(bool isReverge);
    void TenKillNotice(bool isReverge);
    void KillRewardNotice(std::string rewardkey, std::int32_t rewardcount);
    void NewUserNotice(PVPPanelItem* ppi, std::string type);
    // A kill's reward over its tank, under `parent`: "coin", "dd", "score" or "exp" counts; nothing
    // below 1. Shown whether or not the battle notices are open, as is the damage number.
    void ShowKillOtherTopMsg(glm::vec3 position, std::int32_t count, std::string Rewardtype,
                             engine::Transform* parent);
    void ShowDamageTopMsg(glm::vec3 position, std::int32_t damage, bool critical);
    void destroyGo(std::int64_t);

    // The template of the currency notices: the notice layer's `CostNotice`; where no layer stands, an
    // inactive copy of the shipped cell, made once under `parent` and kept in `ownCopy`. Null (logged)
    // when neither exists.
    static engine::GameObject* costNoticeTemplate(engine::Ref<engine::GameObject>& ownCopy,
                                                  engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<MessageNotice>& t);

private:
    // Group 1 shows one notice at a time; group 2 lets several stand.
    void InitObj(engine::GameObject* templateObj, const NoticeCache::NoticeCacheData& data);
    void InitObj2(engine::GameObject* templateObj, const NoticeCache::NoticeCacheData& data);
    NoticeCache* take(engine::GameObject* templateObj);
    engine::Transform* layer();
    void listen(bool on);
    engine::Routine WaitShow();
    engine::Routine DisableShow2();
    void lightSuperWeapon(bool on);

    static inline engine::Ref<MessageNotice> instance_;
    Callback<std::string, std::int32_t, bool> battleNotice_;
    Callback<std::string, std::string> itemFail_;
    Callback<std::string, std::int64_t, bool> bigAttack_;
    Callback<std::int32_t, std::vector<glm::vec3>, std::string> dropNotice_;
    Callback<bool> sweaponKill_, tenKill_;
    Callback<std::string, std::int32_t> killReward_;
    Callback<std::int64_t> over_;
    Callback<PVPPanelItem*, std::string> newUser_;
    Callback<glm::vec3, std::int32_t, std::string, engine::Transform*> killPop_;
    Callback<glm::vec3, std::int32_t, bool> damagePop_;
    bool listening_ = false;
};

}  // namespace game
