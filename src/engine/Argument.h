#pragma once
#include <string>
#include <variant>

#include "engine/Ref.h"

namespace engine {

// The one value a message, an invoke or a bound event call carries: none, a number, a text or an object.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine
