#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {

// A component the template names that could not be made, or a sprite or texture the sample lacks: the
// client draws its placeholder or nothing there.
void findMissingPictures(const Drawn& drawn, Findings& out) {
    auto& library = engine::ui::SpriteLibrary::of(drawn.engine());
    for (const auto& s : drawn.shown()) {
        if (!s.item->graphic) {
            out.add(s, "missing-picture", "a component of its template could not be made");
        } else if (const auto* image = dynamic_cast<const engine::ui::Image*>(s.item->graphic)) {
            if (!image->sprite().empty() && !library.sprite(image->sprite()))
                out.add(s, "missing-picture", "sprite '" + image->sprite() + "' is not in the sample");
        } else if (const auto* raw = dynamic_cast<const engine::ui::RawImage*>(s.item->graphic)) {
            if (!raw->texture.empty() && !library.texture(raw->texture))
                out.add(s, "missing-picture", "texture '" + raw->texture + "' is not in the sample");
        }
    }
}

}  // namespace game::look
