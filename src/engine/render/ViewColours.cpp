/*
 * Picks colours for the top-down view, either from a marker found by walking up the parents or
 * from a material's tint and averaged texture.
 */
#include "engine/render/ViewColours.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewMarker.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Transparent pixels weigh as much as opaque ones. An image without pixels gives white, which
// leaves a tint unchanged.
glm::vec4 meanColour(const ui::Bitmap& pixels) {
    glm::vec4 sum{0.0f};
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) sum += glm::vec4(pixels.pixel(x, y)) / 255.0f;
    const int count = pixels.width * pixels.height;
    return count > 0 ? sum / static_cast<float>(count) : glm::vec4(1.0f);
}

}  // namespace

const ViewMarker* markerOf(const Transform* from) {
    // A disabled marker does not end the walk; the search goes on to the parent.
    for (const Transform* t = from; t; t = t->parent())
        if (const auto* marker = t->gameObject()->GetComponent<ViewMarker>(); marker && marker->enabled())
            return marker;
    return nullptr;
}

glm::vec4 modelColour(Renderer& renderer, ui::SpriteLibrary& sprites, const glm::vec4& fill) {
    const auto& material = renderer.sharedMaterial();
    if (!material) return fill;
    glm::vec4 base = fill;
    // The first property whose texture the library finds wins; an absent, empty or unknown one
    // passes on to the next.
    for (const char* property : {"_Detail", "_MainTex"}) {
        if (!material->HasProperty(property)) continue;
        const std::string name = material->GetTexture(property);
        const auto texture = name.empty() ? nullptr : sprites.texture(name);
        if (!texture) continue;
        base = meanColour(texture->pixels);
        break;
    }
    // Alpha is multiplied too: 0.8 under a tint of 0.5 gives 0.4.
    return material->HasProperty("_Color") ? base * material->GetColor("_Color") : base;
}

}  // namespace engine
