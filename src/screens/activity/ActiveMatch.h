#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::protocol {
class RoomType;
}

namespace game {

class AdIconContent;

// The next or current event match on a screen: its advert, a countdown to its start, an in-progress
// look while it runs and a notice icon while it is open; it tells the room service whether a match is
// open and asks for the new room types when a running match ends.
class ActiveMatch : public engine::Component {
public:
    engine::Ref<AdIconContent> adpart;
    engine::Ref<engine::GameObject> activematchnoticeicon, activeMatchisonobj, activeMatchTimeobj;
    engine::Ref<engine::ui::Text> activeMatchTime;
    bool hasMatchOpen = false;
    std::int64_t time_ = 0;
    bool isdoingactive = false;
    bool isruningactivemathchtime = false;
    float waittime = 1;

    ActiveMatch();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void actMatchUpdate();
    // The entry the schedule shows: the earliest event match (a PVE room with a linked advert) that
    // has not ended, else the earliest one that has; none when no entry is one.
    static std::shared_ptr<protocol::RoomType> pickMatch(
        std::vector<std::shared_ptr<protocol::RoomType>> list, std::int64_t now);

    static void describe(engine::TypeBuilder<ActiveMatch>& t);

private:
    engine::Routine actMatchTimeUpdate();
    void setOpen(bool open);
    engine::RoutineHandle routine_;
    Callback<> listUpdate_;
    bool started_ = false;
};

}  // namespace game
