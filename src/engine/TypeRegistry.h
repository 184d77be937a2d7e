#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Argument.h"
#include "engine/EventBinding.h"
#include "engine/Ref.h"
#include "engine/TickList.h"

namespace engine {

class Component;
class GameObject;
class Routine;

enum class FieldKind {
    Bool,
    Int,
    Int64,  // read exactly from JSON integers; ids beyond a double's 53 bits stay whole
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    ObjectRef,
    ComponentRef,
    Event
};

// One serialized field of a component type. `address` gives the member (or the std::vector of a list
// field) inside a component; list fields add element access; component references add the typed glue.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool list = false;
    std::function<void*(Component&)> address;
    std::function<void(Component& to, const Component& from)> copy;
    // Lists.
    std::function<std::size_t(const void* list)> size;
    std::function<void(void* list, std::size_t count)> resize;
    std::function<void*(void* list, std::size_t index)> element;
    // Component references: the referenced type's name, the component of that type on an object, and
    // reading and writing a slot (a Ref of that type).
    std::string referencedType;
    std::function<Component*(GameObject&)> findOn;
    std::function<Component*(const void* slot)> getComponent;
    std::function<void(void* slot, Component* value)> setComponent;
    // Numbers: the values a document may give (every element of a list field alike).
    std::optional<std::pair<double, double>> range;
    // Told after a write through `address` (a document, a script) or `copy`, for a component that
    // keeps something built from the field.
    std::function<void(Component&)> written;

    void wrote(Component& c) const {
        if (written) written(c);
    }
};

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

// A method callable by name (messages, invokes, bound events) with no argument or one simple argument.
struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // Throws EngineError when the argument does not fit the parameter.
    std::function<void(Component&, const Argument&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // The tick lists its components join: the callbacks the type overrides (all when not known).
    std::uint8_t tickLists = kAllTickLists;

    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
};

template <class T>
class TypeBuilder;

namespace detail {

template <class M>
struct FieldTraits {
    static constexpr bool supported = false;
};
template <FieldKind K>
struct KindIs {
    static constexpr bool supported = true;
    static constexpr bool list = false;
    static constexpr FieldKind kind = K;
};
template <>
struct FieldTraits<bool> : KindIs<FieldKind::Bool> {};
template <>
struct FieldTraits<int> : KindIs<FieldKind::Int> {};
template <>
struct FieldTraits<std::int64_t> : KindIs<FieldKind::Int64> {};
template <>
struct FieldTraits<float> : KindIs<FieldKind::Float> {};
template <>
struct FieldTraits<double> : KindIs<FieldKind::Double> {};
template <>
struct FieldTraits<std::string> : KindIs<FieldKind::String> {};
template <>
struct FieldTraits<glm::vec2> : KindIs<FieldKind::Vector2> {};
template <>
struct FieldTraits<glm::vec3> : KindIs<FieldKind::Vector3> {};
template <>
struct FieldTraits<glm::vec4> : KindIs<FieldKind::Vector4> {};
template <>
struct FieldTraits<glm::quat> : KindIs<FieldKind::Quaternion> {};
template <>
struct FieldTraits<Ref<GameObject>> : KindIs<FieldKind::ObjectRef> {};
template <>
struct FieldTraits<EventBinding> : KindIs<FieldKind::Event> {};
template <class U>
requires(!std::is_same_v<U, GameObject>) struct FieldTraits<Ref<U>> : KindIs<FieldKind::ComponentRef> {
    using Referenced = U;
};
template <class X>
requires FieldTraits<X>::supported &&
    (!FieldTraits<X>::list) struct FieldTraits<std::vector<X>> : FieldTraits<X> {
    static constexpr bool list = true;
    using Element = X;
};

template <class M>
struct ArgTraits {
    static constexpr bool supported = false;
};
template <class M, ArgumentKind K>
struct ArgIs {
    static constexpr bool supported = true;
    static constexpr ArgumentKind kind = K;
};
template <>
struct ArgTraits<bool> : ArgIs<bool, ArgumentKind::Bool> {};
template <>
struct ArgTraits<int> : ArgIs<int, ArgumentKind::Int> {};
template <>
struct ArgTraits<float> : ArgIs<float, ArgumentKind::Float> {};
template <>
struct ArgTraits<std::string> : ArgIs<std::string, ArgumentKind::String> {};
template <class U>
requires std::is_base_of_v<Object, U>
struct ArgTraits<U*> : ArgIs<U*, ArgumentKind::Object> {
};
template <class U>
struct ArgTraits<Ref<U>> : ArgIs<Ref<U>, ArgumentKind::Object> {};

// Reads the argument as the parameter type; throws EngineError naming the method when it does not fit.
bool argumentAsBool(const Argument& a, std::string_view method);
int argumentAsInt(const Argument& a, std::string_view method);
float argumentAsFloat(const Argument& a, std::string_view method);
std::string argumentAsString(const Argument& a, std::string_view method);
Object* argumentAsObject(const Argument& a, std::string_view method);

template <class P>
P convertArgument(const Argument& a, std::string_view method) {
    if constexpr (std::is_same_v<P, bool>) {
        return argumentAsBool(a, method);
    } else if constexpr (std::is_same_v<P, int>) {
        return argumentAsInt(a, method);
    } else if constexpr (std::is_same_v<P, float>) {
        return argumentAsFloat(a, method);
    } else if constexpr (std::is_same_v<P, std::string>) {
        return argumentAsString(a, method);
    } else if constexpr (std::is_pointer_v<P>) {
        return dynamic_cast<P>(argumentAsObject(a, method));
    } else {
        return P(dynamic_cast<typename P::element_type*>(argumentAsObject(a, method)));
    }
}

std::string readableTypeName(const std::type_info& type);

template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
    T::describe(b);
};

