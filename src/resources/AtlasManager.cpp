/*
 * Collects sprites and textures by name, copies their pixels into one square bitmap and answers
 * requests with sprites that point into it. A request looks its name up in spriteInfos_; a sprite
 * without an entry waits in sourceSprites until atlRebuild turns that queue into entries, packs
 * old and new entries afresh and broadcasts the rebuild event. spriteNames_ keeps a name from
 * being queued twice between two rebuilds. A sprite that was only queued is not delivered later by
 * itself, so its caller has to ask again after the event.
 */
#include "resources/AtlasManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/ui/Sprite.h"
#include "resources/RectanglePacker.h"

namespace game::GameAtlas {

namespace {

constexpr int kPadding = 1;

// Nearest-pixel copy of `from` into the `to` rectangle of `into` (rows from the top in both bitmaps,
// rectangles from the bottom).
void blit(const engine::ui::Bitmap& from, engine::ui::Bitmap& into, const engine::ui::Rect& to) {
    const int w = static_cast<int>(to.width), h = static_cast<int>(to.height);
    if (w <= 0 || h <= 0 || from.width <= 0 || from.height <= 0) return;
    // Turns the bottom-based y into a top row: in a bitmap 512 high, y = 10 and h = 20 give row
    // 482, so rows 482 to 501 are written.
    const int x0 = static_cast<int>(to.x), top = into.height - static_cast<int>(to.y) - h;
    // Integer division maps each target pixel back to a source pixel: a source 10 wide drawn 5
    // wide reads columns 0, 2, 4, 6 and 8.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            into.setPixel(x0 + x, top + y, from.pixel(x * from.width / w, y * from.height / h));
}

}  // namespace

void AtlasManager::Awake() {
    instance_ = engine::Ref<AtlasManager>(this);
}

void AtlasManager::OnDestroy() {
    // A manager that has been replaced by a later Awake must not clear the newer one's
    // registration.
    if (instance_.get() == this) instance_ = {};
}

void AtlasManager::Update() {
    if (!rebuild) return;
    // Cleared before the work, so a request made during the rebuild survives and is served by the
    // next Update.
    rebuild = false;
    atlRebuild();
}

void AtlasManager::atlPushImage(const SpritePtr& sprite, bool isRebuild) {
    if (!sprite || sprite->name.empty()) return;
    if (std::find(spriteNames_.begin(), spriteNames_.end(), sprite->name) != spriteNames_.end()) return;
    spriteNames_.push_back(sprite->name);
    sourceSprites.push_back(sprite);
    Logger::Log(fmt::format("==========> push image {0}, isRebuild = {1}", sprite->name, isRebuild), "white");
    if (isRebuild) atlRebuild();
}

void AtlasManager::atlPushTexture2D(const TexturePtr& texture, const std::string& spriteName,
                                    bool isRebuild) {
    if (!texture || spriteName.empty()) return;
    if (std::find(spriteNames_.begin(), spriteNames_.end(), spriteName) != spriteNames_.end()) return;
    spriteNames_.push_back(spriteName);
    // The texture is shared, not copied, and bypasses sourceSprites; its rect stays empty until a
    // rebuild places it.
    spriteInfos_.push_back({spriteName, 0, 0, {}, texture});
    Logger::Log(fmt::format("==========> push image {0}, isRebuild = {1}", spriteName, isRebuild), "white");
    if (isRebuild) atlRebuild();
}

void AtlasManager::getSpriteColors(const engine::ui::Sprite& sprite, engine::ui::Bitmap& colours, int& w,
                                   int& h) {
    const int x = static_cast<int>(sprite.rect.x), y = static_cast<int>(sprite.rect.y);
    w = static_cast<int>(sprite.rect.width);
    h = static_cast<int>(sprite.rect.height);
    Logger::Log(fmt::format("getSpriteColors sprite name = {0}, x = {1}, y = {2}, width = {3}, height = {4}",
                            sprite.name, x, y, w, h),
                "white");
    colours = engine::ui::Bitmap(std::max(w, 0), std::max(h, 0));
    if (!sprite.texture) return;
    const auto& src = sprite.texture->pixels;
    // Rectangles count from the bottom; bitmap rows from the top. Pixels outside the texture stay clear.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // In a texture 100 high, a sprite with y = 20 and h = 30 starts at row 50 and ends at
            // row 79.
            const int sx = x + col, sy = src.height - (y + h) + row;
            if (sx >= 0 && sy >= 0 && sx < src.width && sy < src.height)
                colours.setPixel(col, row, src.pixel(sx, sy));
        }
}

