#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The fog over the minimap: an image whose material receives, as "_Points", one view circle
// (x, y, r, 0) per friendly tank in units of the minimap's side, so that those circles stay clear.
class MiniMapShadow : public engine::Component {
public:
    static constexpr std::size_t kMinPoints = 8;  // the list is padded with empty circles to this many
    static constexpr const char* kPointsProperty = "_Points";

    std::string minimapShadowShader;
    engine::Ref<engine::ui::Image> shadowImg;
    std::shared_ptr<engine::Material> minimapShadowMaterial;
    bool doTest = false;  // closes the current list on the next frame
    bool _isDirty = false;
    std::vector<glm::vec4> _viewInfos;

    // The fog material, made from the shader on first use.
    std::shared_ptr<engine::Material> getMaterial();
    void PushBegin();
    void PushView(const glm::vec4& view);
    // Pads the list to `kMinPoints` and marks it for the material.
    void PushEnd();
    void ViewUpdate();

    void Start() override;
    void Update() override;

    static void describe(engine::TypeBuilder<MiniMapShadow>& t) {
        t.field("minimapShadowShader", &MiniMapShadow::minimapShadowShader)
            .field("shadowImg", &MiniMapShadow::shadowImg)
            .field("doTest", &MiniMapShadow::doTest);
    }
};

}  // namespace game
