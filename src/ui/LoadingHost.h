#pragma once
#include <string>

namespace game {

class IGameFrame;

// What the scene-loading panel needs of the frame manager above it: the current frame, which it drives
// through its loading, and a frame to go to when the level cannot load.
class LoadingHost {
public:
    static constexpr const char* kServiceName = "loading host";
    virtual ~LoadingHost() = default;
    // Null while no frame is loaded.
    virtual IGameFrame* currentFrame() = 0;
    virtual void loadFrame(const std::string& frameName) = 0;
};

}  // namespace game
