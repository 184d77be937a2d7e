#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace game::protocol {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised by the generated code for every protocol enumeration:
//   kTypeName, members() (in number order), name(E) (empty for a number that is no member),
//   fromName(text), fromNumber(number).
template <class E>
struct EnumTraits;

template <class E>
std::string_view enumName(E value) {
    return EnumTraits<E>::name(value);
}
template <class E>
std::optional<E> enumFromName(std::string_view name) {
    return EnumTraits<E>::fromName(name);
}
template <class E>
std::optional<E> enumFromNumber(std::int32_t number) {
    return EnumTraits<E>::fromNumber(number);
}

// The enumeration mapping of the codec, in both directions: only members cross the wire.
template <class E>
std::int32_t enumToWire(E value) {
    const auto number = static_cast<std::int32_t>(value);
    if (EnumTraits<E>::name(value).empty())
        throw ArgumentError(std::string("no ") + std::string(EnumTraits<E>::kTypeName) +
                            " member has the number " + std::to_string(number));
    return number;
}
template <class E>
E enumFromWire(std::int32_t number) {
    if (const auto value = EnumTraits<E>::fromNumber(number)) return *value;
    throw MalformedInputError(std::string("no ") + std::string(EnumTraits<E>::kTypeName) +
                              " member has the number " + std::to_string(number));
}

}  // namespace game::protocol
