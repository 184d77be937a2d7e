// Placing UI objects under the window roots, and the templates offered for loading ahead.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"

namespace game {

// Hands back the object it was given, so calls can be chained; a null object is passed through
// without being placed.
engine::GameObject* UIManager::UIMAddUI(engine::GameObject* uiObject, engine::Transform* parent) {
    if (uiObject) uiObject->transform()->SetParent(parent, false);
    return uiObject;
}

// Turns the window type into its root through rootOf and leaves the placing to UIMAddUI, with the
// same result for null.
engine::GameObject* UIManager::UIAddUI(engine::GameObject* uiObject, WindowType windowType) {
    return UIMAddUI(uiObject, rootOf(windowType));
}

// Paths carry neither the asset folder nor a file extension. Each call builds a new list.
std::vector<std::string> UIManager::getPrepareRes() {
    return {"Prefab/UI/Panel/MainUIPanel",
            "Prefab/UI/cloth_slot",
            "Prefab/UI/Achievement_slot",
            "Prefab/UI/Quest_slot",
            "Prefab/UI/Quest_slot_animation",
            "Prefab/UI/RewardItem",
            "Prefab/UI/store_slot",
            "Prefab/UI/Panel/DiaperPanel",
            "Prefab/UI/Panel/LoadingPanel",
            "Prefab/UI/Panel/LoginRewardWindow",
            "Prefab/UI/Panel/AnnouncementWindow",
            "Prefab/UI/Panel/WindowMaskSprite"};
}

}  // namespace game
