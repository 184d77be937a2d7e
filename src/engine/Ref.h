#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// Weak handle to an engine object: reads as null once the target is destroyed. A pointer and the
// target's slot and generation: copies are plain copies, and a read looks up one generation.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (!target) return;
        const Object& object = *target;
        slot_ = object.slot_;
        generation_ = object.generation_;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const std::unique_ptr<U>& owner)
        : Ref(static_cast<T*>(owner.get())) {}

    T* get() const { return ptr_ && detail::ObjectSlots::alive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0, generation_ = 0;
};

// A handle of a derived type from one of a base type; null when the target is not a U.
template <class U, class T>
Ref<U> ref_cast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