void AtlasManager::atlRebuild() {
    if (sourceSprites.empty()) return;
    isBuilding_ = true;
    width = height = 0;
    spriteNames_.clear();
    for (const auto& sprite : sourceSprites) {
        auto copy = std::make_shared<engine::ui::Texture>();
        copy->name = sprite->name;
        int w = 0, h = 0;
        getSpriteColors(*sprite, copy->pixels, w, h);
        spriteInfos_.push_back({sprite->name, w, h, {}, copy});
    }
    sourceSprites.clear();

    // Results are matched to entries by index, so an entry without a texture still needs its
    // default size here; skipping it would shift every later rectangle.
    std::vector<RectanglePacker::Size> sizes;
    for (const auto& info : spriteInfos_)
        sizes.push_back(info.texture2d ? RectanglePacker::Size{info.texture2d->pixels.width,
                                                               info.texture2d->pixels.height}
                                       : RectanglePacker::Size{});
    const auto placed = RectanglePacker::pack(sizes, atlasMaxSize, kPadding);
    auto atlas = std::make_shared<engine::ui::Texture>();
    atlas->name = "RuntimeAtlas";
    atlas->pixels = engine::ui::Bitmap(atlasMaxSize, atlasMaxSize);
    const float edge = static_cast<float>(atlasMaxSize);
    for (std::size_t i = 0; i < spriteInfos_.size(); ++i) {
        const auto& r = placed[i];
        if (spriteInfos_[i].texture2d) blit(spriteInfos_[i].texture2d->pixels, atlas->pixels, r);
        // Stored as fractions of the atlas: 64 pixels of 512 become 0.125, which cut() multiplies
        // by the texture's size to get 64 again.
        spriteInfos_[i].rect = {r.x / edge, r.y / edge, r.width / edge, r.height / edge};
    }
    // Set before the broadcast, so listeners that ask again are served from the new atlas. Sprites
    // cut earlier still hold the previous texture and keep it alive.
    spriteTexture = atlas;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), false);
    isBuilding_ = false;
}

void AtlasManager::atlRelease() {
    spriteTexture.reset();
    spriteNames_.clear();
    spriteInfos_.clear();
    sourceSprites.clear();
}

// The pointer leads into spriteInfos_, so it must not be kept across a push, rebuild or release,
// which can move or drop the entries.
const SpriteInfo* AtlasManager::atlGetSpriteInfo(const std::string& spName) const {
    for (const auto& info : spriteInfos_)
        if (info.name == spName) return &info;
    return nullptr;
}

SpritePtr AtlasManager::cut(const SpriteInfo& info, const engine::ui::Sprite& source) const {
    const float w = static_cast<float>(spriteTexture ? spriteTexture->pixels.width : 0);
    const float h = static_cast<float>(spriteTexture ? spriteTexture->pixels.height : 0);
    auto s = std::make_shared<engine::ui::Sprite>();
    s->name = source.name;
    s->texture = spriteTexture;
    s->rect = {info.rect.x * w, info.rect.y * h, info.rect.width * w, info.rect.height * h};
    s->border = source.border;
    return s;
}

void AtlasManager::atlGetSprite(const SpritePtr& sprite, const std::function<void(SpritePtr)>& cb, bool,
                                bool isRebuild) {
    if (!sprite) {
        Logger::Log("Atlas meet a empty sprite", "white");
        return;
    }
    const SpriteInfo* info = atlGetSpriteInfo(sprite->name);
    // Without an entry: queued; the rebuild event brings the caller back.
    if (!info || !spriteTexture) return atlPushImage(sprite, isRebuild);
    if (cb) cb(cut(*info, *sprite));
}

// Null sprites are skipped and the found ones keep their order. With isRebuild, one missing sprite
// means a rebuild and no callback; without it, the callback gets just the sprites found, possibly
// none.
void AtlasManager::atlGetSprites(const std::vector<SpritePtr>& sprites,
                                 const std::function<void(std::vector<SpritePtr>)>& cb, bool isRebuild) {
    if (sprites.empty()) return;
    std::vector<SpritePtr> found;
    bool missing = false;
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        const SpriteInfo* info = atlGetSpriteInfo(sprite->name);
        if (info && spriteTexture) {
            found.push_back(cut(*info, *sprite));
        } else {
            // Queued without a rebuild, so that the whole batch is packed once after the loop.
            atlPushImage(sprite, false);
            missing = true;
        }
    }
    if (isRebuild && missing) return atlRebuild();
    if (cb) cb(std::move(found));
}

}  // namespace game::GameAtlas
