#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The turntable, the letters and spend panes, the gift code window and chest, the activity adverts and
// the event-match schedule.
void registerEventScreenTypes(engine::TypeRegistry& types);

}  // namespace game
