#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A respawn position of a battle level; it marks its place and does nothing at run time.
class RebornPoint : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RebornPoint>&) {}

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
