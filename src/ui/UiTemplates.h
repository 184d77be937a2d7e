#pragma once
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Item and card templates by resource key, read from the asset folder's "<path>.json" once per engine
// and kept inactive under a hidden root across levels, so pools can copy them.
class UiTemplates : public engine::Facility {
public:
    explicit UiTemplates(engine::Engine&) {}
    static UiTemplates& current() { return engine::Engine::current().facility<UiTemplates>(); }

    // The template of a key; null (and an error log) when the key has no readable template.
    engine::GameObject* load(const std::string& key);

private:
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> cache_;
    engine::Ref<engine::GameObject> root_;
};

}  // namespace game
