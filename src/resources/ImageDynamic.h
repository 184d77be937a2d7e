#pragma once
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "resources/AtlasManager.h"

namespace game {

// An image that swaps its sprite for the runtime atlas's sprite of the same name at every rebuild.
class ImageDynamic : public engine::Component {
public:
    bool isRecevieRebuild_ = true;

    void resetSprite();
    void msgAtlasRebuild();
    void msgLoadImgFinished(SpritePtr sprite);
    void setRecevieRebuild(bool isRecevie) { isRecevieRebuild_ = isRecevie; }
    void setSprite(const SpritePtr& sprite, bool pushIfUnExist, bool isRebuild);

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<ImageDynamic>& t) {
        t.field("isRecevieRebuild", &ImageDynamic::isRecevieRebuild_);
    }

private:
    SpritePtr current() const;
    Callback<> listener_;
};

}  // namespace game
