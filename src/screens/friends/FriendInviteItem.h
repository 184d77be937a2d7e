#pragma once
#include <any>
#include <functional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class PortraitIcon;

// Sends the social network's invitation to one network friend through the active connector; `done`
// hears whether it went out. False (and `done` is never called) when there is no connector.
bool inviteOnNetwork(const std::string& networkId, std::function<void(bool)> done);

// One network friend who does not play yet, with an invite button. The row shows the invitation as
// sent only once the network confirmed it; then the server records it. While the network answers,
// the button takes no second press.
class FriendInviteItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendInviteItem";

    engine::Ref<PortraitIcon> Photo;
    engine::Ref<engine::ui::Text> FacebookName, BtnText;
    engine::Ref<engine::ui::Button> InviteBtn;
    std::string acountid, facebookname;

    void objEnable() override;
    // A QVSocialFriend::SocialFriendUserData.
    void itemRefresh(const std::any& value) override;
    void InviteBtnMethod();

    static void describe(engine::TypeBuilder<FriendInviteItem>& t);

private:
    void showInvite(bool sent);
};

}  // namespace game
