/*
 * Runs the on or off list when the value differs from lastSelected; starting from -1, the first
 * notification runs one.
 */
#include "battle/flow/ToggleTriggerHelper.h"

namespace game {

void ToggleTriggerHelper::OnValueChanged(bool isSelected) {
    if (isSelected && lastSelected != 1) {
        lastSelected = 1;
        m_OnActived.Invoke();
    } else if (!isSelected && lastSelected != 0) {
        lastSelected = 0;
        m_OnDeActived.Invoke();
    }
}

}  // namespace game
