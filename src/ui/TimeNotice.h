#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace game {

class TimeNoticeSource;

// Watches every server time at which something of the player's state ends or begins: per notice key
// a map of item id to a time point in server milliseconds. Once a second it consumes the earliest
// point; when one is reached it broadcasts the key with the item id and runs the key's follow-up.
class TimeNotice : public engine::Component {
public:
    static constexpr const char* PowerTime = "PowerTime";
    // Power requests sent per power expiry while no power update arrives.
    static constexpr int kPowerRequestTries = 5;

    static TimeNotice* instance() { return instance_.get(); }

    std::map<std::string, std::map<std::string, std::int64_t>> DataMaps;  // 0 = announced
    std::vector<std::int64_t> TimenoticeMap;
    std::set<std::string> luaForwarded;
    float ReduceTime = 1.0f;
    bool ispowerresponse = false;
    bool isstarrun = false;
    bool issendSever = false;

    void InitData();
    void SetTimeNotice(const std::string& SendMsgKey, const std::string& itemno, std::int64_t newtimepoint);
    // Announces again every passed notice of the key (every key when none), announced ones included.
    void IsHasOverTimeObj(const std::optional<std::string>& resendmsgkey);

    void updateEquips();
    void updateActivities();
    void updatePower();
    void updateMatchActivities();
    void updateDrivers();
    void updateSystemTime();
    void updateGoldCup();
    void updateLegionGoldCup();
    void updateSkins();
    void updateSvip();

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<TimeNotice>& t) {}

private:
    engine::Routine RunTime();
    engine::Routine powerrequest();
    void expiryPass();
    void followUp(const std::string& key, const std::string& item);
    void rebuildPoints();
    void restartCheck();
    void requestPower();
    void dayRollOver();
    void setUserTime(const std::string& key, const char* item, std::int64_t seconds);
    static std::int64_t nowMs();
    static TimeNoticeSource& source();

    engine::RoutineHandle check_;
    bool checkRunning_ = false;
    static inline engine::Ref<TimeNotice> instance_;
};

}  // namespace game
