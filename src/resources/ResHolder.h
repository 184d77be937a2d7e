#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
}

namespace game {

// Copies of materials by key, made once and shared by every user of the key until `cleanAll`.
class ResHolder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ResHolder>&) {}

    // `mat`: null without a source; else the key's copy, made from `matSrc` when there is none.
    static void getMaterial(const std::string& matKey, std::shared_ptr<engine::Material>& mat,
                            const std::shared_ptr<const engine::Material>& matSrc);
    static void cleanAll();
    static std::size_t size() { return matMap.size(); }

private:
    static inline std::map<std::string, std::shared_ptr<engine::Material>> matMap;
};

}  // namespace game
