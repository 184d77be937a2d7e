#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

std::optional<AnimationCurve::Property> AnimationCurve::propertyOf(std::string_view type,
                                                                   std::string_view name) {
    if (type != "CanvasGroup") return std::nullopt;
    if (name == "alpha") return Property::CanvasGroupAlpha;
    if (name == "interactable") return Property::CanvasGroupInteractable;
    if (name == "blocksRaycasts") return Property::CanvasGroupBlocksRaycasts;
    return std::nullopt;
}

const char* AnimationCurve::nameOf(Property property) {
    switch (property) {
        case Property::CanvasGroupAlpha:
            return "CanvasGroup.alpha";
        case Property::CanvasGroupInteractable:
            return "CanvasGroup.interactable";
        case Property::CanvasGroupBlocksRaycasts:
            return "CanvasGroup.blocksRaycasts";
    }
    return "";
}

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const glm::vec2& key) { return t < key.x; });
    const glm::vec2 a = *(after - 1), b = *after;
    return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
}

bool AnimationCurve::apply(GameObject& root, float time) const {
    Transform* at = path.empty() ? root.transform() : root.transform()->Find(path);
    auto* group = at ? at->gameObject()->GetComponent<ui::CanvasGroup>() : nullptr;
    if (!group) return false;
    const float value = evaluate(time);
    switch (property) {
        case Property::CanvasGroupAlpha:
            if (group->alpha() != value) group->setAlpha(value);
            break;
        case Property::CanvasGroupInteractable:
            group->setInteractable(value != 0);
            break;
        case Property::CanvasGroupBlocksRaycasts:
            if (group->blocksRaycasts() != (value != 0)) group->setBlocksRaycasts(value != 0);
            break;
    }
    return true;
}

}  // namespace engine
