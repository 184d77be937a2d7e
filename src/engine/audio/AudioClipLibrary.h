#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class AudioClip;

// The clips of one engine by name: added by code (bundles, tests) or read on first use as
// "<folder>/<name>.wav" from the folders added.
class AudioClipLibrary : public Facility {
public:
    explicit AudioClipLibrary(Engine&) {}
    static AudioClipLibrary& of(Engine& engine) { return engine.facility<AudioClipLibrary>(); }

    void add(std::shared_ptr<AudioClip> clip);
    void addFolder(std::string folder);  // once per folder
    // Null when no clip has the name, or its file is not a readable WAVE file. Names that would leave
    // the folders are never looked up on disk.
    std::shared_ptr<AudioClip> clip(const std::string& name);
    // Whether a clip of the name is held now (nothing is read).
    bool holds(const std::string& name) const { return clips_.contains(name); }
    // Frees the clips read from the folders that nothing holds any more; each is read again on its next
    // use. Clips added by code stay. Returns how many were freed.
    std::size_t unloadUnused();

private:
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::unordered_set<std::string> read_;  // the clips read from the folders
    std::vector<std::string> folders_;
};

}  // namespace engine
