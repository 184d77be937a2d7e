#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Small guards the battle panel's parts share: a widget the template left out is skipped.
namespace game::battle_panel {

inline void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T>
void show(const engine::Ref<T>& c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

inline void setText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

inline void enable(const engine::Ref<engine::ui::Text>& t, bool on) {
    if (t) t->setEnabled(on);
}

}  // namespace game::battle_panel
