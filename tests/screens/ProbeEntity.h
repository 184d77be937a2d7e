#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "battle/tanks/entity/Avatar.h"

namespace game {

// An entity of the battle of a given kind ("tank", "aitank", "npc") under a room id, for the screens
// that look a room record up by its entity.
class ProbeEntity : public Avatar {
public:
    void take(std::int64_t id, std::string kind = "tank") {
        entityId_ = id;
        kind_ = std::move(kind);
    }
    std::string chrGetType() const override { return kind_; }

private:
    std::string kind_ = "tank";
};

}  // namespace game
