/*
 * Grabs pixels into a Picture, either from the finished frame or from one camera rendered into a
 * temporary texture, and passes the Picture to a callback. The camera path adds a white border and
 * blends in a logo when the sprite library has one. Both pictures are locals, so a callback must
 * copy what it wants to keep after it returns.
 */
#include "battle/flow/cameras/CaptureCamera.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperGeneral.h"

namespace game {

engine::Routine CaptureCamera::CaptureFullScreen(Callback<const engine::Picture&> cb) {
    co_await engine::WaitForEndOfFrame{};
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::Picture picture(w, h);
    picture.ReadPixels(engine::ui::renderScreen(), {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)},
                       0, 0);
    if (cb) cb(picture);
}

void CaptureCamera::CaptureScreen(engine::Camera& ca, const engine::ui::Rect& rect,
                                  Callback<const engine::Picture&> cb) {
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
    ca.targetTexture = target;
    ca.Render();
    // ReadPixels below takes its pixels from the active render texture, so the target has to be
    // active first.
    engine::RenderTexture::active() = target;
    // A 200 by 100 rect gives a 230 by 130 picture, with the capture starting at pixel (15, 15).
    engine::Picture picture(w + 2 * kFrame, h + 2 * kFrame);
    picture.Fill(glm::vec4(1.0f));
    picture.ReadPixels(rect, kFrame, kFrame);

    // The logo is a texture of the engine's library; anything else under the key leaves it out.
    auto& sprites = engine::ui::SpriteLibrary::of(ca.gameObject()->engine());
    if (const auto logo = sprites.texture(HelperGeneral::hlpGetResourcesPath(kLogoKey)))
        CombineTextures(glm::vec2(kFrame, kFrame), picture, logo->pixels);
    ca.targetTexture = nullptr;
    ca.Render();
    engine::RenderTexture::active() = nullptr;
    if (cb) cb(picture);
}

engine::Picture& CaptureCamera::CombineTextures(glm::vec2 start, engine::Picture& texture,
                                                const engine::ui::Bitmap& watermask) {
    const int sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
    for (int y = 0; y < watermask.height; ++y) {
        for (int x = 0; x < watermask.width; ++x) {
            const int px = x + sx, py = y + sy;
            if (px < 0 || py < 0 || px >= texture.width() || py >= texture.height()) continue;
            // Picture row y takes watermark row height - 1 - y, a vertical flip: with 10 rows, row
            // 0 takes row 9. The division brings byte channels into the 0 to 1 range used as the
            // blend weight.
            const glm::vec4 mark = glm::vec4(watermask.pixel(x, watermask.height - 1 - y)) / 255.0f;
            texture.SetPixel(px, py, glm::mix(texture.GetPixel(px, py), mark, mark.a));
        }
    }
    return texture;
}

}  // namespace game
