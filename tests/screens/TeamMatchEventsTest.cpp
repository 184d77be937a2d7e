#include <gtest/gtest.h>

#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "screens/team_match/PlayerWindow.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

class TeamMatchEvents : public EngineWorld {};

// The friend list is announced with its kind: the list component subscribes with that type, so neither
// its subscription nor the social services' broadcast is refused by the event bus.
TEST_F(TeamMatchEvents, ThePlayerListTakesTheFriendListEventAsTheSocialServicesSendIt) {
    auto* list = world->createObject("Friends")->AddComponent<PlayerWindow>();
    ASSERT_NE(list, nullptr);
    EXPECT_NO_THROW(Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                                         static_cast<int>(SocialPlayerType::Friend), true));
    EXPECT_NO_THROW(Messenger::Broadcast(gameEventKey(GameEvents::EVT_FRIEND_LIST),
                                         static_cast<int>(SocialPlayerType::Legion), true));
    list->Destroy();
}

}  // namespace
}  // namespace game
