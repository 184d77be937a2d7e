#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine {
class AssetBundle;
}

namespace engine::ui {

// Pixels that graphics draw from. `native` caches the drawing backend's copy.
struct Texture {
    std::string name;
    Bitmap pixels;
    mutable std::shared_ptr<void> native;
};

// A rectangle of a texture (pixels, lower-left origin) with the border (left, bottom, right, top)
// that a sliced image keeps unscaled.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    glm::vec4 border{0.0f};
};

// The sprites and textures of one engine by name: added by code (the resource layer, tests, plain
// colours) or read on first use as the asset "<name>.png" of a bundle added or the file
// "<folder>/<name>.png" of a folder added. A name found nowhere is not looked for again until a
// sprite, texture, folder or bundle is added (an image without its sprite asks on every draw).
class SpriteLibrary : public Facility {
public:
    explicit SpriteLibrary(Engine&) {}
    static SpriteLibrary& of(Engine& engine) { return engine.facility<SpriteLibrary>(); }

    void add(std::shared_ptr<const Sprite> sprite);
    void addTexture(std::shared_ptr<const Texture> texture);
    // A one-colour sprite of 4x4 pixels.
    std::shared_ptr<const Sprite> addColour(const std::string& name, glm::vec4 colour);
    void addFolder(std::string folder);
    // A bundle whose "<name>.png" assets are read on first use, before the folders; later bundles first.
    void addBundle(std::shared_ptr<const AssetBundle> bundle);

    // Null when no sprite or texture has the name. Names that would leave the folders
    // (absolute, or with a ".." part) are never looked up on disk.
    std::shared_ptr<const Sprite> sprite(const std::string& name);
    std::shared_ptr<const Texture> texture(const std::string& name);
    // Counts the sprites and textures replaced by another of the same name.
    unsigned replacements() const { return replacements_; }
    // Whether a sprite or texture of the name is held now (nothing is read).
    bool holds(const std::string& name) const { return sprites_.contains(name) || textures_.contains(name); }
    // Frees the sprites and textures read from a bundle or folder that nothing holds any more and whose
    // name is not in `named`; each is read again on its next use. Those added by code stay, since nothing
    // could read them again. Returns how many were freed.
    std::size_t unloadUnused(const std::unordered_set<std::string>& named);

private:
    std::shared_ptr<const Texture> load(const std::string& name);

    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::vector<std::string> folders_;
    std::vector<std::shared_ptr<const AssetBundle>> bundles_;
    std::unordered_set<std::string> missing_;
    // The names of the sprites and of the textures read on first use, which can be read again.
    std::unordered_set<std::string> readSprites_, readTextures_;
    unsigned replacements_ = 0;
};

}  // namespace engine::ui
