#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Engine;
class Transform;

// A node of the scene: a name, an active flag, a layer and a tag, a transform (which holds the
// hierarchy) and components. The engine owns it; code holds raw pointers within a frame or `Ref`s.
class GameObject final : public Object {
public:
    // Creates a root object in the current engine's world.
    static GameObject* Create(std::string name = "New Game Object");

    // Active objects only. A name with '/' is a path from a root object ("UIRoot/Canvas/WT_WINDOW").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0 to 31 (bit n of a mask); another value is logged and the old layer kept.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(addComponent(std::make_unique<T>(), TypeRegistry::global().of<T>()));
    }
    // Adds a component of a registered type by its registered name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    // Null when the type cannot be created (abstract, no default constructor).
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitTree(includeInactive, [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitTree(includeInactive, [&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            return false;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = nullptr;
        visitAncestors([&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SendMessage(std::string_view method, const Argument& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const Argument& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method, const Argument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    bool isDontDestroyOnLoad() const { return dontDestroyOnLoad_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Object;

    explicit GameObject(Engine& engine, std::string name);
    Component* addComponent(std::unique_ptr<Component> component, const TypeInfo& type);
    // Stops (returns true) as soon as the visitor returns true.
    bool visitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    void visitAncestors(const std::function<bool(Component*)>& visit) const;
    // Recomputes the active-in-hierarchy flag of this subtree and runs the enable/disable callbacks.
    void refreshActive();
    void callMessage(std::string_view method, const Argument& argument, bool& received) const;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t storeIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
