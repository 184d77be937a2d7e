#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game::PaperdollSpace {

// One part of a paper-doll model: where its model comes from (bundle and asset alike) and its part id.
struct ModelInfo {
    ModelInfo() = default;
    ModelInfo(std::string model, std::string texture, int part)
        : modelPath(std::move(model)), texturePath(std::move(texture)), partId(part) {}

    std::string modelPath;
    std::string texturePath;
    int partId = 0;

    std::shared_ptr<ModelInfo> Clone() const { return std::make_shared<ModelInfo>(*this); }
    // The part id does not take part.
    bool Equals(const ModelInfo* other) const {
        return other && other->modelPath == modelPath && other->texturePath == texturePath;
    }
};

// A loaded part and the path it came from.
struct ModelPartData {
    ModelPartData(std::string path, engine::GameObject* part) : model(part), modelPath(std::move(path)) {}
    engine::Ref<engine::GameObject> model;
    std::string modelPath;
};

}  // namespace game::PaperdollSpace
