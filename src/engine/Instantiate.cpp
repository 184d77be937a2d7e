#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    auto staged = prefab.document().build(parent);
    auto roots = staged.activate();
    return roots.empty() ? nullptr : roots.front();
}

namespace {

// Copies of the original tree, built inactive; then references are pointed at the copies.
class Cloner {
public:
    explicit Cloner(Engine& engine) : engine_(engine) {}

    GameObject* copy(const GameObject& original, Transform* parent, bool top) {
        GameObject* go = engine_.createObject(top ? original.name() + "(Clone)" : original.name(), parent,
                                              top ? false : original.activeSelf());
        if (top) top_ = go;
        map_[&original] = go;
        go->setTag(original.tag());
        go->setLayer(original.layer());
        // A transform of a derived type (a UI rect) replaces the plain one, with its own fields.
        const Transform* originalTransform = original.transform();
        if (&originalTransform->type() != &go->transform()->type()) {
            Component* made = go->AddComponent(originalTransform->type());
            for (auto& f : originalTransform->type().fields) {
                f.copy(*made, *originalTransform);
                f.wrote(*made);
            }
        }
        Transform* t = go->transform();
        map_[original.transform()] = t;
        t->setLocalPosition(original.transform()->localPosition());
        t->setLocalRotation(original.transform()->localRotation());
        t->setLocalScale(original.transform()->localScale());
        for (auto& c : original.components()) {
            if (dynamic_cast<Transform*>(c.get())) continue;
            const TypeInfo& type = c->type();
            if (!type.create)
                throw EngineError("cannot clone '" + original.name() + "': " + type.name +
                                  " cannot be created");
            Component* made = go->AddComponent(type);
            made->setEnabled(c->enabled());
            for (auto& f : type.fields) {
                f.copy(*made, *c);
                f.wrote(*made);
            }
            map_[c.get()] = made;
            made_.emplace_back(made);
        }
        for (Transform* child : original.transform()->children()) copy(*child->gameObject(), t, false);
        return go;
    }

    // References to objects of the original tree now point at their copies; others stay.
    void remap() {
        for (auto& ref : made_) {
            Component* c = ref.get();
            if (!c) continue;
            for (auto& f : c->type().fields) {
                void* slot = f.address(*c);
                if (!f.list) {
                    remapSlot(f, slot);
                    continue;
                }
                for (std::size_t i = 0, n = f.size(slot); i < n; ++i) remapSlot(f, f.element(slot, i));
            }
        }
    }

    GameObject* top() const { return top_.get(); }

private:
    template <class T>
    T* mapped(T* original) {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

    void remapSlot(const FieldInfo& f, void* slot) {
        switch (f.kind) {
            case FieldKind::ObjectRef: {
                auto& r = *static_cast<Ref<GameObject>*>(slot);
                if (r) r = mapped(r.get());
                break;
            }
            case FieldKind::ComponentRef:
                if (Component* c = f.getComponent(slot)) f.setComponent(slot, mapped(c));
                break;
            case FieldKind::Event: {
                auto* event = static_cast<EventBinding*>(slot);
                // Listeners added by code belong to the original's owners; a copy keeps only bound calls.
                event->RemoveAllListeners();
                for (auto& call : event->persistentCalls())
                    if (call.target) call.target = mapped(call.target.get());
                break;
            }
            default:
                break;
        }
    }

    Engine& engine_;
    std::unordered_map<const Object*, Object*> map_;
    std::vector<Ref<Component>> made_;
    Ref<GameObject> top_;
};

}  // namespace

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    Engine& engine = original.engine();
    Cloner cloner(engine);
    Ref<GameObject> root;
    try {
        // Built as a root and attached afterwards: a parent inside the original's tree would otherwise
        // put the copy among what is being copied.
        root = cloner.copy(original, nullptr, true);
        cloner.remap();
        root->transform()->SetParent(parent, false);
    } catch (...) {
        // Built inactive, so nothing of the partial copy ever ran.
        if (GameObject* partial = cloner.top()) engine.destroyImmediate(partial);
        throw;
    }
    root->SetActive(original.activeSelf());
    return root.get();
}

}  // namespace engine
