#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"
#include "ui/PropertyBindCacheMgr.h"

namespace game {

// A template component that follows one key of the property cache: registered while it lives, it
// gets the key's last value when it starts and every value pushed later.
class PropertyBindCompnent : public engine::Component, public PropertyBindCacheMgr::IPropertyBind {
public:
    std::string propertyKey;

    void Start() override;
    void OnDestroy() override;
    virtual void onRegister() = 0;
    virtual void onUnRegister() {}

    static void describe(engine::TypeBuilder<PropertyBindCompnent>& t) {
        t.field("propertyKey", &PropertyBindCompnent::propertyKey);
    }

private:
    bool registered_ = false;
};

// One typed variant per value type: converts what is pushed and raises `onValueChangedEvent` with it;
// a value that does not convert raises nothing.
template <class T>
class PropertyBindTyped : public PropertyBindCompnent {
public:
    engine::EventBinding onValueChangedEvent;

    void onRegister() override;
    void iOnValueChanged(const engine::Argument& value) override;

    template <class D>
    static void describeTyped(engine::TypeBuilder<D>& t) {
        t.template inherit<PropertyBindCompnent>().field("onValueChangedEvent", &D::onValueChangedEvent);
    }
};

class PropertyBindCompnent_Bool final : public PropertyBindTyped<bool> {
public:
    static void describe(engine::TypeBuilder<PropertyBindCompnent_Bool>& t) { describeTyped(t); }
};
class PropertyBindCompnent_Float final : public PropertyBindTyped<float> {
public:
    static void describe(engine::TypeBuilder<PropertyBindCompnent_Float>& t) { describeTyped(t); }
};
class PropertyBindCompnent_Int final : public PropertyBindTyped<int> {
public:
    static void describe(engine::TypeBuilder<PropertyBindCompnent_Int>& t) { describeTyped(t); }
};
class PropertyBindCompnent_String final : public PropertyBindTyped<std::string> {
public:
    static void describe(engine::TypeBuilder<PropertyBindCompnent_String>& t) { describeTyped(t); }
};

}  // namespace game
