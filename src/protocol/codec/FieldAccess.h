/*
 * Converts between typed fields and the untyped FieldValue, and packs the conversions into rows of
 * plain function pointers. toValue and fromValue pick their branch at compile time from the
 * field's type; plain wraps them around a getter and a setter, optional and message add presence
 * to plain's row, and repeated fills the list entries instead. The accessors are template
 * arguments, so the lambdas capture nothing and convert to function pointers. Each lambda casts
 * the Message to M unchecked, so a row may only be used on objects of its own M.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/codec/Message.h"
#include "protocol/codec/ProtocolEnum.h"

// Builders of the `FieldAccess` rows that the generated code emits for each field, over the field's own
// getter and setter members; the generated code names the members, these templates do the conversions.
namespace game::protocol::access {

// Raises ArgumentError: the value given for a field is not of the kind the field holds.
[[noreturn]] void wrongValue(const char* expected);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Widens a field's value into the variant; the final branch accepts nothing but shared pointers,
// so an unsupported field type fails to compile.
template <class T>
FieldValue toValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::integral<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        // An unset text becomes the empty variant, which keeps it distinct from a text of length
        // zero.
        return value ? FieldValue(*value) : FieldValue();
    } else {
        static_assert(IsSharedPtr<T>::value);
        // The result shares ownership with the field, so a change made through it shows in the
        // parent message.
        return value ? FieldValue(std::static_pointer_cast<Message>(value)) : FieldValue();
    }
}

// The reverse of toValue, with kind and range checked before any narrowing; wrongValue never
// returns, so the code after each check can rely on it.
template <class T>
T fromValue(const FieldValue& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto* n = std::get_if<std::int64_t>(&value);
        // Without the range check 4294967297 would narrow to 1 and pass as the member numbered 1.
        if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
            *n > std::numeric_limits<std::int32_t>::max())
            wrongValue("an enumeration number");
        const auto member = EnumTraits<T>::fromNumber(static_cast<std::int32_t>(*n));
        if (!member) wrongValue("a member of the enumeration");
        return *member;
    } else if constexpr (std::integral<T>) {
        const auto* n = std::get_if<std::int64_t>(&value);
        if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
            wrongValue(sizeof(T) == 4 ? "a 32-bit integer" : "a 64-bit integer");
        return static_cast<T>(*n);
    } else if constexpr (std::floating_point<T>) {
        if (const auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
        // Integers are accepted for floating-point fields too, so 3 can be given where 3.0 is
        // meant.
        if (const auto* n = std::get_if<std::int64_t>(&value)) return static_cast<T>(*n);
        wrongValue("a number");
    } else if constexpr (std::same_as<T, std::string>) {
        const auto* s = std::get_if<std::string>(&value);
        if (!s) wrongValue("a text");
        return *s;
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        const auto* s = std::get_if<std::string>(&value);
        if (!s) wrongValue("a text or nothing");
        return *s;
    } else {
        static_assert(IsSharedPtr<T>::value);
        using Element = typename T::element_type;
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const auto* m = std::get_if<std::shared_ptr<Message>>(&value);
        if (!m) wrongValue("a message");
        // A held null pointer means the same as an empty variant: no sub-message.
        if (!*m) return nullptr;
        // The cast yields null for an object of another class, which tells a wrong type apart from
        // the absent message handled above.
        auto typed = std::dynamic_pointer_cast<Element>(*m);
        if (!typed) wrongValue("a message of the field's type");
        return typed;
    }
}

// Declared only for use in decltype, where it deduces the parameter type of a setter.
template <class C, class A>
A setterArg(void (C::*)(A));

// Stripping const and reference turns a setter taking const std::string& into the value type
// std::string, which fromValue can return.
template <auto Set>
using SetterValue = std::remove_cvref_t<decltype(setterArg(Set))>;

// A field without presence: required values and texts.
template <class M, auto Get, auto Set>
constexpr FieldAccess plain() {
    // Entries left unassigned stay null, which is how a row shows that the field has no presence
    // or is not repeated.
    FieldAccess a;
    a.get = [](const Message& m) { return toValue((static_cast<const M&>(m).*Get)()); };
    a.set = [](Message& m, const FieldValue& v) {
        (static_cast<M&>(m).*Set)(fromValue<SetterValue<Set>>(v));
    };
    return a;
}

// An optional value or text: its presence is the field's own flag.
template <class M, auto Get, auto Set, auto Has, auto SetHas>
constexpr FieldAccess optional() {
    FieldAccess a = plain<M, Get, Set>();
    a.specified = [](const Message& m) { return (static_cast<const M&>(m).*Has)(); };
    a.setSpecified = [](Message& m, bool on) { (static_cast<M&>(m).*SetHas)(on); };
    return a;
}

// A sub-message: present while it is not null; making it present sets an empty one.
template <class M, auto Get, auto Set>
constexpr FieldAccess message() {
    FieldAccess a = plain<M, Get, Set>();
    a.specified = [](const Message& m) { return (static_cast<const M&>(m).*Get)() != nullptr; };
    a.setSpecified = [](Message& m, bool on) {
        auto& typed = static_cast<M&>(m);
        using Ptr = SetterValue<Set>;
        // Switching on a message that is already there leaves it and its contents alone; only a
        // null one is replaced by an empty object.
        if (!on) {
            (typed.*Set)(nullptr);
        } else if (!(typed.*Get)()) {
            (typed.*Set)(std::make_shared<typename Ptr::element_type>());
        }
    };
    return a;
}

// A repeated field, through the getter of its vector (the non-const one, only read from in get and at).
template <class M, auto List>
constexpr FieldAccess repeated() {
    FieldAccess a;
    a.size = [](const Message& m) { return (const_cast<M&>(static_cast<const M&>(m)).*List)().size(); };
    a.at = [](const Message& m, std::size_t i) {
        const auto& list = (const_cast<M&>(static_cast<const M&>(m)).*List)();
        return toValue(list.at(i));
    };
    a.add = [](Message& m, const FieldValue& v) {
        auto& list = (static_cast<M&>(m).*List)();
        using Element = typename std::remove_cvref_t<decltype(list)>::value_type;
        if constexpr (IsSharedPtr<Element>::value) {
            auto element = fromValue<Element>(v);
            // fromValue turns an absent message into null, which is valid for a singular field, so
            // a list has to refuse it here.
            if (!element) wrongValue("a message (repeated elements are never null)");
            list.push_back(std::move(element));
        } else {
            list.push_back(fromValue<Element>(v));
        }
    };
    a.clear = [](Message& m) { (static_cast<M&>(m).*List)().clear(); };
    return a;
}

}  // namespace game::protocol::access
