#include "data/ExpressionFunctionEval.h"

#include <map>

#include "base/Errors.h"
#include "data/ExpressionFunctions.h"
#include "data/ExpressionScanner.h"

namespace game::ExpressionEvaluation {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Splits at the commas outside parentheses and text literals.
std::vector<std::string_view> splitArguments(std::string_view text) {
    std::vector<std::string_view> pieces;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && !(i > 0 && text[i - 1] == '\\')) {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '(') ++depth;
            if (c == ')') --depth;
            if (c == ',' && depth == 0) {
                pieces.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

FunctionEval::FunctionEval() = default;

FunctionEval::FunctionEval(std::string_view expression) : FunctionEval() {
    Expression(expression);
}

FunctionEval::FunctionEval(std::string_view expression, SharedVariables variables,
                           AdditionalFunctionEvent::List handlers)
    : ExpressionScope(std::move(variables), std::move(handlers)) {
    Expression(expression);
}

FunctionEval::~FunctionEval() = default;

void FunctionEval::Expression(std::string_view text) {
    _expression = text;
    _function.clear();
    _bParsed = false;
    _params.reset();
}

Value FunctionEval::Evaluate() {
    EvaluationDepth depth;
    if (!_bParsed) ParseFunction();
    return ExecuteFunction();
}

Value FunctionEval::Evaluate(std::string_view expression) {
    return FunctionEval(expression).Evaluate();
}

void FunctionEval::ParseFunction() {
    _function.clear();
    _params.reset();
    if (const auto m = DefinedRegex::FindFunction(_expression, 0)) {
        const std::size_t open = m->start + m->length;
        const std::size_t close = findClosingParenthesis(_expression, open, true);
        if (close == npos) throw ArgumentError("Missing ')' in Expression");
        const std::string_view argumentText = std::string_view(_expression).substr(open, close - open);
        if (!argumentText.empty()) {
            std::vector<std::unique_ptr<ExpressionEval>> params;
            const auto handlers = AdditionalFunction.handlers();
            for (std::string_view piece : splitArguments(argumentText))
                params.push_back(std::make_unique<ExpressionEval>(piece, _variables, handlers));
            _params = std::move(params);
        }
        _function = std::string(m->group);
    }
    _bParsed = true;
}

Value FunctionEval::ExecuteFunction() {
    // Every argument is evaluated before the function looks at any of them.
    std::optional<std::vector<Value>> args;
    if (_params) {
        args.emplace();
        args->reserve(_params->size());
        for (const auto& param : *_params) args->push_back(param->Evaluate());
    }
    const CallContext context{_variables, AdditionalFunction.handlers()};
    if (auto result = CallBuiltinFunction(lowerCase(_function), args, context)) return std::move(*result);
    AdditionalFunctionEventArgs eventArgs(_function, std::move(args));
    AdditionalFunction.raise(*this, eventArgs);
    return eventArgs.ReturnValue();
}

std::string FunctionEval::Replace() {
    const std::string_view text = _expression;
    std::map<std::string, std::string, std::less<>> calls;  // one evaluation per distinct call text
    std::string out;
    std::size_t cursor = 0;
    // The next call and reference are searched again only once the cursor has passed them.
    std::optional<DefinedRegex::Match> call = DefinedRegex::FindFunction(text, 0);
    std::optional<DefinedRegex::Match> reference = DefinedRegex::FindVariable(text, 0);
    for (;;) {
        if (call && call->start < cursor) call = DefinedRegex::FindFunction(text, cursor);
        if (reference && reference->start < cursor) reference = DefinedRegex::FindVariable(text, cursor);
        if (!call && !reference) break;
        if (call && (!reference || call->start < reference->start)) {
            const std::size_t close = findClosingParenthesis(text, call->start + call->length, false);
            if (close == npos) throw ArgumentError("Missing ')' in Expression");
            const std::string_view callText = text.substr(call->start, close + 1 - call->start);
            auto it = calls.find(callText);
            if (it == calls.end()) {
                FunctionEval inner(callText, _variables, AdditionalFunction.handlers());
                it = calls.emplace(std::string(callText), inner.Evaluate().toText()).first;
            }
            out.append(text.substr(cursor, call->start - cursor)).append(it->second);
            cursor = close + 1;
        } else {
            const auto value = _variables->find(reference->group);
            out.append(text.substr(cursor, reference->start - cursor));
            if (value != _variables->end()) out.append(value->second.toText());
            cursor = reference->start + reference->length;
        }
    }
    out.append(text.substr(cursor));
    return out;
}

std::string FunctionEval::Replace(std::string_view text) {
    return FunctionEval(text).Replace();
}

std::string FunctionEval::Replace(std::string_view text, AdditionalFunctionEventHandler handler) {
    FunctionEval call(text);
    if (handler) call.AdditionalFunction.attach(std::move(handler));
    return call.Replace();
}

std::string FunctionEval::ReplaceEx(std::string_view text) {
    if (text.empty()) return {};
    Expression(text);
    return Replace();
}

}  // namespace game::ExpressionEvaluation
