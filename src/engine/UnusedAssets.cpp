/*
 * Finds what is still in use in two different ways. For pictures, a walk over the components under
 * every root gathers the names in use, and the sprite library is given that set to keep. Sound
 * clips need no such set, as their library goes by reference counts; the two totals are added.
 */
#include "engine/UnusedAssets.h"

#include <string>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// The sprite and texture names the engine's objects show or may show, active or not.
std::unordered_set<std::string> namedPictures(Engine& engine) {
    std::unordered_set<std::string> named;
    const auto add = [&](const std::string& name) {
        if (!name.empty()) named.insert(name);
    };
    for (Transform* root : engine.roots())
        for (auto* c : root->gameObject()->GetComponentsInChildren<Component>(true)) {
            if (auto* image = dynamic_cast<ui::Image*>(c)) add(image->sprite());
            if (auto* raw = dynamic_cast<ui::RawImage*>(c)) add(raw->texture);
            // A control shows these sprites only in certain states, so no image need name them
            // during the walk; without this step they would count as unused.
            if (auto* control = dynamic_cast<ui::Selectable*>(c)) {
                const auto looks = control->spriteState();
                for (const auto* name :
                     {&looks.highlighted, &looks.pressed, &looks.selected, &looks.disabled})
                    add(*name);
            }
        }
    return named;
}

}  // namespace

std::size_t unloadUnusedAssets(Engine& engine) {
    const auto named = namedPictures(engine);
    return ui::SpriteLibrary::of(engine).unloadUnused(named) + AudioClipLibrary::of(engine).unloadUnused();
}

}  // namespace engine
