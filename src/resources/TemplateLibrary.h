#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

// Hands a loaded template object (null on failure) to its requester.
using TemplateCallback = std::function<void(engine::GameObject*)>;
// Loads the template object `asset` of `bundle` (empty bundle: by plain asset name).
using TemplateLoader =
    std::function<void(const std::string& bundle, const std::string& asset, TemplateCallback)>;

// Where the templates of effects and model parts come from: the asset of a bundle that the bundle layout
// lists, through the bundle manager; otherwise the built-in template of `ResourceManager` ("<asset>", or
// "<bundle>/<asset>" when the two differ). Each is made once and kept switched off; one from a bundle
// counts one reference on it, and so does each live object made from it. A test may set
// `loader` to answer in their place.
class TemplateLibrary : public engine::Facility {
public:
    explicit TemplateLibrary(engine::Engine&) {}
    static TemplateLibrary& current() { return engine::Engine::current().facility<TemplateLibrary>(); }

    TemplateLoader loader;
    void load(const std::string& bundle, const std::string& asset, TemplateCallback done);

private:
    // A template from a bundle carries that bundle's holder, which every object made from it copies.
    engine::GameObject* keep(const std::string& name, const engine::Prefab& prefab,
                             const std::string& bundle = {}, const std::string& asset = {});

    std::map<std::string, engine::Ref<engine::GameObject>> templates_;
};

}  // namespace game
