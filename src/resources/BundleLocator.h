#pragma once
#include <string>

namespace game {

// Where a bundle's file is: the registered loader answers for the bundle manager, which never decides
// file locations itself.
class BundleLocator {
public:
    virtual ~BundleLocator() = default;
    // The file path of the bundle `name`; empty when there is none.
    virtual std::string loaderGetBundleURL(const std::string& name) = 0;
};

}  // namespace game
