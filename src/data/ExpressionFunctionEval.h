#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ExpressionEvaluation.h"

namespace game::ExpressionEvaluation {

// One call of the expression language: a name, optional blanks, "(" arguments ")". Built-in names
// (any letter case) run here; other names are asked of the attached handlers.
class FunctionEval : public IExpression, public ExpressionScope {
public:
    FunctionEval();
    explicit FunctionEval(std::string_view expression);
    // A call inside an expression: shares its variables and gets its handlers.
    FunctionEval(std::string_view expression, SharedVariables variables,
                 AdditionalFunctionEvent::List handlers);
    ~FunctionEval() override;

    std::string ToString() const override { return _expression; }
    const std::string& Expression() const override { return _expression; }
    void Expression(std::string_view text) override;
    const std::string& Name() const { return _function; }

    Value Evaluate() override;
    static Value Evaluate(std::string_view expression);
    static Value Evaluate(std::string_view expression, AdditionalFunctionEventHandler handler) {
        return EvaluateOnce<FunctionEval>(expression, std::move(handler));
    }

    // The text with every call and every variable reference replaced by the text form of its value.
    // Each is replaced once, left to right: a value's own text is never searched again, so a value
    // that contains a call or reference cannot make the substitution run for ever.
    std::string Replace();
    static std::string Replace(std::string_view text);
    static std::string Replace(std::string_view text, AdditionalFunctionEventHandler handler);
    std::string ReplaceEx(std::string_view text);  // empty text gives the empty text

private:
    void ParseFunction();
    Value ExecuteFunction();

    std::string _expression;
    std::string _function;
    bool _bParsed = false;
    std::optional<std::vector<std::unique_ptr<ExpressionEval>>> _params;
};

}  // namespace game::ExpressionEvaluation
