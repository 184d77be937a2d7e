#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A marker component that garage scenes carry for the activity handlers; it has no state and does
// nothing by itself.
class DoGargeActiveMethod : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DoGargeActiveMethod>&) {}
};

}  // namespace game
