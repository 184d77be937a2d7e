#pragma once
#include <cstdint>

namespace engine {

class GameObject;
class Prefab;
class Transform;
template <class T>
class Ref;

namespace detail {

// Whether objects still live, for handles: one generation per slot. An object takes a free slot when
// made and moves its generation on when it dies, so a handle (slot, generation) reads dead from then on
// with no block shared per object and no count kept per copy. Main thread only, like the objects.
class ObjectSlots {
public:
    static bool alive(std::uint32_t slot, std::uint32_t generation) {
        return generations_[slot] == generation;
    }
    // A slot and its current generation for a new object.
    static void claim(std::uint32_t& slot, std::uint32_t& generation);
    static void release(std::uint32_t slot);

private:
    // Never freed: handles held by static objects may still be read while the program exits.
    static inline std::uint32_t* generations_ = nullptr;
};

}  // namespace detail

// Base of everything the engine owns (game objects and components): identity, lifetime, and the
// static operations that create and destroy them.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t GetInstanceID() const { return id_; }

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
    template <class T>
    friend class Ref;
    std::uint32_t slot_ = 0, generation_ = 0;
    std::int64_t id_;
};

}  // namespace engine
