#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct DPSbeKilled;
namespace protocol {
class RoomUser;
}

// One of the face-down reward cards at the end of a battle: choosing it asks the room server to turn it;
// the room's broadcast turns it for everyone, showing who turned it and what it held.
class RewardCardItem : public engine::Component {
public:
    static constexpr int kFirstCard = 1, kLastCard = 8;

    int RewardCardId = 0;
    int myId = 0;
    engine::Ref<engine::ui::Text> CardCostText, UserNameText, RewardDes;
    engine::Ref<engine::GameObject> CardCostObj;
    engine::Ref<engine::ui::Image> RewardIcon, bg2Icon;

    RewardCardItem();
    void Awake() override;
    void OnDestroy() override;

    void ChooseCard();
    void selectBg();
    void RewardCardResponse(std::int32_t count, std::int64_t userid, std::int32_t rewardcardid,
                            std::string itemno, std::string star);

    static void describe(engine::TypeBuilder<RewardCardItem>& t);

private:
    void showReward(const std::string& itemno, std::int32_t count);
    Callback<std::int32_t, std::int64_t, std::int32_t, std::string, std::string> turned_;
    bool listening_ = false;
};

// One row of the boss-damage ranking.
class DpsItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> RankID, UserNameText, UserDPSText;
    engine::Ref<engine::ui::Image> SelfBg;
    std::shared_ptr<protocol::RoomUser> rudata;

    void refreshBossRank(const DPSbeKilled& entry);

    static void describe(engine::TypeBuilder<DpsItem>& t);
};

}  // namespace game
