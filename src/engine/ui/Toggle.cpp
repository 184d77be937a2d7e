/*
 * Keeps a toggle's value, its graphic and its group in step. Clicks and submits pass through
 * flip() and setIsOn() to set(), which may refuse the change, then stores it, tells the group,
 * shows the graphic and raises the event, in that order. A group answers by writing the other
 * toggles' values directly. Toggles join their group while enabled and leave it when disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    set(on, false);
}

// Leaves the old group before joining the new one. An inactive toggle just stores the group;
// OnEnable registers it later.
void Toggle::setGroup(ToggleGroup* group) {
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    // In a group that needs one on, the last one on stays on.
    if (!on && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff && isActiveAndEnabled()) {
        // With A alone on, turning A off finds no other and returns, leaving A on and raising no
        // event.
        bool other = false;
        for (Toggle* t : group_->ActiveToggles()) other = other || t != this;
        if (!other) return;
    }
    isOn_ = on;
    if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this);
    showGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    flip();
}
void Toggle::OnSubmit() {
    flip();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::Start() {
    showGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) {
        group_->RegisterToggle(this);
        if (isOn_) group_->NotifyToggleOn(this);
    }
    showGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->UnregisterToggle(this);
    Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, because a listener may register or unregister toggles while its event runs.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get(); t && t != on && t->isOn_) {
            t->isOn_ = false;
            t->showGraphic();
            t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff() {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, since set() would otherwise refuse to turn off the last one.
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (r) r->setIsOn(false);
    allowSwitchOff = keep;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

}  // namespace engine::ui
