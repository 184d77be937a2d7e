#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Prefab;
class Transform;

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine owns (game objects and components): identity, lifetime, and the
// static operations that create and destroy them.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    // Destruction happens at the end of the frame (after `delay` seconds of game time, if given).
    static void Destroy(Object* object, double delay = 0);
    static void DestroyImmediate(Object* object);
    // Keeps the object's root across level loads.
    static void DontDestroyOnLoad(Object* object);

    // A new live copy of the prefab's object tree under `parent` (or as a root object).
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Clones the object with its children and components (serialized fields are copied); references
    // into the cloned tree point at the clones.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

protected:
    Object();

private:
    friend class Engine;
    std::shared_ptr<LifeToken> token_;
    std::int64_t id_;
};

}  // namespace engine
