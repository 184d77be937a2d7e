#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ExpressionEvaluation.h"

namespace game::ExpressionEvaluation {

// What a built-in function may need of its call besides the arguments.
struct CallContext {
    SharedVariables variables;
    AdditionalFunctionEvent::List handlers;
};

// Runs the built-in function of the lower-case name; nothing when no built-in has that name.
std::optional<Value> CallBuiltinFunction(std::string_view lowerName,
                                         const std::optional<std::vector<Value>>& args,
                                         const CallContext& context);

// The numeric and date format patterns of "fmtnum" and "fmtdate" (fixed conventions, English names).
std::string FormatNumber(double value, std::string_view format);
std::string FormatDate(const DateTime& value, std::string_view format);

}  // namespace game::ExpressionEvaluation
