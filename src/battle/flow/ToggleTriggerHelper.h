#pragma once
#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// Turns a toggle's changes into one of two callback lists, once per change of state.
class ToggleTriggerHelper : public engine::Component {
public:
    engine::EventBinding m_OnActived;
    engine::EventBinding m_OnDeActived;
    int lastSelected = -1;  // -1 not set yet, 1 on, 0 off

    engine::EventBinding& onDeActived() { return m_OnDeActived; }
    void setOnDeActived(engine::EventBinding binding) { m_OnDeActived = std::move(binding); }

    // Bound to the toggle's change notification; a repeated value runs nothing.
    void OnValueChanged(bool isSelected);

    static void describe(engine::TypeBuilder<ToggleTriggerHelper>& t) {
        t.field("m_OnActived", &ToggleTriggerHelper::m_OnActived)
            .field("m_OnDeActived", &ToggleTriggerHelper::m_OnDeActived)
            .method("OnValueChanged", &ToggleTriggerHelper::OnValueChanged);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
