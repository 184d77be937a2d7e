#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/ExpressionValue.h"

// The formula evaluator of the game data: a one-line expression language of numbers, texts, dates,
// variables, groups, operators and function calls.
namespace game::ExpressionEvaluation {

class FunctionEval;

// Variables by exact name; one table is shared by an expression and every group and call in it.
using VariableTable = std::map<std::string, Value, std::less<>>;
using SharedVariables = std::shared_ptr<VariableTable>;

// What a host is asked when a call names no built-in function.
class AdditionalFunctionEventArgs {
public:
    AdditionalFunctionEventArgs(std::string name, std::optional<std::vector<Value>> parameters)
        : _name(std::move(name)), _parameters(std::move(parameters)) {}

    const std::string& Name() const { return _name; }
    const Value& ReturnValue() const { return _return; }
    void ReturnValue(Value value) { _return = std::move(value); }
    // A copy of the argument values; nothing when the call has no arguments.
    std::optional<std::vector<Value>> GetParameters() const { return _parameters; }

private:
    std::string _name;
    std::optional<std::vector<Value>> _parameters;
    Value _return;
};

using AdditionalFunctionEventHandler =
    std::function<void(const FunctionEval& sender, AdditionalFunctionEventArgs& args)>;

// An ordered list of handlers. Attach and detach swap the whole list atomically, so a list handed to
// a group or call stays as it was when it was handed over.
class AdditionalFunctionEvent {
public:
    using Handler = std::shared_ptr<const AdditionalFunctionEventHandler>;
    using List = std::shared_ptr<const std::vector<Handler>>;

    AdditionalFunctionEvent() = default;
    explicit AdditionalFunctionEvent(List list) : list_(std::move(list)) {}

    // Returns the handle that detaches the handler again.
    Handler attach(AdditionalFunctionEventHandler handler);
    void attach(Handler handler);
    void detach(const Handler& handler);  // a handler that is not attached changes nothing
    List handlers() const { return list_.load(); }
    bool empty() const;
    void raise(const FunctionEval& sender, AdditionalFunctionEventArgs& args) const;

private:
    std::atomic<List> list_;
};

// What an expression and a call share with the groups and calls inside them: the variables table
// and the handlers for names that are not built in.
class ExpressionScope {
public:
    void SetVariable(const std::string& name, Value value);  // replaces any value under the name
    void ClearVariable(std::string_view name);

    // Handlers asked for function names that are not built in.
    AdditionalFunctionEvent AdditionalFunction;

protected:
    ExpressionScope() : _variables(std::make_shared<VariableTable>()) {}
    ExpressionScope(SharedVariables variables, AdditionalFunctionEvent::List handlers)
        : AdditionalFunction(std::move(handlers)), _variables(std::move(variables)) {}

    // Runs `T(text).Evaluate()` with `handler` attached first.
    template <class T>
    static Value EvaluateOnce(std::string_view text, AdditionalFunctionEventHandler handler) {
        T expression(text);
        if (handler) expression.AdditionalFunction.attach(std::move(handler));
        return expression.Evaluate();
    }

    SharedVariables _variables;
};

class IExpression {
public:
    virtual ~IExpression() = default;
    virtual std::string ToString() const = 0;  // text form
    virtual const std::string& Expression() const = 0;
    virtual void Expression(std::string_view text) = 0;
    virtual Value Evaluate() = 0;
};

class ExpressionEval : public IExpression, public ExpressionScope {
public:
    class Variable : public IExpression {
    public:
        Variable(std::string name, SharedVariables variables)
            : _expr(std::move(name)), _vals(std::move(variables)) {}
        std::string ToString() const override { return "@(" + _expr + ")"; }
        const std::string& Expression() const override { return _expr; }
        void Expression(std::string_view text) override { _expr = text; }
        Value Evaluate() override;

    private:
        std::string _expr;
        SharedVariables _vals;
    };

    class UnaryOp {
    public:
        explicit UnaryOp(std::string op) : _strOp(std::move(op)) {}
        const std::string& Op() const { return _strOp; }

    private:
        std::string _strOp;
    };

    class BinaryOp {
    public:
        explicit BinaryOp(std::string op);
        const std::string& Op() const { return _strOp; }
        int Precedence() const { return _nPrecedence; }
        std::string ToString() const { return _strOp; }

    private:
        std::string _strOp;
        int _nPrecedence;
    };

    // Operators in the order they are applied: by precedence number, equal numbers in the order
    // queued (an operator goes before the first queued one of a strictly greater number). Each entry
    // keeps the operator's place in the token list.
    class BinaryOpQueue {
    public:
        struct Entry {
            const BinaryOp* op;
            std::size_t place;
        };
        void Enqueue(const BinaryOp* op, std::size_t place);
        Entry Dequeue();
        std::size_t Count() const { return _count; }

    private:
        static constexpr int Levels = 10;
        std::vector<Entry> _oplist[Levels];  // one run per precedence number, read from _next
        std::size_t _next[Levels] = {};
        std::size_t _count = 0;
    };

    using Item = std::variant<Value, UnaryOp, std::shared_ptr<BinaryOp>, std::shared_ptr<IExpression>>;

    ExpressionEval();
    explicit ExpressionEval(std::string_view expression);
    // A group or argument: shares the variables of its container and gets its handlers.
    ExpressionEval(std::string_view expression, SharedVariables variables,
                   AdditionalFunctionEvent::List handlers);

    std::string ToString() const override { return "(" + _expression + ")"; }
    const std::string& Expression() const override { return _expression; }
    void Expression(std::string_view text) override;  // stored trimmed; parsed again on next use

    Value Evaluate() override;
    bool EvaluateBool() { return Evaluate().toBool(); }
    std::int32_t EvaluateInt() { return Evaluate().toInt32(); }
    double EvaluateDouble() { return Evaluate().toDouble(); }
    std::int64_t EvaluateLong() { return Evaluate().toInt64(); }

    static Value Evaluate(std::string_view expression);
    static Value Evaluate(std::string_view expression, AdditionalFunctionEventHandler handler) {
        return EvaluateOnce<ExpressionEval>(expression, std::move(handler));
    }

private:
    void ExecuteEvaluation();
    std::size_t NextToken(std::size_t pos, std::vector<Item>& list);
    Value EvaluateList();

    std::vector<Item> _expressionlist;
    std::string _expression;
    bool _bParsed = false;
};

// Guards every nested evaluation (groups, calls, "expr", substitution) against unbounded depth: a
// downloaded formula may nest deeper than the stack allows, and then gets an ArgumentError instead.
class EvaluationDepth {
public:
    static constexpr int Limit = 100;
    EvaluationDepth();
    ~EvaluationDepth();
    EvaluationDepth(const EvaluationDepth&) = delete;
    EvaluationDepth& operator=(const EvaluationDepth&) = delete;
};

// Scans from just after an opening parenthesis to its closing one, quotes kept apart when
// `respectQuotes` (a quote no backslash precedes switches in and out). The index of the closing
// parenthesis, or npos; `insideQuotes` tells whether the text ended inside a text literal.
std::size_t findClosingParenthesis(std::string_view text, std::size_t from, bool respectQuotes,
                                   bool* insideQuotes = nullptr);

}  // namespace game::ExpressionEvaluation
