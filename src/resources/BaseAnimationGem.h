#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace game {

// The names of the animation states a model has: its idles, its actions and its touch reactions.
class BaseAnimationGem {
public:
    std::vector<std::string> animation_idles;
    std::vector<std::string> animation_actions;
    std::vector<std::string> animation_touchs;

    bool hasState(const std::string& stateName) const {
        for (const auto* list : {&animation_idles, &animation_actions, &animation_touchs})
            if (std::find(list->begin(), list->end(), stateName) != list->end()) return true;
        return false;
    }
};

}  // namespace game
