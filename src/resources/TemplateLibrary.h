#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Hands a loaded template object (null on failure) to its requester.
using TemplateCallback = std::function<void(engine::GameObject*)>;
// Loads the template object `asset` of `bundle` (empty bundle: by plain asset name).
using TemplateLoader =
    std::function<void(const std::string& bundle, const std::string& asset, TemplateCallback)>;

// Where the templates of effects and model parts come from. Until the resources subsystem sets `loader`,
// they are prefab files of the asset folder ("<asset>.json", or "<bundle>/<asset>.json" when the two
// differ), made once and kept switched off.
class TemplateLibrary : public engine::Facility {
public:
    explicit TemplateLibrary(engine::Engine&) {}
    static TemplateLibrary& current() { return engine::Engine::current().facility<TemplateLibrary>(); }

    TemplateLoader loader;
    void load(const std::string& bundle, const std::string& asset, TemplateCallback done);

private:
    std::map<std::string, engine::Ref<engine::GameObject>> templates_;
};

}  // namespace game
