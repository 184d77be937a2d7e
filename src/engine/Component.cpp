/*
 * Runs the enable and disable life cycle of a component and forwards other requests to its game
 * object or that object's engine. activate() calls Awake once and then OnEnable, after which the
 * engine is asked to queue Start; setEnabled() later switches through enableNow() and
 * disableNow(). activeAndEnabled_ records which of the two was last announced. The forwarding
 * methods need gameObject_ to be set first.
 */
#include "engine/Component.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; activate() reads it when it runs.
    if (!gameObject_->activeInHierarchy() || destroying_) return;
    if (enabled && !activeAndEnabled_)
        enableNow();
    else if (!enabled)
        disableNow();
}

void Component::activate() {
    // Awake may destroy this component, so the reference is tested before a member is touched
    // again.
    Ref<Component> alive(this);
    if (!awoken_) {
        // Set before the call, so an activation from within Awake does not run it twice.
        awoken_ = true;
        Engine::guarded(*this, "Awake", [this] { Awake(); });
        if (!alive) return;
    }
    if (enabled_ && gameObject_->activeInHierarchy() && !activeAndEnabled_ && !destroying_) enableNow();
}

void Component::enableNow() {
    Ref<Component> alive(this);
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable:
    // disableNow() returns early while this is false.
    activeAndEnabled_ = true;
    Engine::guarded(*this, "OnEnable", [this] { OnEnable(); });
    if (alive) gameObject_->engine().queueStart(this);
}

void Component::disableNow() {
    if (!activeAndEnabled_) return;
    activeAndEnabled_ = false;
    Engine::guarded(*this, "OnDisable", [this] { OnDisable(); });
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // enabled_ is not consulted: a disabled component on an active object can still start a
    // routine.
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return gameObject_->engine().routines().start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    auto state = routine.state().lock();
    // An expired handle, or one whose routine belongs to another component, is ignored.
    if (state && state->owner == this) gameObject_->engine().routines().stop(routine);
}

void Component::StopAllCoroutines() {
    gameObject_->engine().routines().stopAll(this);
}

void Component::Invoke(std::string_view method, double delay) {
    gameObject_->engine().invoke(*this, method, delay, 0);
}

void Component::InvokeRepeating(std::string_view method, double delay, double rate) {
    // A rate of 0 is what Invoke() passes for a single call, so it cannot stand for a repeat.
    if (rate <= 0) {
        Debug::LogError("InvokeRepeating of " + std::string(method) + " needs a repeat rate above zero");
        return;
    }
    gameObject_->engine().invoke(*this, method, delay, rate);
}

void Component::CancelInvoke() {
    gameObject_->engine().cancelInvoke(*this, {});
}
void Component::CancelInvoke(std::string_view method) {
    gameObject_->engine().cancelInvoke(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return gameObject_->engine().isInvoking(*this, method);
}

void Component::SendMessage(std::string_view method, const Argument& argument,
                            SendMessageOptions options) const {
    gameObject_->SendMessage(method, argument, options);
}
void Component::SendMessageUpwards(std::string_view method, const Argument& argument,
                                   SendMessageOptions options) const {
    gameObject_->SendMessageUpwards(method, argument, options);
}
void Component::BroadcastMessage(std::string_view method, const Argument& argument,
                                 SendMessageOptions options) const {
    gameObject_->BroadcastMessage(method, argument, options);
}

}  // namespace engine
