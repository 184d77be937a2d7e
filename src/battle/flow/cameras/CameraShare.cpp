/*
 * Captures one camera into an offscreen texture and turns the result into a UI sprite and a JPEG
 * file. Awake finds the camera and the save path, so it must run before TakePic. TakePic starts
 * the makepic coroutine, which waits for the end of the frame, renders, reads the pixels back,
 * adds the logo, shows the picture and then saves it.
 */
#include "battle/flow/cameras/CameraShare.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/AtomicFile.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperGeneral.h"

namespace game {

void CameraShare::Awake() {
    // A found object replaces any camera assigned earlier.
    if (engine::GameObject* go = engine::GameObject::Find("Camera"))
        usecamera = go->GetComponent<engine::Camera>();
    savepath_ = HelperGeneral::ShareGetPicPath("shareicon.jpg");
}

// A refused value leaves the field as it was: 4096 is accepted, 0 and 4097 are not.
bool CameraShare::setSide(const char* name, int& field, int value) {
    if (value <= 0 || value > kMaxSide) {
        engine::Debug::LogWarning(
            fmt::format("share picture: {} {} refused (1 to {})", name, value, kMaxSide));
        return false;
    }
    field = value;
    return true;
}

void CameraShare::TakePic() {
    // The routine suspends only before it touches the camera, so stopping it cannot leave the
    // camera rendering offscreen.
    if (makepic_) StopCoroutine(makepic_);
    makepic_ = StartCoroutine(makepic());
}

void CameraShare::addLogo(engine::Picture& picture) const {
    if (logo.empty()) return;
    auto& sprites = engine::ui::SpriteLibrary::of(gameObject()->engine());
    const auto sprite = sprites.sprite(logo);
    if (!sprite || !sprite->texture || logowidth <= 0 || logoheigh <= 0) return;
    const engine::ui::Bitmap& texture = sprite->texture->pixels;
    // offsetx counts from the right edge: by default 650 - 50 - 128 puts the first logo column at
    // 472 and the last at 599.
    const int left = picture.width() - offsetx - logowidth;
    // Only the columns and rows of the logo area that fall inside the picture.
    const int g0 = std::max(0, -left), g1 = std::min(logowidth, picture.width() - left);
    // With offsety at -10 drawing starts at logo row 10; with 380 in a picture 400 high only 20
    // rows are drawn.
    const int i0 = std::max(0, -offsety), i1 = std::min(logoheigh, picture.height() - offsety);
    for (int g = g0; g < g1; ++g) {
        for (int i = i0; i < i1; ++i) {
            // Sampling by fraction stretches the whole texture to the logo size, whatever its own
            // size.
            const glm::vec4 s = engine::sampleBilinear(texture, static_cast<float>(g) / logowidth,
                                                       static_cast<float>(i) / logoheigh);
            if (s.a == 0.0f) continue;
            const int x = left + g, y = i + offsety;
            // Weights by the logo's alpha: at 0.25 the pixel keeps three quarters of its colour.
            picture.SetPixel(x, y, picture.GetPixel(x, y) * (1.0f - s.a) + s * s.a);
        }
    }
}

engine::Routine CameraShare::makepic() {
    co_await engine::WaitForEndOfFrame{};
    engine::Camera* camera = usecamera.get();
    // The camera may have gone during the wait.
    if (!camera) co_return;
    auto target = std::make_shared<engine::RenderTexture>(picwidth, picheigh, depth);
    camera->targetTexture = target;
    camera->Render();
    // ReadPixels is given no source, so the rendered target has to be the active texture first.
    engine::RenderTexture::active() = target;

    engine::Picture picture(picwidth, picheigh);
    picture.ReadPixels({0.0f, 0.0f, static_cast<float>(picwidth), static_cast<float>(picheigh)}, 0, 0);
    if (isaddlogo) addLogo(picture);

    if (engine::ui::Image* image = Img.get()) {
        auto texture = std::make_shared<engine::ui::Texture>();
        // The address keeps the names of several live components apart.
        texture->name = fmt::format("share_picture_{}", static_cast<const void*>(this));
        texture->pixels = picture.toBitmap();
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = texture->name;
        sprite->rect = {0.0f, 0.0f, static_cast<float>(picwidth), static_cast<float>(picheigh)};
        sprite->texture = texture;
        // Added before setSprite, which refers to the sprite by name only.
        engine::ui::SpriteLibrary::of(gameObject()->engine()).add(sprite);
        image->setSprite(sprite->name);
    }

    // Ends the offscreen rendering and drops the references to the target before the slower
    // encoding and writing.
    camera->targetTexture = nullptr;
    engine::RenderTexture::active() = nullptr;
    target.reset();

    if (!issave) co_return;
    const auto bytes = engine::encodeJpeg(picture);
    std::string error;
    // A failed encoding skips the write, and the log line then carries no error text.
    if (!bytes || !engine::writeFileAtomically(savepath_, *bytes, 0644, &error))
        engine::Debug::LogWarning("share picture: " + savepath_ + " not written " + error);
}

}  // namespace game
