#pragma once
#include <array>
#include <cstddef>
#include <typeinfo>

namespace engine {

// `object` as a `T`, or null, the way dynamic_cast answers it. Whether an exact dynamic type is a `T`
// is kept for the last `Size` types seen on this thread, so the walk through the type tree runs once
// per type instead of on every check. `T` must be a non-virtual base-to-derived step from `Base`.
template <class T, std::size_t Size, class Base>
T* kindCast(Base& object) {
    struct Kind {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    thread_local std::array<Kind, Size> kinds;
    thread_local std::size_t next = 0;
    const std::type_info* type = &typeid(object);
    for (const Kind& kind : kinds)
        if (kind.type == type) return kind.is ? static_cast<T*>(&object) : nullptr;
    T* cast = dynamic_cast<T*>(&object);
    kinds[next] = {type, cast != nullptr};
    next = (next + 1) % Size;
    return cast;
}

}  // namespace engine
