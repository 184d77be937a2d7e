/*
 * Shows one social-network friend and sends him an invitation. A press locks the button, asks the
 * active connector and waits for its callback; success marks the row as invited and tells the
 * server, failure unlocks it. The row may show another friend by the time the answer comes, so the
 * callback compares ids before it touches the row.
 */
#include "screens/friends/FriendInviteItem.h"

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "platform/BaseSocialFriend.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"

namespace game {

using namespace team_match;

bool inviteOnNetwork(const std::string& networkId, std::function<void(bool)> done) {
    SocialManager* manager = SocialManager::instance();
    auto* connector = manager ? manager->curActive() : nullptr;
    // An empty id is refused like a missing connector: the caller gets false and must undo its own
    // waiting state.
    if (!connector || networkId.empty()) return false;
    const std::string title = text("ui_share_title");
    connector->sfInviteFriendRequest(networkId, title, title, title,
                                     Callback<bool>([done = std::move(done)](bool ok) { done(ok); }));
    return true;
}

void FriendInviteItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendInviteItem::showInvite(bool sent) {
    setText(BtnText, text(sent ? "ui_friendinvite_button_hasinvite" : "ui_friendinvite_button_invite"));
    if (auto* button = InviteBtn.get()) button->setInteractable(!sent);
}

void FriendInviteItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<QVSocialFriend::SocialFriendUserData>(&value);
    if (!data) return;
    acountid = data->guid;
    facebookname = data->name;
    // A reused row may still show its last friend as invited, so a refresh starts from the
    // not-sent state.
    showInvite(false);
    if (auto* photo = Photo.get(); photo && !acountid.empty()) photo->setIcon(data->pictureUrl, acountid);
    setText(FacebookName, facebookname);
}

void FriendInviteItem::InviteBtnMethod() {
    HelperGeneral::hlpPlyButtonSound();
    if (acountid.empty() || (InviteBtn && !InviteBtn->interactable())) return;
    // No second press while the network answers.
    if (auto* button = InviteBtn.get()) button->setInteractable(false);
    const engine::Ref<FriendInviteItem> self(this);
    const std::string invited = acountid;
    const bool asked = inviteOnNetwork(invited, [self, invited](bool ok) {
        FriendInviteItem* row = self.get();
        // If the row went from friend A to friend B meanwhile, A's answer leaves B's button alone.
        // The notice and the server request still follow a success, as they concern the invitation
        // and not the row.
        const bool same = row && row->acountid == invited;
        if (!ok) {
            // Not sent: the friend can be invited again.
            if (same) row->showInvite(false);
            return;
        }
        if (same) row->showInvite(true);
        notice(text("ui_msg_sendsuccess"));
        if (auto* services = ModuleServices::current()) services->socHandle.sevPlatFormInviteRequest();
    });
    // No callback will come in this case, so the lock set above is taken off here.
    if (!asked) showInvite(false);
}

void FriendInviteItem::describe(engine::TypeBuilder<FriendInviteItem>& t) {
    t.field("Photo", &FriendInviteItem::Photo)
        .field("FacebookName", &FriendInviteItem::FacebookName)
        .field("BtnText", &FriendInviteItem::BtnText)
        .field("InviteBtn", &FriendInviteItem::InviteBtn)
        .field("acountid", &FriendInviteItem::acountid)
        .field("facebookname", &FriendInviteItem::facebookname)
        .method("InviteBtnMethod", &FriendInviteItem::InviteBtnMethod);
}

}  // namespace game
