#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PhysicsWorld::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Kinematic moves first, in the order they were asked for, so the step sees the bodies where their
    // FixedUpdate sent them. The colliders that moved before are placed first; then every move is written
    // to its transform, which queues its colliders in the order of the moves, and one pass places them
    // all (a collider moved twice is placed once, where it ended). The colliders of a lone root object (a
    // shell in flight), which no other move can carry along, are placed at once, while what their move
    // touched is still at hand.
    impl_->syncChanged();
    constexpr std::size_t kAhead = 3;
    for (std::size_t i = 0; i < impl_->moves.size(); ++i) {
        if (i + kAhead < impl_->moves.size()) Impl::prefetch(impl_->moves[i + kAhead]);
        Rigidbody* rb = impl_->moves[i].body.get();
        if (!rb) continue;
        rb->moveQueued_ = false;
        if (!rb->isActiveAndEnabled()) continue;  // kept until the body is on again
        Transform* t = rb->transform();
        if (rb->movePosition_) t->setPosition(*rb->movePosition_);
        if (rb->moveRotation_) t->setRotation(*rb->moveRotation_);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        if (!t->parent() && t->children().empty()) impl_->placeQueued(*t);
    }
    impl_->moves.clear();
    impl_->syncChanged();
    impl_->rebuildGrownTrees();
    applyBodyInputs(dt);
    impl_->pairKinematicTriggers();
    impl_->world.stepSimulation(dt, 0, dt);
    readBackBodies(dt);
    sendContacts();
}

void PhysicsWorld::applyBodyInputs(float dt) {
    for (auto& e : impl_->entries) {
        if (!e->body || !e->inWorld) continue;
        Rigidbody& rb = *e->rigidbody;
        btRigidBody& body = *e->body;
        // The mass may be set after the body was made (a body added before its mass was assigned).
        const float mass = rb.mass > 0 && std::isfinite(rb.mass) ? rb.mass : 1.0f;
        if (std::abs(body.getInvMass() * mass - 1.0f) > 1e-6f) {
            btVector3 inertia(0, 0, 0);
            e->shape->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.updateInertiaTensor();
        }
        const int c = rb.constraints;
        const btVector3 linear(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1,
                               c & FreezePositionZ ? 0 : 1);
        const btVector3 angular(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1,
                                c & FreezeRotationZ ? 0 : 1);
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
        body.setGravity(rb.useGravity ? impl_->world.getGravity() : btVector3(0, 0, 0));
        if (rb.velocitySet_) body.setLinearVelocity(bt(rb.velocity_));
        if (rb.angularVelocitySet_) body.setAngularVelocity(bt(rb.angularVelocity_));
        body.setLinearVelocity(body.getLinearVelocity() + bt(rb.velocityChange_) * linear);
        body.setAngularVelocity(body.getAngularVelocity() +
                                bt(rb.angularVelocityChange_ + rb.angularAcceleration_ * dt) * angular);
        body.applyCentralForce(bt(rb.force_));
        body.applyTorque(bt(rb.torque_));
        body.applyTorqueImpulse(bt(rb.torqueImpulse_));
        rb.velocitySet_ = rb.angularVelocitySet_ = false;
        rb.force_ = rb.velocityChange_ = rb.torque_ = rb.torqueImpulse_ = glm::vec3(0.0f);
        rb.angularVelocityChange_ = rb.angularAcceleration_ = glm::vec3(0.0f);
    }
}

void PhysicsWorld::readBackBodies(float dt) {
    for (auto& e : impl_->entries) {
        if (!e->body || !e->inWorld) continue;
        const btTransform& xf = e->body->getWorldTransform();
        const glm::quat r = gl(xf.getRotation());
        Transform* t = e->collider->transform();
        const glm::vec3 p = gl(xf.getOrigin()) - r * (e->center * t->lossyScale());
        t->setPosition(p);
        t->setRotation(r);
        e->writtenPosition = t->position();
        e->writtenRotation = t->rotation();
        impl_->refreshLeaf(*e, gl(e->body->getLinearVelocity()) * dt);
        e->rigidbody->velocity_ = gl(e->body->getLinearVelocity());
        e->rigidbody->angularVelocity_ = gl(e->body->getAngularVelocity());
    }
}

