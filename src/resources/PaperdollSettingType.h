#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/ModelInfo.h"
#include "resources/PaperdollModelType.h"

namespace engine {
class GameObject;
}

namespace game::PaperdollSpace {

// The parts to build under a master in one go; none rather than an empty list.
class PaperdollSettingType {
public:
    PaperdollSettingType() = default;
    PaperdollSettingType(const std::string& modelPath, const std::string& texturePath);
    explicit PaperdollSettingType(const std::vector<ModelInfo>& infos);

    std::optional<std::vector<ModelInfo>> modelInfos_;
    const std::optional<std::vector<ModelInfo>>& getSerialize() const { return modelInfos_; }

    // Loads every part in one batch and builds it at the master's origin; calls back once when at
    // least one part was made. Nothing happens without a master or parts.
    void pstCreateCommonModel(engine::GameObject* master,
                              std::function<void(PaperdollModelType)> callback) const;
    // The skinned form: each part's skinned meshes are moved onto the master's skeleton (bones found by
    // name under the master), with the entry's texture as their main texture; the new objects are the
    // parts (the first under the model path, further ones under "<path>#<n>"). Calls back once when at
    // least one was made.
    void pstCreateHumanModel(engine::GameObject* master,
                             std::function<void(PaperdollModelType)> callback) const;
};

}  // namespace game::PaperdollSpace
