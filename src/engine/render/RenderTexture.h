#pragma once
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace engine {

class Camera;
namespace ui {
struct Bitmap;
}

// A texture that a camera draws into. Headless it keeps its size, counts the frames drawn into it and
// remembers the camera that drew last, whose top-down view stands for its pixels.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits) : width(width), height(height), depth(depthBits) {}

    std::string name;
    int width = 0, height = 0;
    int depth = 0;  // bits of the depth buffer
    int framesRendered = 0;
    Ref<Camera> renderedBy;

    // What the last camera drawn into it sees, at its size; black when none is left.
    ui::Bitmap image() const;

    // The target that drawing without a camera target goes to; null for the screen.
    static std::shared_ptr<RenderTexture>& active() {
        static std::shared_ptr<RenderTexture> current;
        return current;
    }
};

}  // namespace engine
