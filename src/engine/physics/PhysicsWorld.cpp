/*
 * Ties colliders and bodies to the Bullet world held in Impl. Each added Collider gets a
 * ColliderEntry, owned by impl_->entries and pointed to by the collider's entry_; a null entry_
 * means that it is not registered. Changes to shapes and placements are only queued, and sync()
 * brings them into Bullet before a step or a question that depends on them. Changes to a body
 * remove and add its colliders again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    // The callback captures this, so the destructor must unregister it before the state it uses
    // goes away.
    system_ = engine_.addSystem(FramePhase::FixedStep,
                                [this] { step(static_cast<float>(engine_.clock().fixedDeltaTime())); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.removeSystem(system_);
    // destroy() frees the entry and shortens the list, so entry_ is cleared first to leave no
    // collider with a dangling pointer. No exit callbacks are sent here.
    while (!impl_->entries.empty()) {
        ColliderEntry* e = impl_->entries.back().get();
        e->collider->entry_ = nullptr;
        impl_->destroy(e);
    }
}

PhysicsWorld& PhysicsWorld::current() {
    return Engine::current().facility<PhysicsWorld>();
}

glm::vec3 PhysicsWorld::gravity() const {
    return gl(impl_->world.getGravity());
}
void PhysicsWorld::setGravity(const glm::vec3& g) {
    if (!finite(g)) return Debug::LogWarning("Physics gravity must be finite; kept the old one");
    impl_->world.setGravity(bt(g));
    // Each Bullet body holds its own gravity, so those with useGravity take the new value too.
    // makeObject() sets body only when there is a rigidbody, which makes the second test valid.
    for (auto& e : impl_->entries)
        if (e->body && e->rigidbody->useGravity) e->body->setGravity(bt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        return Debug::LogError("IgnoreLayerCollision: layers must be between 0 and 31");
    // meet() reads only one row, so both must change: ignoring 3 and 8 sets bit 8 in row 3 and bit
    // 3 in row 8.
    auto set = [&](int a, int b) {
        if (ignore)
            impl_->ignored[a] |= 1u << b;
        else
            impl_->ignored[a] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

// A layer outside 0 to 31 reads as ignored, because meet() answers false for it.
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !impl_->meet(layer1, layer2);
}
bool PhysicsWorld::layersMeet(int layer1, int layer2) const {
    return impl_->meet(layer1, layer2);
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.entry_) return;
    // A refused shape still leaves an entry, so that a later field change can build it.
    collider.entry_ = impl_->build(collider);
    impl_->sync(*collider.entry_);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    // Cleared first, so a nested remove() returns at once.
    collider.entry_ = nullptr;
    // The other side of each pair learns at once that the contact ended.
    std::vector<Impl::PairState> ended;
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        if (it->second.a.get() == &collider || it->second.b.get() == &collider) {
            ended.push_back(it->second);
            it = impl_->pairs.erase(it);
        } else {
            ++it;
        }
    }
    impl_->destroy(e);
    // Callbacks run last, on copies, so they may change the pairs or add colliders without
    // upsetting a loop over the map.
    for (auto& p : ended) {
        Collider* other = p.a.get() == &collider ? p.b.get() : p.a.get();
        if (other) deliverExit(*other, collider, p.trigger);
    }
}

void PhysicsWorld::bodyChanged(Rigidbody& body) {
    std::vector<Ref<Collider>> affected;
    for (auto& e : impl_->entries) {
        // Comparing the old and the current body catches colliders that lose this body as well as
        // those that gain it.
        Rigidbody* now = e->collider->attachedRigidbody();
        if (e->rigidbody == &body || now == &body) affected.emplace_back(e->collider);
    }
    // Works on a separate list because remove() and add() change entries. The Ref is tested again
    // after remove(), whose callbacks may destroy the collider. Colliders added again move to the
    // end of the creation order.
    for (auto& c : affected)
        if (c) {
            remove(*c);
            if (c && c->isActiveAndEnabled()) add(*c);
        }
}

void PhysicsWorld::queueMove(Rigidbody& body) {
    const Transform* t = body.transform();
    const auto* entry = static_cast<const ColliderEntry*>(t->placementWatcher());
    const auto placement = t->placementParts();
    // Entries are aligned to 64 bytes, so offsets 0, 64 and 128 name the first three cache lines
    // to prefetch. Without an entry they stay null.
    const char* lines = entry ? reinterpret_cast<const char*>(entry) : nullptr;
    impl_->moves.push_back({Ref<Rigidbody>(&body),
                            {&body, &body.movePosition_, placement[0], placement[1], placement[2], lines,
                             lines ? lines + 64 : nullptr, lines ? lines + 128 : nullptr}});
}

void PhysicsWorld::shapeChanged(const Collider& collider) {
    ColliderEntry* e = collider.entry_;
    // The flag keeps repeated field changes from queuing the entry twice; sync() rebuilds only if
    // the values really differ.
    if (!e || e->reshaped) return;
    e->reshaped = true;
    impl_->reshaped.push_back(e);
}

Bounds PhysicsWorld::boundsOf(const Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e || !e->shape) return {};
    impl_->sync(*e);
    // Syncing may take the collider out, for a bad shape or a placement that is not finite, so
    // this test also guards the pointers used below.
    if (!e->inWorld) return {};
    btVector3 lo, hi;
    e->shape->getAabb(e->object->getWorldTransform(), lo, hi);
    return Bounds::fromMinMax(gl(lo), gl(hi));
}

std::vector<Collider*> PhysicsWorld::colliders() const {
    std::vector<Collider*> out;
    out.reserve(impl_->entries.size());
    // Lists by entry, so colliders kept out of the world by a bad shape or placement are included;
    // inWorld() tells them apart.
    for (const auto& e : impl_->entries)
        if (e->collider) out.push_back(e->collider);
    return out;
}

bool PhysicsWorld::inWorld(const Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return false;
    // Synced first, so the answer reflects moves and shape changes still waiting in the queues.
    impl_->sync(*e);
    return e->inWorld;
}

}  // namespace engine
