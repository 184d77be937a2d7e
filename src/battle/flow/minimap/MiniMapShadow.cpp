/*
 * Collects view circles during a physics step and hands them to the fog material in the next
 * Update. PushEnd only sets a flag, so several steps within one frame cost one upload, with the
 * newest list.
 */
#include "battle/flow/minimap/MiniMapShadow.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

std::shared_ptr<engine::Material> MiniMapShadow::getMaterial() {
    if (!minimapShadowMaterial)
        minimapShadowMaterial =
            std::make_shared<engine::Material>(minimapShadowShader, std::set<std::string>{kPointsProperty});
    return minimapShadowMaterial;
}

void MiniMapShadow::PushBegin() {
    _viewInfos.clear();
}

void MiniMapShadow::PushView(const glm::vec4& view) {
    _viewInfos.push_back(view);
}

void MiniMapShadow::PushEnd() {
    // Three circles are filled up with five zero ones, while ten stay ten.
    if (_viewInfos.size() < kMinPoints) _viewInfos.resize(kMinPoints, glm::vec4(0.0f));
    _isDirty = true;
}

void MiniMapShadow::ViewUpdate() {
    // Nothing is sent until getMaterial has made the material.
    if (minimapShadowMaterial) minimapShadowMaterial->SetVectorArray(kPointsProperty, _viewInfos);
}

void MiniMapShadow::Start() {
    if (shadowImg) shadowImg->setMaterial(getMaterial());
}

void MiniMapShadow::Update() {
    if (_isDirty) {
        _isDirty = false;
        ViewUpdate();
    }
    if (doTest) {
        doTest = false;
        PushEnd();
    }
}

}  // namespace game
