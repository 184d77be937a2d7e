/*
 * Makes a texture's pixels on request by rendering the last camera's view at the texture's size; a
 * width or height of zero or less gives a default bitmap, and a missing camera gives opaque black.
 */
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Bitmap.h"

namespace engine {

ui::Bitmap RenderTexture::image() const {
    const Camera* camera = renderedBy.get();
    if (width <= 0 || height <= 0) return ui::Bitmap();
    if (!camera) {
        ui::Bitmap black(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) black.setPixel(x, y, {0, 0, 0, 255});
        return black;
    }
    return TopDownView::of(camera->gameObject()->engine()).renderSeenBy(*camera, width, height);
}

}  // namespace engine