void PhysicsWorld::sendContacts() {
    struct Touch {
        Impl::PairState state;
        Collision forA, forB;
    };
    std::map<Impl::PairKey, Touch> now;
    // The pair's record this step, its sides in the order of their ids.
    auto touch = [&now](ColliderEntry*& a, ColliderEntry*& b, bool trigger) -> Touch& {
        if (a->collider->GetInstanceID() > b->collider->GetInstanceID()) std::swap(a, b);
        Touch& t = now[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
        t.state = {Ref<Collider>(a->collider), Ref<Collider>(b->collider), trigger};
        return t;
    };
    for (auto [a, b] : impl_->touches) touch(a, b, true);
    impl_->touches.clear();
    btDispatcher& d = impl_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        ColliderEntry* a = entryOf(m->getBody0());
        ColliderEntry* b = entryOf(m->getBody1());
        if (!a || !b || !impl_->counts(*a, *b)) continue;
        bool touching = false;
        for (int j = 0; j < m->getNumContacts(); ++j) touching |= m->getContactPoint(j).getDistance() <= 0;
        if (!touching) continue;
        const bool trigger = a->collider->isTrigger || b->collider->isTrigger;
        if (!trigger && !a->body && !b->body) continue;  // solid contacts need a dynamic body
        const ColliderEntry* body0 = a;
        Touch& t = touch(a, b, trigger);
        if (trigger) continue;
        const bool swap = a != body0;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet's normal points from body 1 to body 0.
            const glm::vec3 n = gl(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            t.forA.contacts.push_back(
                {gl(swap ? p.getPositionWorldOnB() : p.getPositionWorldOnA()), n, p.getDistance()});
            t.forB.contacts.push_back(
                {gl(swap ? p.getPositionWorldOnA() : p.getPositionWorldOnB()), -n, p.getDistance()});
        }
    }
    struct Event {
        Contact kind;
        Impl::PairKey key;
        Touch touch;
    };
    std::vector<Event> events;
    for (auto& [key, touch] : now) {
        const auto was = impl_->pairs.find(key);
        if (was == impl_->pairs.end()) {
            events.push_back({Contact::Enter, key, touch});
        } else if (was->second.trigger == touch.state.trigger) {
            events.push_back({Contact::Stay, key, touch});
        } else {
            // A side's isTrigger changed while they touch: the old kind of contact ends, the new begins.
            events.push_back({Contact::Exit, key, Touch{was->second, {}, {}}});
            events.push_back({Contact::Enter, key, touch});
        }
    }
    for (auto& [key, state] : impl_->pairs)
        if (!now.contains(key)) events.push_back({Contact::Exit, key, Touch{state, {}, {}}});
    // By pair; a pair that changed its kind ends the old one before it begins the new.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return x.key != y.key ? x.key < y.key : x.kind == Contact::Exit && y.kind != Contact::Exit;
    });
    impl_->pairs.clear();
    for (auto& [key, touch] : now) impl_->pairs.emplace(key, touch.state);

    for (auto& ev : events) {
        Collider* a = ev.touch.state.a.get();
        Collider* b = ev.touch.state.b.get();
        // A side that left the world during these callbacks has had its exit already.
        if (!a || !b || !a->entry_ || !b->entry_) continue;
        const bool trigger = ev.touch.state.trigger;
        auto collision = [&](Collision& c, Collider& other, Collider& self) -> const Collision* {
            if (trigger) return nullptr;
            c.collider = &other;
            c.rigidbody = other.attachedRigidbody();
            c.gameObject = other.gameObject();
            c.transform = other.transform();
            Rigidbody* mine = self.attachedRigidbody();
            c.relativeVelocity = (mine ? mine->velocity() : glm::vec3(0.0f)) -
                                 (c.rigidbody ? c.rigidbody->velocity() : glm::vec3(0.0f));
            return &c;
        };
        deliver(ev.kind, *a, *b, trigger, collision(ev.touch.forA, *b, *a));
        a = ev.touch.state.a.get();
        b = ev.touch.state.b.get();
        if (a && b && b->entry_) deliver(ev.kind, *b, *a, trigger, collision(ev.touch.forB, *a, *b));
    }
}

void PhysicsWorld::deliverExit(Collider& receiver, Collider& other, bool trigger) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = other.gameObject();
    c.transform = other.transform();
    deliver(Contact::Exit, receiver, other, trigger, trigger ? nullptr : &c);
}

void PhysicsWorld::deliver(Contact kind, Collider& receiver, Collider& other, bool trigger,
                           const Collision* collision) {
    Rigidbody* rb = receiver.entry_ ? bodyOf(*receiver.entry_) : receiver.attachedRigidbody();
    GameObject* targets[2] = {receiver.gameObject(), nullptr};
    if (rb && rb->gameObject() != targets[0]) targets[1] = rb->gameObject();
    // The receivers are taken before any callback, which may add or destroy components.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(targets[0]->components().size() + (targets[1] ? targets[1]->components().size() : 0));
    for (GameObject* go : targets)
        if (go)
            for (auto& c : go->components()) receivers.emplace_back(c.get());
    Ref<Collider> otherAlive(&other);
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    const char* name = names[trigger ? 1 : 0][static_cast<int>(kind)];
    auto send = [&](Component& c) {
        if (trigger) {
            if (kind == Contact::Enter) c.OnTriggerEnter(other);
            if (kind == Contact::Stay) c.OnTriggerStay(other);
            if (kind == Contact::Exit) c.OnTriggerExit(other);
        } else {
            if (kind == Contact::Enter) c.OnCollisionEnter(*collision);
            if (kind == Contact::Stay) c.OnCollisionStay(*collision);
            if (kind == Contact::Exit) c.OnCollisionExit(*collision);
        }
    };
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || !otherAlive) continue;
        // Two pointers: the call is kept in the function's own storage, not on the heap.
        Engine::guarded(*c, name, [&send, c] { send(*c); });
    }
}

}  // namespace engine
