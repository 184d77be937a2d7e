#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/IGameFrame.h"

namespace game {

// The registry of the game frames by name and the switch between them: the client is always in at
// most one frame; leaving it unloads it, entering one loads it.
class GameFrameManager {
public:
    std::string gfmGetCurFrameKey() const { return curGameFrame_; }
    // Null when no frame is registered under the current name.
    IGameFrame* gfmGetCurFrame() const;
    IGameFrame* gfmGetFrame(const std::string& key) const;

    // The first registration of a name wins; a later one is dropped.
    void gfmPushFrame(const std::string& key, std::shared_ptr<IGameFrame> frame);
    // Drops every registration; the current name stays.
    void gmfPopAll() { gameFrameMaps_.clear(); }

    // Loading the current frame again does nothing.
    void gfmLoad(const std::string& frameName);
    void gfmReset();
    void gfmLoadFinished(const std::string& frameName) {}

private:
    std::shared_ptr<IGameFrame> heldFrame(const std::string& key) const;

    std::string curGameFrame_;
    std::map<std::string, std::shared_ptr<IGameFrame>> gameFrameMaps_;
};

}  // namespace game
