#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::protocol {
class Active;
class ClientActive;
}  // namespace game::protocol

namespace game {

struct ActiveInfo;

// A client-side handler of one activity kind (its row's "type_targettype"), fed by the activity service.
class GameActiveBase {
public:
    virtual ~GameActiveBase() = default;
    virtual void onInit() = 0;
    virtual void onFini() = 0;
    // An activity of the handler's kind is configured now.
    virtual void actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                               const std::shared_ptr<protocol::ClientActive>& clientActive) = 0;
    // A progress record of an activity of the handler's kind arrived.
    virtual void actUpdateActive(const std::shared_ptr<protocol::Active>& active) = 0;

    // Running from start x 1000 to end x 1000 of the server clock in milliseconds, both inclusive; an
    // end of 0 is no end.
    static bool isActivePlaying(std::int64_t start, std::int64_t end);
};

// Festival offers: the shop entries a running festival activity makes buyable.
class ActiveFestivalbuyTime final : public GameActiveBase {
public:
    struct ACTFestivalbuyTimeData {
        std::optional<std::vector<std::string>> shopsno;
        std::shared_ptr<protocol::ClientActive> clientActive;
    };
    void onInit() override { _actFestivalbuyTimeMap.clear(); }
    void onFini() override {}
    void actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                       const std::shared_ptr<protocol::ClientActive>& clientActive) override;
    void actUpdateActive(const std::shared_ptr<protocol::Active>&) override {}
    bool actCanBuyFestivalbuyTime(const std::string& shopno) const;

    std::map<std::string, ACTFestivalbuyTimeData> _actFestivalbuyTimeMap;
};

// Spend-to-earn activities: the amounts spent per cost key and the taken flags of the reward steps.
class ActiveCostGetReward final : public GameActiveBase {
public:
    struct ACTCostGetRewardData {
        std::map<std::string, std::int32_t> HasCostMap;
        std::vector<std::int32_t> hasrewardsign;
    };
    void onInit() override {}
    void onFini() override {}
    void actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                       const std::shared_ptr<protocol::ClientActive>& clientActive) override;
    void actUpdateActive(const std::shared_ptr<protocol::Active>& active) override;
    std::map<std::string, std::int32_t> actCostRewardGetHasCostMap(const std::string& activeno) const;
    std::vector<std::int32_t> actCostRewardGetHasDone(const std::string& activeno) const;

    std::map<std::string, ACTCostGetRewardData> _actCostGetRewardMap;
};

// Level-up and speed-up discounts, in percent of the full cost (100: none), by equipment, part or
// driver number or "all". An entry counts only while the activity that set it runs.
class ActiveLvUpDisCount final : public GameActiveBase {
public:
    struct Percent {
        std::int32_t value = 100;
        std::shared_ptr<protocol::ClientActive> source;  // the activity's running window
    };
    using Percents = std::map<std::string, Percent>;
    void onInit() override;
    void onFini() override {}
    void actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                       const std::shared_ptr<protocol::ClientActive>& clientActive) override;
    void actUpdateActive(const std::shared_ptr<protocol::Active>&) override {}
    std::int32_t actGetEquipLvUpDisCount(const std::string& discountkey) const;
    std::int32_t actGetEquipSpeedDisCount(const std::string& discountkey) const;
    std::int32_t actGetDriverLvUpDisCount(const std::string& discountkey) const;
    std::int32_t actGetDriverSpeedDisCount(const std::string& discountkey) const;

    Percents driverupdiscount, equipupdiscount, equippartupdiscount, driverspeeddiscount, equipspeeddiscount,
        equippartspeeddiscount;
};

}  // namespace game