template <class M>
struct MemberOwner;
template <class C, class R, class... A>
struct MemberOwner<R (C::*)(A...)> {
    using type = C;
};

template <class M>
inline constexpr bool declaredByComponent = std::is_same_v<typename MemberOwner<M>::type, Component>;

// A callback T takes over from Component as it is. An override T keeps out of reach (protected or
// private) fails the test, so the type counts as overriding it: a needless visit, never a missed one.
template <class T>
concept InheritsFixedUpdate = declaredByComponent<decltype(&T::FixedUpdate)>;
template <class T>
concept InheritsUpdate = declaredByComponent<decltype(&T::Update)>;
template <class T>
concept InheritsLateUpdate = declaredByComponent<decltype(&T::LateUpdate)>;
template <class T>
concept InheritsPause = declaredByComponent<decltype(&T::OnApplicationPause)>;
template <class T>
concept InheritsQuit = declaredByComponent<decltype(&T::OnApplicationQuit)>;

template <class T>
constexpr std::uint8_t tickListsOf() {
    const auto bit = [](bool inherited, TickList list) { return inherited ? 0 : tickListBit(list); };
    return static_cast<std::uint8_t>(
        bit(InheritsFixedUpdate<T>, TickList::FixedUpdate) | bit(InheritsUpdate<T>, TickList::Update) |
        bit(InheritsLateUpdate<T>, TickList::LateUpdate) | bit(InheritsPause<T>, TickList::ApplicationPause) |
        bit(InheritsQuit<T>, TickList::ApplicationQuit));
}

}  // namespace detail

