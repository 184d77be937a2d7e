/*
 * Finds sprites and textures by name, first among those held, then in the bundles, then in the
 * folders. What load() reads is kept like anything added by code, but its name is also noted as
 * readable again, and only such entries can be freed by unloadUnused(). The add methods clear that
 * note, so load() and sprite() must set it after adding.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

#include "engine/AssetBundle.h"

namespace engine::ui {

namespace {

bool staysInside(const std::string& name) {
    if (name.empty()) return false;
    const std::filesystem::path p(name);
    // On Windows a name such as "C:x" has a root name without being absolute, so both are tested.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void SpriteLibrary::add(std::shared_ptr<const Sprite> sprite) {
    missing_.clear();
    readSprites_.erase(sprite->name);
    auto& held = sprites_[sprite->name];
    // Adding the same object again is no replacement.
    if (held && held != sprite) ++replacements_;
    held = std::move(sprite);
}

void SpriteLibrary::addTexture(std::shared_ptr<const Texture> texture) {
    missing_.clear();
    readTextures_.erase(texture->name);
    auto& held = textures_[texture->name];
    if (held && held != texture) ++replacements_;
    held = std::move(texture);
}

std::shared_ptr<const Sprite> SpriteLibrary::addColour(const std::string& name, glm::vec4 colour) {
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->pixels = Bitmap(4, 4);
    // The added 0.5 rounds to the nearest byte: 0.5 * 255 + 0.5 = 128.
    const glm::u8vec4 c(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->pixels.setPixel(x, y, c);
    addTexture(tex);
    auto s = std::make_shared<Sprite>(Sprite{name, tex, Rect{0, 0, 4, 4}, glm::vec4(0.0f)});
    add(s);
    return s;
}

void SpriteLibrary::addFolder(std::string folder) {
    missing_.clear();
    folders_.push_back(std::move(folder));
}

void SpriteLibrary::addBundle(std::shared_ptr<const AssetBundle> bundle) {
    missing_.clear();
    // Put at the front, so the search in load() meets the newest bundle first.
    if (bundle) bundles_.insert(bundles_.begin(), std::move(bundle));
}

std::shared_ptr<const Texture> SpriteLibrary::load(const std::string& name) {
    // A refused name isn't put in missing_; it is simply tested again next time.
    if (missing_.contains(name) || !staysInside(name)) return nullptr;
    std::optional<Bitmap> bitmap;
    for (const auto& bundle : bundles_) {
        if (const auto bytes = bundle->LoadAsset(name + ".png")) bitmap = Bitmap::decodePng(*bytes);
        if (bitmap) break;
    }
    for (const auto& folder : folders_) {
        if (bitmap) break;
        bitmap = Bitmap::readPng(folder + "/" + name + ".png");
    }
    if (!bitmap) {
        missing_.insert(name);
        return nullptr;
    }
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->pixels = std::move(*bitmap);
    addTexture(tex);
    readTextures_.insert(name);
    return tex;
}

std::shared_ptr<const Texture> SpriteLibrary::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    return load(name);
}

std::shared_ptr<const Sprite> SpriteLibrary::sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    auto tex = texture(name);
    if (!tex) return nullptr;
    // Covers the whole texture, without a border.
    auto s = std::make_shared<Sprite>(Sprite{
        name, tex, Rect{0, 0, static_cast<float>(tex->pixels.width), static_cast<float>(tex->pixels.height)},
        glm::vec4(0.0f)});
    add(s);
    // Made over a texture it could read again: it can be made again.
    if (readTextures_.contains(name)) readSprites_.insert(name);
    return s;
}

std::size_t SpriteLibrary::unloadUnused(const std::unordered_set<std::string>& named) {
    std::size_t freed = 0;
    // Sprites first: a freed sprite lets go of its texture.
    const auto sweep = [&](auto& held, std::unordered_set<std::string>& read) {
        for (auto it = held.begin(); it != held.end();) {
            // A count of 1 means that only this map holds the entry. A sprite kept here still
            // holds its texture, whose count is then at least 2, so the texture stays as well.
            if (read.contains(it->first) && it->second.use_count() == 1 && !named.contains(it->first)) {
                // The name must leave the set first: it->first is gone once the entry is erased.
                read.erase(it->first);
                it = held.erase(it);
                ++freed;
            } else {
                ++it;
            }
        }
    };
    sweep(sprites_, readSprites_);
    sweep(textures_, readTextures_);
    return freed;
}

}  // namespace engine::ui
