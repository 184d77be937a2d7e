#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A fixed label of a lobby template: the text of its language key, written into the Text beside it.
class LobbyLabel : public engine::Component {
public:
    std::string key;
    void Awake() override;
    static void describe(engine::TypeBuilder<LobbyLabel>& t) { t.field("key", &LobbyLabel::key); }
};

}  // namespace game
