#pragma once
#include <cstdint>
#include <memory>

namespace game::protocol {
class RoomUser;
}

namespace game {

// One row of the result and score-board lists: a member, or an empty place of a team.
struct FightingResultItemData {
    FightingResultItemData(int index, std::shared_ptr<protocol::RoomUser> member, bool empty, bool ace,
                           bool mvp, bool victory)
        : isNull(empty),
          userInfo(std::move(member)),
          rankVal(index + 1),
          isACE(ace),
          isMVP(mvp),
          isVictory(victory) {}

    bool isNull = false;
    std::shared_ptr<protocol::RoomUser> userInfo;
    std::int32_t rankVal = 0;
    bool isACE = false;
    bool isMVP = false;
    bool isVictory = false;
};

}  // namespace game
