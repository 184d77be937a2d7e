/*
 * Enters the windows and rows of the friends screens in the type registry, each under a text name.
 */
#include "screens/friends/FriendTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/friends/AnnouncementWindow.h"
#include "screens/friends/FaceBookFriendRewardItem.h"
#include "screens/friends/FriendAcceptItem.h"
#include "screens/friends/FriendApplyItem.h"
#include "screens/friends/FriendInfoWindow.h"
#include "screens/friends/FriendInviteItem.h"
#include "screens/friends/FriendInviteWindow.h"
#include "screens/friends/FriendItem.h"
#include "screens/friends/FriendMaxWindow.h"
#include "screens/friends/FriendPlayerItem.h"
#include "screens/friends/FriendWindow.h"
#include "screens/friends/InviteFriendWindow.h"
#include "screens/friends/InviteWindow.h"
#include "screens/friends/InvitefriendItem.h"
#include "screens/friends/OtherUserInfoWindow.h"

namespace game {

// The name is a separate string, so renaming a class does not change the name it is registered
// under; the two have to be kept in step by hand. A new window or row needs its own line here and
// its header above.
void registerFriendTypes(engine::TypeRegistry& types) {
    // FriendScreen has no entry because it is abstract; it offers its fields and methods to
    // derived windows through describeScreen.
    types.add<FriendWindow>("FriendWindow");
    types.add<InviteWindow>("InviteWindow");
    types.add<FriendInfoWindow>("FriendInfoWindow");
    types.add<FriendMaxWindow>("FriendMaxWindow");
    types.add<FriendPlayerItem>("FriendPlayerItem");
    types.add<FriendItem>("FriendItem");
    types.add<FriendAcceptItem>("FriendAcceptItem");
    types.add<FriendApplyItem>("FriendApplyItem");
    // This class has no header of its own name above; it comes in through one of the others, as do
    // FightingFriendWindow, InvitefriendItem2 and InviteFriendPart.
    types.add<FriendEcommendItem>("FriendEcommendItem");
    types.add<FaceBookFriendRewardItem>("FaceBookFriendRewardItem");
    // The other player's card and the announcement.
    types.add<OtherUserInfoWindow>("OtherUserInfoWindow");
    types.add<AnnouncementWindow>("AnnouncementWindow");
    // Invites.
    types.add<FriendInviteWindow>("FriendInviteWindow");
    types.add<FriendInviteItem>("FriendInviteItem");
    types.add<FightingFriendWindow>("FightingFriendWindow");
    types.add<InviteFriendWindow>("InviteFriendWindow");
    types.add<InvitefriendItem2>("InvitefriendItem2");
    types.add<InvitefriendItem>("InvitefriendItem");
    types.add<InviteFriendPart>("InviteFriendPart");
}

}  // namespace game
