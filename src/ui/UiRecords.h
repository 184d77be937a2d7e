#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace game {

// A placement kept by templates; nothing here reads it.
struct TransformInfo {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
};

// A chat message's translation as the pop-up menu shows it.
struct TranslateData {
    std::string markId;  // the message's id in decimal
    std::string lang;
    std::string translateBeforeContent;
    std::string translateAfterContent;
    bool isTranslated = false;
};

// A button of the hint window: its label's text key, its action and its sound (none by default).
struct HintWindowButtonObj {
    std::string labelKey;
    std::function<void()> callback;
    std::string soundKey;
};

}  // namespace game
