#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Prefab;
}

namespace game {

// Built-in templates by path, loaded once: a path asked for with `isHold` (or through `rslLoadRes`) stays
// cached until `rslReleaseRes`. The first instance serves; a second destroys its own object.
class ResourceLoad : public engine::Component {
public:
    using Template = std::shared_ptr<const engine::Prefab>;
    static inline ResourceLoad* instance = nullptr;

    static void describe(engine::TypeBuilder<ResourceLoad>&) {}
    void Awake() override;
    void OnDestroy() override;

    void rslLoadRes(const std::string& url, const std::function<void(const Template&)>& cbFunc);
    Template rslGetRes(const std::string& url, bool isLoad, bool isHold);
    void rslReleaseRes(const std::string& url);
    bool cached(const std::string& url) const { return resourceCache_.count(url) > 0; }

private:
    std::map<std::string, Template> resourceCache_;
};

}  // namespace game
