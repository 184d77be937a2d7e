#include "resources/ResHolder.h"

#include "engine/render/Material.h"

namespace game {

void ResHolder::getMaterial(const std::string& matKey, std::shared_ptr<engine::Material>& mat,
                            const std::shared_ptr<const engine::Material>& matSrc) {
    mat = nullptr;
    if (!matSrc) return;
    auto& copy = matMap[matKey];
    if (!copy) copy = std::make_shared<engine::Material>(*matSrc);
    mat = copy;
}

void ResHolder::cleanAll() {
    matMap.clear();
}

}  // namespace game
