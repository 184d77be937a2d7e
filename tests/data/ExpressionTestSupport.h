#pragma once
#include <ostream>
#include <string_view>

#include "data/ExpressionEvaluation.h"
#include "data/ExpressionFunctionEval.h"

namespace game::ExpressionEvaluation {

// How a failed expectation shows a value: its kind and its text.
inline void PrintTo(const Value& value, std::ostream* os) {
    *os << static_cast<int>(value.kind()) << ":" << value.toText();
}

// The value of an expression text.
inline Value eval(std::string_view text) {
    return ExpressionEval::Evaluate(text);
}

}  // namespace game::ExpressionEvaluation
