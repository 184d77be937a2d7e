#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the team and match screens, for their templates.
void registerTeamMatchTypes(engine::TypeRegistry& types);

}  // namespace game
