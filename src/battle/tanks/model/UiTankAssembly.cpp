/*
 * Forwards to TankModelAssembly: assemble mounts the two models and then displays them on the
 * layer, and paint hands over its arguments unchanged.
 */
#include "battle/tanks/model/UiTankAssembly.h"

#include "battle/tanks/model/TankModelAssembly.h"

namespace game {

bool UiTankAssembly::assemble(engine::GameObject* chassis, engine::GameObject* turret,
                              engine::Transform* parent, int layer) {
    const auto parts = TankModelAssembly::mount(chassis, turret, parent);
    // A failed mount has changed nothing, so there is nothing to undo.
    if (!parts) return false;
    parts->display(layer);
    return true;
}

void UiTankAssembly::paint(engine::GameObject* chassis, const std::string& asset,
                           std::function<void()> done) {
    TankModelAssembly::paint(chassis, asset, std::move(done));
}

}  // namespace game
