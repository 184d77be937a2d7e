#pragma once
#include "core/Callback.h"
#include "screens/friends/FriendRowBase.h"

namespace game {

// A player who applied to be the player's friend: accept or refuse him.
class FriendAcceptItem : public FriendRowBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendAcceptItem";

    // A FriendDataInfo.
    void itemRefresh(const std::any& value) override;
    void AcceptMethod(bool isaccept);

    static void describe(engine::TypeBuilder<FriendAcceptItem>& t);
};

}  // namespace game
