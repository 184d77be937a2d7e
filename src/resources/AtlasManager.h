#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
struct Bitmap;
struct Sprite;
struct Texture;
}  // namespace engine::ui

namespace game {

using SpritePtr = std::shared_ptr<const engine::ui::Sprite>;
using TexturePtr = std::shared_ptr<const engine::ui::Texture>;

namespace GameAtlas {

// One packed entry: its own pixels and, after a pack, its place in the atlas as fractions of its size.
struct SpriteInfo {
    std::string name;
    int widht = 0;
    int height = 0;
    engine::ui::Rect rect;
    TexturePtr texture2d;
};

// Packs the sprites that screens push into one runtime texture and hands out sprites cut from it under
// the source sprites' names. A rebuild is announced with EVT_UI_ATLAS_REBUILD.
class AtlasManager : public engine::Component {
public:
    static AtlasManager* instance() { return instance_.get(); }

    TexturePtr spriteTexture;
    std::vector<SpritePtr> sourceSprites;
    int width = 0, height = 0;
    int atlasMaxSize = 512;
    std::vector<SpriteInfo> spriteInfos_;
    std::vector<std::string> spriteNames_;
    bool isBuilding_ = false;
    bool rebuild = false;

    void atlPushImage(const SpritePtr& sprite, bool isRebuild);
    void atlPushTexture2D(const TexturePtr& texture, const std::string& spriteName, bool isRebuild);
    void atlRebuild();
    void atlRelease();
    const SpriteInfo* atlGetSpriteInfo(const std::string& spName) const;
    void atlGetSprite(const SpritePtr& sprite, const std::function<void(SpritePtr)>& cb, bool pushIfUnExist,
                      bool isRebuild);
    void atlGetSprites(const std::vector<SpritePtr>& sprites,
                       const std::function<void(std::vector<SpritePtr>)>& cb, bool isRebuild);
    // The sprite's pixels, with their size.
    static void getSpriteColors(const engine::ui::Sprite& sprite, engine::ui::Bitmap& colours, int& w,
                                int& h);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<AtlasManager>& t) {
        t.field("atlasMaxSize", &AtlasManager::atlasMaxSize).field("rebuild", &AtlasManager::rebuild);
    }

private:
    SpritePtr cut(const SpriteInfo& info, const engine::ui::Sprite& source) const;
    static inline engine::Ref<AtlasManager> instance_;
};

}  // namespace GameAtlas
}  // namespace game
