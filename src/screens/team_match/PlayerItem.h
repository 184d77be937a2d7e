#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/social/PlayerItemData.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class Image;
class Shadow;
class Text;
}  // namespace engine::ui

namespace game {

// A row of the lobby's invitation lists: one player with position, name, level, flag, rank and online
// state, and an invite button locked for a minute after each invitation (the lock survives a refill:
// the lobby keeps when each player was invited).
class PlayerItem : public ObjectCache, public IPanelItem {
public:
    static constexpr std::int32_t kReduceTime = 60;

    engine::Ref<engine::ui::Text> playerName, playerLv, rankText, rankIdTx, OnlineTx, ButtonText,
        reduceTimeTx;
    engine::Ref<engine::ui::Image> countryImg, militaryImg;
    engine::Ref<engine::ui::Button> inviteBtnObj;
    engine::Ref<engine::ui::Shadow> ButtonShadow;
    std::string EnableSprite, UnableSprite;

    std::int64_t guid = 0;
    PlayerItemData itemdata0;
    std::string itemType;
    SocialManager::SocialOnlineState onLineState = SocialManager::SOS_OFFLINE;
    std::int32_t reduceTime = kReduceTime;
    bool isBegan = false;
    bool invited = false;

    PlayerItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A PlayerItemData.
    void itemRefresh(const std::any& value) override;

    void inviteBtn();
    void SuccessInvite(std::int64_t id);
    void SendInviteRes(std::int64_t) {}
    void MemberLeave(std::int64_t id);
    // Whole seconds of the game clock, as the invitation times are kept.
    static std::int32_t engineSeconds();

    static void describe(engine::TypeBuilder<PlayerItem>& t);

private:
    void listen(bool on);
    void chkInviteTime(std::int32_t t);
    void UnInvitedSuccessBtnState();
    void UnInvitingSuccessBtnState(bool isInvited);
    void fill(const std::string& name, std::int32_t level, const std::string& country,
              const std::string& rankId, std::int32_t calllv);
    bool inSuccessList() const;
    engine::Routine ReduceTime(std::int32_t n);

    Callback<std::int64_t> joined_, sent_, left_;
    engine::RoutineHandle countdown_;
    bool listening_ = false;
};

}  // namespace game
