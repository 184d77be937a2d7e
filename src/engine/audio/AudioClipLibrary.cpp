/*
 * Keeps clips by name in one map and marks those read from disk in a second set. clip() fills both
 * on a successful read, and unloadUnused() frees only marked clips. Failed look-ups are not
 * remembered, so the folders are tried again next time.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>

#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/audio/AudioClip.h"

namespace engine {

void AudioClipLibrary::add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // A clip added by code takes the place of a read one and must lose the mark, or unloadUnused()
    // could free it.
    read_.erase(clip->name);
    clips_[clip->name] = std::move(clip);
}

void AudioClipLibrary::addFolder(std::string folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
        folders_.push_back(std::move(folder));
}

std::shared_ptr<AudioClip> AudioClipLibrary::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!isSafeRelativeName(name)) return nullptr;
    for (const auto& folder : folders_) {
        auto bytes = readFileText(folder + "/" + name + ".wav");
        if (!bytes) continue;
        try {
            auto c = AudioClip::decodeWav(*bytes, name);
            clips_[name] = c;
            read_.insert(name);
            return c;
        } catch (const EngineError& e) {
            // A file that does not decode ends the search; later folders are not tried.
            Debug::LogWarning(e.what());
            return nullptr;
        }
    }
    return nullptr;
}

std::size_t AudioClipLibrary::unloadUnused() {
    std::size_t freed = 0;
    for (auto it = clips_.begin(); it != clips_.end();) {
        if (read_.contains(it->first) && it->second.use_count() == 1) {
            // The mark goes first, because the key belongs to the map entry erased next.
            read_.erase(it->first);
            it = clips_.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

}  // namespace engine
