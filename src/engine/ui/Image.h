#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

struct Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite (by name, from the engine's sprite library) or, without one, a plain colour. Sliced keeps
// the sprite's border unscaled; filled shows `fillAmount` of it, cut straight or as a pie from
// `fillOrigin` (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial 90: the corners from
// lower left clockwise; radial 180 and 360: bottom, left/right, top, ...).
class Image : public Graphic {
public:
    // A material holding this vector list draws the image only outside its circles (a view fog).
    static constexpr const char* kPointsProperty = "_Points";

    const std::string& sprite() const { return sprite_; }
    // The name held again is no change, unless the library replaced a sprite meanwhile.
    void setSprite(std::string name);
    // Shown instead of the sprite while set (a control's pressed or disabled look).
    void setOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    ImageType type() const { return static_cast<ImageType>(type_); }
    void setType(ImageType t) { type_ = static_cast<int>(t); }
    FillMethod fillMethod() const { return static_cast<FillMethod>(fillMethod_); }
    void setFillMethod(FillMethod m) { fillMethod_ = static_cast<int>(m); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // The sprite's own size in canvas units.
    void SetNativeSize();

    // The area a fill keeps, as a polygon over `r`; empty when nothing shows.
    std::vector<glm::vec2> fillShape(const Rect& r) const;

    void draw(Painter& painter, const DrawContext& ctx) const override;
    void measure(LayoutSizes& sizes) const override;

    static void describe(TypeBuilder<Image>& t);

private:
    // The shown sprite; logs a missing one once per name.
    std::shared_ptr<const Sprite> resolve() const;
    void drawSprite(Painter& painter, const Sprite& s, const Rect& r, glm::vec4 c, float scale) const;
    void drawImage(Painter& painter, const DrawContext& ctx) const;
    // The circles that stay clear, in screen pixels; none unless the material lists "_Points".
    std::optional<std::vector<glm::vec3>> clearCircles(const Rect& screen) const;

    std::string sprite_;
    std::string overrideSprite_;
    int type_ = 0;
    int fillMethod_ = 4;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    mutable std::string reportedMissing_;
    unsigned replacementsSeen_ = 0;  // the library's replacements when the sprite was last set
};

// Shown where a sprite, texture or component is missing: magenta with a dark cross.
void drawPlaceholder(Painter& painter, const Rect& r);
// Logs once per name that an object's resource is missing.
void reportMissing(const Component& c, std::string& reported, const std::string& what,
                   const std::string& name);

}  // namespace engine::ui
