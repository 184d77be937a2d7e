#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A result pane: loaded under a transform of another screen and filled on request.
class BaseRankWindow : public engine::Component {
public:
    // Team id -1 lists every member (with `oneToTwo`, the column `secondTeam` of two); 0 the player's
    // team, any other id the opposing team.
    virtual void refreshResult(std::int64_t teamId, bool oneToTwo, std::int64_t secondTeam) = 0;

protected:
    // A copy of the pane template under `parent`, keeping its local placement; null when it is missing.
    static engine::GameObject* loadTemplate(engine::Transform* parent, const std::string& path);
};

}  // namespace game
