#pragma once
#include <memory>
#include <string>

namespace engine {

// A texture that a camera draws into. Headless it keeps its size and counts the frames drawn into it.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits) : width(width), height(height), depth(depthBits) {}

    std::string name;
    int width = 0, height = 0;
    int depth = 0;  // bits of the depth buffer
    int framesRendered = 0;

    // The target that drawing without a camera target goes to; null for the screen.
    static std::shared_ptr<RenderTexture>& active() {
        static std::shared_ptr<RenderTexture> current;
        return current;
    }
};

}  // namespace engine
