#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Argument.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TickList.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;
struct TypeInfo;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A behaviour attached to a game object. The engine calls the virtual callbacks at the points of the
// frame their names say; a component overrides only the ones it needs.
class Component : public Object {
public:
    Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run while the object is active; they stop when it is deactivated or the component destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Calls a registered no-argument method after `delay` seconds of game time (then every `rate` seconds).
    void Invoke(std::string_view method, double delay);
    void InvokeRepeating(std::string_view method, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    void SendMessage(std::string_view method, const Argument& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const Argument& argument = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view method, const Argument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLevelWasLoaded(std::string_view levelName) {}

    // Called by physics once it is present.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    // False for components that never receive frame callbacks (transforms), so the loop skips them.
    virtual bool receivesFrameCallbacks() const { return true; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    // Awake on first activation, then OnEnable when enabled.
    void activate();
    void enableNow();
    void disableNow();

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    std::array<std::uint32_t, kTickListCount> tickIndex_ = noTickIndex();  // place in each tick list

    static constexpr std::uint32_t kNotListed = static_cast<std::uint32_t>(-1);
    static constexpr std::array<std::uint32_t, kTickListCount> noTickIndex() {
        std::array<std::uint32_t, kTickListCount> none{};
        none.fill(kNotListed);
        return none;
    }
};

}  // namespace engine

// Component templates that forward to the object are defined at the end of GameObject.h.
#include "engine/GameObject.h"
