#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace game {

// The material store of one tank model: takes over the model's renderers with the tank's own material
// copies, sorts them by the shader properties they carry, and tints, paints, stickers, scrolls and hides
// them. Owned by the chassis controller.
class TankRender {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // Material key (the name of a renderer's own material in a slot) -> the tank's copy.
    std::map<std::string, MaterialPtr> materialMap;
    // Renderer instance id -> the material keys of its slots, in slot order.
    std::map<std::int64_t, std::vector<std::string>> renderIdCache;
    std::vector<engine::Ref<engine::Renderer>> modelRenders;
    std::vector<std::string> extMatKeys;         // added while hidden, forgotten when shown again
    std::vector<std::int64_t> extRenderIds;      // likewise
    std::vector<std::string> detailKeys;         // paintable materials: take tint and paint
    std::vector<std::string> stickerRenderKeys;  // may hold a key more than once
    bool isHide = false;

    // Takes over every renderer under `go` and puts its object on `layer`; the tint goes back to white.
    void OnRenderInit(engine::GameObject* go, int layer);
    void setColor(const glm::vec4& color);
    // An empty texture name keeps the current paint.
    void setPaint(const std::string& paintTexture);
    void setSticker(const std::string& stickerTexture);
    // The texture offset of `propertyKey` on every material of one renderer; unknown ids are ignored.
    void setMatOffset(std::int64_t renderId, const std::string& propertyKey, const glm::vec2& offset);
    // The hidden look: enemies see nothing, friends see the hide material. `isEnemy` must match the
    // following OnRenderEnable.
    void OnRenderHide(engine::GameObject* go, const MaterialPtr& hideMat, bool isExtAdd, bool isEnemy);
    void OnRenderEnable(bool isEnemy);
    void OnFini();

    // The material kept under "Detail", or null.
    MaterialPtr paintMaterial() const;

private:
    void forget(std::int64_t renderId);
};

}  // namespace game
