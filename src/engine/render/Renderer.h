#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Material;

// Something drawn: its materials and world bounds. Effects' renderers derive from it.
// `sharedMaterials` may be shared with other renderers; `materials()` turns them into this renderer's own
// copies on first use.
class Renderer : public Component {
public:
    std::vector<std::string> materialNames;  // assets loaded on Awake
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // Draw order among renderers: by sorting layer, then by order within it.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();
    // Gives the renderer these materials as its own (no further copies are made of them).
    void setMaterials(std::vector<std::shared_ptr<Material>> own) {
        sharedMaterials = std::move(own);
        ownMaterials_ = true;
    }
    bool isVisible() const { return visible_; }
    // World box around what is drawn; a unit box at the object for renderers without a mesh.
    virtual Bounds bounds() const;

    static void describe(TypeBuilder<Renderer>& t) {
        t.field("materials", &Renderer::materialNames)
            .field("sortingLayerName", &Renderer::sortingLayerName)
            .field("sortingOrder", &Renderer::sortingOrder);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }
    // A local box placed by the object's world matrix.
    Bounds worldBounds(const Bounds& local) const;

private:
    friend class Rendering;
    bool visible_ = false;
    bool ownMaterials_ = false;
};

}  // namespace engine
