#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps the objects a scene assigns to it referenced for as long as it lives.
class ObjectHolder : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> resMaps;

    static void describe(engine::TypeBuilder<ObjectHolder>& t) { t.field("resMaps", &ObjectHolder::resMaps); }
};

}  // namespace game
