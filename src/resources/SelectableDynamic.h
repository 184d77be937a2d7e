#pragma once
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "resources/AtlasManager.h"

namespace engine::ui {
class Selectable;
}

namespace game {

// A control whose state sprites (highlighted, pressed, disabled) are swapped for the runtime atlas's
// sprites of the same names at every rebuild. The control is the first selectable on the object.
class SelectableDynamic : public engine::Component {
public:
    // The sprites of the current request, in the order highlighted, pressed, disabled.
    std::vector<SpritePtr> waitSprites_;

    void resetSprite();
    void msgAtlasRebuild();
    void msgLoadSpFinished(std::vector<SpritePtr> sprites);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Selectable* control() const;
    std::vector<SpritePtr> stateSprites() const;
    Callback<> listener_;
};

// A button taking its state sprites from the runtime atlas.
class ButtonDynamic : public SelectableDynamic {};
// A toggle taking its state sprites from the runtime atlas.
class ToggleDynamic : public SelectableDynamic {};

}  // namespace game
