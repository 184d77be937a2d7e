#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the chat screens, under the names their templates use.
void registerChatTypes(engine::TypeRegistry& types);

}  // namespace game
