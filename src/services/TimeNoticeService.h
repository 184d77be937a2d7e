#pragma once
#include "ui/TimeNoticeSource.h"

namespace game {

// What the timed notices watch of the current player: the equipment, driver, skin, power and activity
// services, the room service's match types and the tutorial's state. Nothing is watched while no player holds
// module services.
class TimeNoticeService final : public TimeNoticeSource {
public:
    Records<protocol::Equip> equips() override;
    Records<protocol::Driver> drivers() override;
    Records<protocol::Skin> skins() override;
    // The playing activities of the activity service.
    std::vector<Activity> activities() override;
    // The room types whose room is a PvE room and whose activity ("pkmatchbattle" for "pk1" to "pk3")
    // is in the activity table.
    std::vector<MatchActivity> matchActivities() override;
    std::optional<Power> power() override;
    bool tutorialRunning() override;

    // The activity service's start and end passes and its configuration list request.
    void activeStart(const std::string&) override;
    void activeOver(const std::string&) override;
    void requestActiveConfigList() override;
    void requestAutoPower() override;
};

}  // namespace game
