/*
 * Loads sprites, flags and military icons into images through TankUtils. All of them share the
 * callback from setOn, which sets the sprite and shows the image once the sprite is there.
 */
#include "screens/results/ResultSprites.h"

#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"

namespace game::results {
namespace {

// The callback holds its own copy of the reference, so it can run after the caller has returned. A
// null sprite changes nothing, so an image hidden beforehand stays hidden.
TankUtils::SpriteCallback setOn(engine::Ref<engine::ui::Image> image) {
    return [image](const TankUtils::SpritePtr& sprite) {
        if (!image || !sprite) return;
        image->setSprite(sprite->name);
        image->gameObject()->SetActive(true);
    };
}

}  // namespace

void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
                const std::string& name, bool hideFirst) {
    // Tested before the hiding, so an empty name leaves the image as it is.
    if (!image || name.empty()) return;
    if (hideFirst) image->gameObject()->SetActive(false);
    TankUtils::tkuGetSpriteHolderRes(bundle, name, setOn(image), false);
}

void loadFlag(const engine::Ref<engine::ui::Image>& image, const std::optional<std::string>& country) {
    if (image) TankUtils::tkuLoadFlag(country, setOn(image));
}

void loadMilitaryIcon(const engine::Ref<engine::ui::Image>& image, std::int64_t militaryrank) {
    const auto military = DataAccessor::instance().mltGetData();
    if (!image || !military) return;
    // The points select a rank id, and the id its row; without a row the icon is unchanged.
    if (const auto row = military->MilitaryGet(military->MilitaryIdSelect(militaryrank)))
        loadSprite(image, "icon_military", row->militaryIcon);
}

}  // namespace game::results
