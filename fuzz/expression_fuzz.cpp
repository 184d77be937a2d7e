// Any text is a formula from downloaded game data: it must give a value or one of the client's errors,
// never a crash, a hang or another exception.
#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Errors.h"
#include "data/ExpressionEvaluation.h"
#include "data/ExpressionFunctionEval.h"

using namespace game::ExpressionEvaluation;

FUZZ_TARGET(expression) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ExpressionEval eval(text);
    eval.SetVariable("x", 2.0);
    for (int round = 0; round < 2; ++round) {  // the second round runs the parsed list again
        try {
            (void)eval.Evaluate().toText();
        } catch (const game::GameError&) {
        }
    }
    try {
        (void)FunctionEval::Replace(text);
    } catch (const game::GameError&) {
    }
    return 0;
}