// Declares a component type's serialized fields and callable methods, once per type.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, M C::*member) {
        using Traits = detail::FieldTraits<M>;
        static_assert(Traits::supported, "field type cannot be serialized");
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Traits::kind;
        f.list = Traits::list;
        f.address = [member](Component& c) -> void* {
            return &(static_cast<C&>(static_cast<T&>(c)).*member);
        };
        f.copy = [member](Component& to, const Component& from) {
            static_cast<C&>(static_cast<T&>(to)).*member =
                static_cast<const C&>(static_cast<const T&>(from)).*member;
        };
        if constexpr (Traits::list) {
            using Element = typename Traits::Element;
            f.size = [](const void* l) { return static_cast<const std::vector<Element>*>(l)->size(); };
            f.resize = [](void* l, std::size_t n) { static_cast<std::vector<Element>*>(l)->resize(n); };
            f.element = [](void* l, std::size_t i) -> void* {
                return &(*static_cast<std::vector<Element>*>(l))[i];
            };
        }
        if constexpr (Traits::kind == FieldKind::ComponentRef) {
            using U = typename Traits::Referenced;
            f.referencedType = detail::readableTypeName(typeid(U));
            // Generic so the body is compiled where GameObject is complete.
            f.findOn = [](auto& go) -> Component* { return go.template GetComponent<U>(); };
            f.getComponent = [](const void* slot) -> Component* {
                return static_cast<const Ref<U>*>(slot)->get();
            };
            f.setComponent = [](void* slot, Component* value) {
                *static_cast<Ref<U>*>(slot) = Ref<U>(dynamic_cast<U*>(value));
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Bounds the numbers a document may give the field declared last.
    TypeBuilder& range(double lowest, double highest) {
        info_.fields.back().range = std::pair(lowest, highest);
        return *this;
    }

    // Calls `then(component)` after each write of the field declared last by the registry's users.
    template <class F>
    TypeBuilder& onWrite(F then) {
        info_.fields.back().written = [then](Component& c) { then(static_cast<T&>(c)); };
        return *this;
    }

    // A field of a plain record held by the component ("record.field" in documents).
    template <class M, class S, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, S C::*record, M S::*member) {
        using Traits = detail::FieldTraits<M>;
        static_assert(Traits::supported && !Traits::list && Traits::kind != FieldKind::ComponentRef,
                      "record fields are plain values");
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Traits::kind;
        f.address = [record, member](Component& c) -> void* {
            return &((static_cast<C&>(static_cast<T&>(c)).*record).*member);
        };
        f.copy = [record, member](Component& to, const Component& from) {
            (static_cast<C&>(static_cast<T&>(to)).*record).*member =
                (static_cast<const C&>(static_cast<const T&>(from)).*record).*member;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C, class... A>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*fn)(A...)) {
        return addMethod<R, A...>(std::move(name), [fn](T& self, auto&&... args) { (self.*fn)(args...); });
    }
    template <class R, class C, class... A>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, R (C::*fn)(A...) const) {
        return addMethod<R, A...>(std::move(name), [fn](T& self, auto&&... args) { (self.*fn)(args...); });
    }

    // Takes over the fields and methods a base type declares.
    template <class B>
    requires std::is_base_of_v<B, T> && detail::Describable<B> TypeBuilder& inherit() {
        TypeBuilder<B> base(info_);
        B::describe(base);
        return *this;
    }

private:
    template <class R, class... A, class Invoke>
    TypeBuilder& addMethod(std::string name, Invoke invoke) {
        static_assert(sizeof...(A) <= 1, "registered methods take at most one argument");
        static_assert(!std::is_same_v<R, Routine>, "start routines with StartCoroutine");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (sizeof...(A) == 0) {
            m.call = [invoke](Component& c, const Argument&) { invoke(static_cast<T&>(c)); };
        } else {
            using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            static_assert(detail::ArgTraits<P>::supported, "argument type cannot be passed by name");
            m.argument = detail::ArgTraits<P>::kind;
            m.call = [invoke, n = m.name](Component& c, const Argument& a) {
                invoke(static_cast<T&>(c), detail::convertArgument<P>(a, n));
            };
        }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

// Every component type the engine knows: looked up by name from documents, by C++ type from code.
// A registered type is described (its fields and methods listed) on its first lookup, so the types of
// screens that never open cost neither the tables nor the pages of their descriptions.
class TypeRegistry {
public:
    static TypeRegistry& global();

    // Registers T under the name documents use (its C++ class name when empty); T::describe runs, when
    // T has one, at the first lookup. Re-adding keeps one entry under the latest name.
    template <class T>
    void add(std::string name) {
        declare(typeid(T), name.empty() ? detail::readableTypeName(typeid(T)) : std::move(name),
                &makeInfo<T>);
    }
    // The entry of T, made on first use (named after the C++ class) so every component has one.
    template <class T>
    const TypeInfo& of() {
        return entry(typeid(T), &makeInfo<T>);
    }
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;

private:
    using Make = std::unique_ptr<TypeInfo> (*)();
    struct Declared {
        Make make;
        std::string name;
    };

    template <class T>
    static std::unique_ptr<TypeInfo> makeInfo() {
        auto info = std::make_unique<TypeInfo>();
        info->name = detail::readableTypeName(typeid(T));
        info->type = typeid(T);
        info->tickLists = detail::tickListsOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (detail::Describable<T>) {
            TypeBuilder<T> builder(*info);
            T::describe(builder);
        }
        return info;
    }
    void declare(std::type_index type, std::string name, Make make);
    TypeInfo& entry(std::type_index type, Make make) const;
    void rename(TypeInfo& info, std::string name) const;

    // Described entries, and the registered ones not looked up yet; lookups fill the first from the second.
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    mutable std::unordered_map<std::string, TypeInfo*> byName_;
    mutable std::unordered_map<std::type_index, Declared> declared_;
    mutable std::unordered_map<std::string, std::type_index> declaredByName_;
};

}  // namespace engine
