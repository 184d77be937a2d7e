#pragma once
#include "core/Callback.h"
#include "screens/friends/FriendRowBase.h"
#include "services/social/SocialManager.h"

namespace game {

// A friend or linked-friend row: the friend's look, whether he was gifted today, and the gift button.
class FriendItem : public FriendRowBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendNewItem";

    engine::Ref<engine::ui::Image> city;
    engine::Ref<engine::GameObject> SendRewardPart, SendReward, HasSendReward;
    SocialPlayerType friendtype = SocialPlayerType::Friend;
    std::int32_t maxfriendsendrewardcount = 0;

    FriendItem();
    // A FriendDataInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void SendRewardUpdate();
    void SendRewardMethod();
    void removebtn();

    static void describe(engine::TypeBuilder<FriendItem>& t);

protected:
    std::vector<BubbleEntry> bubbleEntries() const override;

private:
    Callback<> sendRewardChanged_;
};

}  // namespace game
