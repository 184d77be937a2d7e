#pragma once
#include <optional>

#include "net/GameMessage.h"

namespace game {

// Replies whose results go to the scripts or to the change-set step. None records the server time.
class GameLogicProtocolResponse {
public:
    static void logicUserReportNotice(const std::optional<Bytes>& data);
    static void sevChestNotice(const std::optional<Bytes>& data);
    static void sevOpenChestResponse(const std::optional<Bytes>& data);
    static void sevLogicUseItemResponse(const std::optional<Bytes>& data);
    static void sevItemLvupResponse(const std::optional<Bytes>& data);
};

}  // namespace game
