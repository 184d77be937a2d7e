#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps the bundle an object was made from loaded while the object lives. A template taken from a
// bundle gets one by `onInit`; every object instantiated from it (or from one of its copies) carries the
// names along and holds its own reference from its first activation, so a bundle released by its taker
// stays loaded until the last such object goes. A reference is dropped once, by `onReleaseRef` or when
// the object is destroyed.
class AssetBundleImp : public engine::Component {
public:
    std::string bundleName;
    std::string resName;

    // The template `asset` of the loaded bundle `bundle` is taken: it carries the holder, which adds 1.
    static AssetBundleImp& take(engine::GameObject& templ, const std::string& bundle,
                                const std::string& asset);

    void onInit(const std::string& abName, const std::string& rName);
    void onReleaseRef();

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<AssetBundleImp>& t) {
        t.field("bundleName", &AssetBundleImp::bundleName).field("resName", &AssetBundleImp::resName);
    }

private:
    // Changes the count of the bundle while it is loaded; false when it is not.
    bool changeRef(int delta);

    bool holds_ = false;
};

}  // namespace game
