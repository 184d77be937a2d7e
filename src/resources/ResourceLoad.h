#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class AssetBundle;
class Prefab;
}  // namespace engine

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
    // Fetches a bundle whose main asset packs another bundle and hands that one on; a failed fetch
    // ends without calling back.
    using BundleCallback = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;
    engine::Routine _rslLoadFile(std::string url, BundleCallback cbFunc);
    bool cached(const std::string& url) const { return resourceCache_.count(url) > 0; }

private:
    std::map<std::string, Template> resourceCache_;
};

}  // namespace game
