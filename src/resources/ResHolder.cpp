#include "resources/ResHolder.h"

#include "engine/render/Material.h"

namespace game {

void ResHolder::getMaterial(const std::string& matKey, std::shared_ptr<engine::Material>& mat,
                            const std::shared_ptr<const engine::Material>& matSrc) {
    mat = nullptr;
    if (!matSrc) return;
    // Earlier copies under the key stay recorded: replacing them would leave them out of `cleanAll`.
    mat = std::make_shared<engine::Material>(*matSrc);
    matMap[matKey].push_back(mat);
}

void ResHolder::cleanAll() {
    matMap.clear();
}

}  // namespace game
