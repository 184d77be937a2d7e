#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
}

namespace game {

// The material copies handed out by key. Every call makes a fresh copy, so two owners of one key never
// share a material; the table keeps each copy it made until `cleanAll` frees them all together.
class ResHolder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ResHolder>&) {}

    // `mat`: null without a source; else a new copy of `matSrc`, recorded under `matKey`.
    static void getMaterial(const std::string& matKey, std::shared_ptr<engine::Material>& mat,
                            const std::shared_ptr<const engine::Material>& matSrc);
    static void cleanAll();

private:
    static inline std::map<std::string, std::vector<std::shared_ptr<engine::Material>>> matMap;
};

}  // namespace game
