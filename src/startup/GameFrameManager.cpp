/*
 * Keeps the game frames by name and switches between them, unloading the old frame before loading
 * the new one. The current frame is stored only as a name, so it can name a frame that is no
 * longer registered, and lookups then give null.
 */
#include "startup/GameFrameManager.h"

#include "engine/Debug.h"

namespace game {

IGameFrame* GameFrameManager::gfmGetFrame(const std::string& key) const {
    const auto it = gameFrameMaps_.find(key);
    return it == gameFrameMaps_.end() ? nullptr : it->second.get();
}

IGameFrame* GameFrameManager::gfmGetCurFrame() const {
    return gfmGetFrame(curGameFrame_);
}

std::shared_ptr<IGameFrame> GameFrameManager::heldFrame(const std::string& key) const {
    const auto it = gameFrameMaps_.find(key);
    return it == gameFrameMaps_.end() ? nullptr : it->second;
}

void GameFrameManager::gfmPushFrame(const std::string& key, std::shared_ptr<IGameFrame> frame) {
    if (!frame) return;
    // try_emplace leaves an existing entry alone, so the frame passed second is released on
    // return.
    gameFrameMaps_.try_emplace(key, std::move(frame));
}

void GameFrameManager::gfmLoad(const std::string& frameName) {
    if (frameName == curGameFrame_) return;
    // Held for the call: a frame may drop the registrations (and so itself) while it runs.
    if (!curGameFrame_.empty())
        if (auto current = heldFrame(curGameFrame_)) current->gfUnload();
    // Changed between the two calls: gfUnload() still sees the old name, gfLoad() already the new
    // one. The name stays set even when no frame is found for it.
    curGameFrame_ = frameName;
    if (auto next = heldFrame(curGameFrame_)) {
        next->gfLoad();
    } else {
        engine::Debug::LogError("No game frame is registered under '" + frameName + "'");
    }
}

// Leaves the client in no frame but keeps the registrations, so any frame can be loaded again.
void GameFrameManager::gfmReset() {
    if (curGameFrame_.empty()) return;
    if (auto current = heldFrame(curGameFrame_)) current->gfUnload();
    curGameFrame_.clear();
}

}  // namespace game
