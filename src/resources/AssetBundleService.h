#pragma once
#include "core/BundleService.h"

namespace game {

// The bundle manager of the running engine behind the bundle service.
class AssetBundleService final : public BundleService {
public:
    void unloadAllBundles() override;
};

}  // namespace game
