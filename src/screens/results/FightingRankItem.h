#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class RoomUser;
}

namespace game {

// A fixed row of the all-players board: name, kills, deaths, contribution and score.
class FightingRankItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> RankNo, UserNameText, UserKillText, UserBekillText, DpsText, scoreTx,
        UserDPSText;
    engine::Ref<engine::ui::Image> UserLvIcon, City, SelfBg, TeamSign, reveageImg, aceImg, mvpImg;
    engine::Ref<engine::GameObject> SelfBgObj, OtherBgObj;
    std::vector<engine::Ref<engine::ui::Text>> ContentText;
    std::shared_ptr<protocol::RoomUser> rudata;
    std::int64_t Curteamid = 0;
    bool fristRefresh = false;
    std::string lastRankId;

    void refreshRankUI(const std::shared_ptr<protocol::RoomUser>& member);
    // A contribution as shown: truncated toward zero.
    static std::string contributionText(float contribute);

    static void describe(engine::TypeBuilder<FightingRankItem>& t);
};

}  // namespace game
