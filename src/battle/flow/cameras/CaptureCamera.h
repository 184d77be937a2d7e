#pragma once
#include <glm/vec2.hpp>

#include "core/Callback.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class Picture;
namespace ui {
struct Bitmap;
}
}  // namespace engine

namespace game {

// Capture functions: the whole screen, and a camera's view in a white frame with the game logo.
class CaptureCamera {
public:
    static constexpr int kFrame = 15;  // pixels of white on each side of a camera capture
    static constexpr const char* kLogoKey = "Texture/Logo/GameLogo";

    // At the end of the frame, reads the screen into a picture and hands it to `cb`.
    static engine::Routine CaptureFullScreen(Callback<const engine::Picture&> cb);
    // Captures `rect` of what `ca` sees inside a white frame with the game logo; hands it to `cb`.
    static void CaptureScreen(engine::Camera& ca, const engine::ui::Rect& rect,
                              Callback<const engine::Picture&> cb);
    // Blends the watermark into the picture from `start` by the watermark's alpha; the parts outside
    // the picture are skipped.
    static engine::Picture& CombineTextures(glm::vec2 start, engine::Picture& texture,
                                            const engine::ui::Bitmap& watermask);
};

}  // namespace game
