#pragma once
#include <cstdint>
#include <string>

namespace game {

// The requests the scripts build through the core directly. Each answers whether GameNet took it.
class GameLogicProtocolRequest {
public:
    static bool logicUserReportRequest(std::int64_t userId, std::int64_t targetId, std::int32_t reportType,
                                       const std::string& reportContent, const std::string& reportExt);
    static bool sevOpenChestRequest(const std::string& chestId, std::int32_t openType);
    static bool sevItemLvupRequest(const std::string& item_guid);
    static bool sevLogicUseItemRequest(const std::string& itemid);
};

}  // namespace game
