#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/team_match/FormTeamData.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One place of the team lobby: an empty place, or a member with name, level, flag, rank band, skin,
// the leader or ready mark, the own-row highlight, the leader's kick button and a chat bubble.
class formTeamItem1 : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::GameObject> mainPanelObj, bg2, leaveBtnObj, chatTrans;
    engine::Ref<engine::ui::Text> playerName, playerLv, rankText, readyTx, leaveBtnTx, chatTx;
    engine::Ref<engine::ui::Image> countryImg, militaryImg, hostImg, selfImg, skinImg;

    std::string usType = "User";
    std::shared_ptr<protocol::QueueUser> ubData;
    std::optional<SocialUserData> fbData;
    std::int64_t guid = 0;
    std::string skinId;
    bool isReady = false;

    formTeamItem1();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A FormTeamData.
    void itemRefresh(const std::any& value) override;

    void UpdateState(std::int64_t id, bool ready);
    void skinUpdate();
    void leaveBtn();
    void UpdateChatTeam(std::int64_t senderId);
    void HideChat();

    static void describe(engine::TypeBuilder<formTeamItem1>& t);

private:
    void listen(bool on);

    Callback<std::int64_t, bool> stateUpdate_;
    Callback<std::int64_t> chatUpdate_;
    Callback<> skinChange_;
    bool listening_ = false;
};

}  // namespace game
