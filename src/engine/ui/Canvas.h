#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a drawn UI tree, or (with override sorting) a nested tree drawn in its own place in
// the order: canvases draw by sorting layer, then by sorting order; later ones cover earlier ones.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return static_cast<RenderMode>(renderMode_); }
    void setRenderMode(RenderMode mode);
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name);

    // A canvas with no enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Canvas units to screen pixels, as the scaler set it in the last layout pass.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f) { scaleFactor_ = f; }
    RectTransform* rectTransform() const;

    static void describe(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int renderMode_ = 0;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
};

// Makes the graphics of its canvas reachable by the pointer.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
    static void describe(TypeBuilder<GraphicRaycaster>& t) {
        t.field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine::ui
