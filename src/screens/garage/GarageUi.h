#pragma once
#include <string>

#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace game::garage_ui {

// The small steps every equipment screen takes on the parts its template may leave out.
inline void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

inline void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

inline std::string eventKey(GameEvents e) {
    return std::string(gameEventKey(e));
}

// The upgrade windows that open over an equipment screen, which steps aside while one is open.
inline bool upgradeWindowOver(const std::string& windowName) {
    return windowName == "StarUpWindow" || windowName == "LevelUpWindow";
}

}  // namespace game::garage_ui
