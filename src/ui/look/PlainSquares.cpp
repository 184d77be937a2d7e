#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::Image;

// An image whose name says it shows a picture: an icon, portrait, flag, star, map card or reward. Its
// template leaves the sprite to the code that fills it from data. Names of backgrounds and frames (bg,
// frame, mask, ...) never count, even beside a picture word ("IconBg" is the plate under an icon).
bool namesPicture(const std::string& name) {
    static const std::set<std::string> picture{"icon",    "flag", "star",  "stars",  "portrait", "photo",
                                               "picture", "pic",  "thumb", "emblem", "badge",    "avatar",
                                               "logo",    "img",  "image", "head",   "reward",   "chest"};
    // Names written in one word ("scenethumb") still say what they show.
    static const std::vector<std::string> within{"icon", "thumb", "flag", "portrait", "avatar", "emblem"};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool inside = std::any_of(within.begin(), within.end(),
                                    [&](const std::string& w) { return lower.find(w) != std::string::npos; });
    return (hasWord(name, picture) || inside) && !namesPlate(name);
}

// The area of `s` that elements drawn after it cover, of those `counts` takes.
template <class Counts>
float drawnOver(const Drawn& drawn, const Shown& s, Counts counts) {
    float covered = 0;
    for (const auto& o : drawn.shown())
        if (o.order > s.order && counts(o)) covered += area(o.seen.intersect(s.item->screen));
    return covered;
}

// A small square tile (24 to 160 units) that nothing covers beyond a fifth: a notice dot or a count badge
// does not make it a picture; a label or an icon on it does.
bool isBareTile(const Drawn& drawn, const Shown& s) {
    const Rect& r = s.item->screen;
    const float units = std::max(r.width, r.height) / s.item->scale;
    const bool square =
        r.width > 0 && r.height > 0 && r.width / r.height > 0.75f && r.width / r.height < 1.34f;
    if (!square || units < 24 || units > 160) return false;
    return drawnOver(drawn, s, [](const Shown&) { return true; }) <= 0.2f * area(r);
}

// An opaque radial fill; a see-through one is a cooldown's shade over an icon.
bool isRoundGauge(const Image& image) {
    return image.type() == engine::ui::ImageType::Filled &&
           image.fillMethod() != engine::ui::FillMethod::Horizontal &&
           image.fillMethod() != engine::ui::FillMethod::Vertical && image.color().a >= 0.9f;
}

// A label as large as the image makes it a button or a plate ("SendReward" is a button saying "Send"); a
// count or a level drawn on an icon is small beside it.
bool isLabelled(const Drawn& drawn, const Shown& s) {
    const Rect& r = s.item->screen;
    return std::any_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
        const auto* label = dynamic_cast<const engine::ui::Text*>(o.item->graphic);
        return o.order > s.order && label && area(o.seen.intersect(r)) >= 0.5f * area(r) &&
               !label->text().empty();
    });
}

// What an image of one colour is when it is a fault: a sprite of one colour is never a picture, whatever
// the image's name or shape; without a sprite, a plain square where the template meant a picture (an image
// named as one, or a small square tile nothing covers, which a player reads as a missing icon).
std::optional<std::string> plainness(const Drawn& drawn, const Shown& s, const Image& image) {
    const std::string& sprite = image.sprite();
    if (!sprite.empty()) return "its sprite '" + sprite + "' is one colour";
    const bool named = namesPicture(s.item->object->name());
    const bool bare = isBareTile(drawn, s);
    // A plate named as a picture that carries its picture (an image with a sprite over a fifth of it: the
    // default head on a portrait's plate) is that picture's frame.
    const auto sprited = [&](const Shown& o) {
        const auto* over = dynamic_cast<const Image*>(o.item->graphic);
        return over && !over->sprite().empty() && !drawn.isPlainSprite(over->sprite());
    };
    if (!bare && named && drawnOver(drawn, s, sprited) > 0.2f * area(s.item->screen)) return std::nullopt;
    if (named || bare) return std::string();
    return std::nullopt;
}

}  // namespace

// Images drawn as one colour. Without a sprite (or with a plain one) an image is one colour: that is how
// the templates draw backgrounds, plates, bars and buttons, which carry texts or pictures of their own, and
// a one-colour panel is no fault. A round gauge without its picture is a pie cut from a square.
void findPlainSquares(const Drawn& drawn, Findings& out) {
    auto& library = engine::ui::SpriteLibrary::of(drawn.engine());
    for (const auto& s : drawn.shown()) {
        const auto* image = dynamic_cast<const Image*>(s.item->graphic);
        if (!image) continue;
        const std::string& sprite = image->sprite();
        if (!sprite.empty() && (!library.sprite(sprite) || !drawn.isPlainSprite(sprite))) continue;
        const std::string colour = colourName(image->color());
        if (isRoundGauge(*image)) {
            out.add(s, "plain-square",
                    "a round gauge drawn as a plain " + colour + " square without its picture");
            continue;
        }
        if (isLabelled(drawn, s)) continue;
        if (const auto why = plainness(drawn, s, *image))
            out.add(s, "plain-square",
                    "drawn as a plain " + colour + " square without a picture" +
                        (why->empty() ? "" : " (" + *why + ")"));
    }
}

}  // namespace game::look
