/*
 * Start registers the component and then replays the cached value; later pushes arrive through
 * iOnValueChanged. Both paths raise the same event, with the value already converted to T.
 */
#include "ui/PropertyBindCompnent.h"

#include "engine/Debug.h"

namespace game {

void PropertyBindCompnent::Start() {
    PropertyBindCacheMgr::Register(propertyKey, this);
    registered_ = true;
    onRegister();
}

// An object destroyed before Start has nothing to undo. propertyKey must not change while
// registered, since it finds the entry to remove.
void PropertyBindCompnent::OnDestroy() {
    if (!registered_) return;
    PropertyBindCacheMgr::UnRegister(propertyKey, this);
    registered_ = false;
    onUnRegister();
}

template <class T>
void PropertyBindTyped<T>::onRegister() {
    T value{};
    // No event is raised when nothing was pushed yet.
    if (PropertyBindCacheMgr::Get<T>(propertyKey, value)) onValueChangedEvent.Invoke(engine::Argument(value));
}

template <class T>
void PropertyBindTyped<T>::iOnValueChanged(const engine::Argument& value) {
    const std::optional<T> converted = PropertyBindCacheMgr::convert<T>(value);
    if (!converted) {
        engine::Debug::LogWarning("Property bind value of " + propertyKey + " does not convert");
        return;
    }
    onValueChangedEvent.Invoke(engine::Argument(*converted));
}

template class PropertyBindTyped<bool>;
template class PropertyBindTyped<float>;
template class PropertyBindTyped<int>;
template class PropertyBindTyped<std::string>;

}  // namespace game
