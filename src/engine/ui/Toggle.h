#pragma once
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off control: a click flips it (in a group: turns it on and the others off); `graphic`
// shows while it is on. onValueChanged carries the new value.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    EventBinding onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // Without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

    static void describe(TypeBuilder<Toggle>& t) {
        t.inherit<Selectable>()
            .field("isOn", &Toggle::isOn_)
            .field("graphic", &Toggle::graphic_)
            .field("group", &Toggle::group_)
            .field("onValueChanged", &Toggle::onValueChanged);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void flip();
    void showGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

// At most one of its toggles is on; with allowSwitchOff none need be.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> ActiveToggles() const;

    static void describe(TypeBuilder<ToggleGroup>& t) {
        t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
