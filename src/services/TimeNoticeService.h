#pragma once
#include "ui/TimeNoticeSource.h"

namespace game {

// What the timed notices watch of the current player: the equipment, driver, skin and power services,
// the room service's match types and the tutorial's state. Nothing is watched while no player holds
// module services.
class TimeNoticeService final : public TimeNoticeSource {
public:
    Records<protocol::Equip> equips() override;
    Records<protocol::Driver> drivers() override;
    Records<protocol::Skin> skins() override;
    // The activity service is not part of the client yet: it has no current activities to watch.
    std::vector<Activity> activities() override { return {}; }
    // The room types whose room is a PvE room and whose activity ("pkmatchbattle" for "pk1" to "pk3")
    // is in the activity table.
    std::vector<MatchActivity> matchActivities() override;
    std::optional<Power> power() override;
    bool tutorialRunning() override;

    // The activity service is not part of the client yet: its start, end and schedule requests have
    // nobody to go to.
    void activeStart(const std::string&) override {}
    void activeOver(const std::string&) override {}
    void requestActiveConfigList() override {}
    void requestAutoPower() override;
};

}  // namespace game
