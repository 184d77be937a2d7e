#pragma once

namespace game {

// What the bundle manager does for the layers below it.
class BundleService {
public:
    static constexpr const char* kServiceName = "bundles";
    virtual ~BundleService() = default;

    // The release of every asset bundle no longer referenced.
    virtual void unloadAllBundles() = 0;
};

}  // namespace game
