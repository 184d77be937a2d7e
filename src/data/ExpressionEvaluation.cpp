/*
 * Parses a formula into a flat list of tokens and computes its value from that list. Evaluate
 * parses on first use and keeps the list, then works on a copy of it: unary operators first, then
 * a check that operands and operators alternate, then the binary operators in order of precedence.
 * Groups and calls are list items with their own Evaluate, so evaluation recurses through them,
 * bounded by a depth count for each thread. They share the variables table with their container,
 * but get the handler list as it stood when they were parsed.
 */
#include "data/ExpressionEvaluation.h"

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "data/ExpressionFunctionEval.h"
#include "data/ExpressionScanner.h"

namespace game::ExpressionEvaluation {

namespace {

// One count per thread, so evaluations running in parallel do not use up each other's limit.
thread_local int evaluationDepth = 0;

constexpr std::size_t npos = std::string_view::npos;

using Item = ExpressionEval::Item;
using BinaryOpPtr = std::shared_ptr<ExpressionEval::BinaryOp>;
using ExpressionPtr = std::shared_ptr<IExpression>;

// A group, call or variable is evaluated anew each time it is asked for; only finished values are
// returned as they are.
Value valueOf(const Item& item) {
    if (const auto* v = std::get_if<Value>(&item)) return *v;
    if (const auto* e = std::get_if<ExpressionPtr>(&item)) return (*e)->Evaluate();
    throw ArgumentError("An operator stands where an operand is expected");
}

// How an item is shown in the missing-operator message.
std::string textForm(const Item& item) {
    if (const auto* v = std::get_if<Value>(&item))
        return v->isText() ? "\"" + v->toText() + "\"" : v->toText();
    if (const auto* u = std::get_if<ExpressionEval::UnaryOp>(&item)) return u->Op();
    if (const auto* b = std::get_if<BinaryOpPtr>(&item)) return (*b)->ToString();
    return std::get<ExpressionPtr>(item)->ToString();
}

// `op` must be one of the four unary signs, since whatever is not matched above falls through to
// "~". That one works on 64 unsigned bits, so ~0 has all 64 set.
Value performUnaryOp(const std::string& op, const Value& operand) {
    if (op == "+") return operand.toDouble();
    if (op == "-") return -operand.toDouble();
    if (op == "!") return !operand.toBool();
    return ~operand.toUInt64();  // "~"
}

bool isComparison(std::string_view op) {
    return op == "<" || op == "<=" || op == ">" || op == ">=" || op == "==" || op == "=" || op == "!=";
}

// Comparison of two ordered values: `order` is negative, zero or positive; `same` is exact equality.
bool compare(std::string_view op, int order, bool same) {
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    // `order` may be 0 for texts that are not identical. Equality then rests on `same` alone: for
    // such a pair <=, >= and == are all false, and only != holds.
    if (op == "<=") return order < 0 || same;
    if (op == ">=") return order > 0 || same;
    if (op == "!=") return !same;
    return same;  // "==", "="
}

// The operand kinds are tried in a fixed order: a text on either side makes it a text operation,
// else a date on either side makes it a date operation, else both become doubles. Moving the date
// test up would turn joining a text and a date into an error.
Value doSpecialOperator(const std::string& op, const Value& left, const Value& right) {
    if (left.isText() || right.isText()) {
        const std::string l = left.toText(), r = right.toText();
        if (op == "+") return l + r;
        if (op == "-") throw ArgumentError("Operator '-' invalid for strings.");
        return compare(op, compareTexts(l, r), l == r);
    }
    if (left.isDateTime() || right.isDateTime()) {
        const DateTime l = left.toDateTime(), r = right.toDateTime();
        if (op == "+") throw ArgumentError("Operator '+' invalid for dates.");
        // The difference of two dates is a time span, negative when the left date is the earlier
        // one.
        if (op == "-") return TimeSpan{l.ticks - r.ticks};
        return compare(op, l.ticks < r.ticks ? -1 : (l.ticks > r.ticks ? 1 : 0), l.ticks == r.ticks);
    }
    const double l = left.toDouble(), r = right.toDouble();
    if (op == "+") return l + r;
    if (op == "-") return l - r;
    if (op == "==" || op == "=") return l == r;
    if (op == "!=") return l != r;
    if (op == "<") return l < r;
    if (op == "<=") return l <= r;
    if (op == ">") return l > r;
    return l >= r;  // ">="
}

Value performBinaryOp(const std::string& op, const Value& left, const Value& right) {
    if (op == "*") return left.toDouble() * right.toDouble();
    // A floating-point division: a zero divisor gives an infinity or NaN, whereas % below raises
    // an error.
    if (op == "/") return left.toDouble() / right.toDouble();
    if (op == "%") {
        const std::int64_t l = left.toInt64(), r = right.toInt64();
        if (r == 0) throw ArgumentError("Attempted to divide by zero.");
        return r == -1 ? std::int64_t{0} : l % r;  // the minimum value divided by -1 does not fit
    }
    if (op == "<<" || op == ">>") {
        const std::int64_t l = left.toInt64();
        // The mask keeps the count within 0 to 63, as shifting a 64-bit value further is
        // undefined. A count of 65 thus shifts by 1, and -1 shifts by 63.
        const int shift = right.toInt32() & 63;
        // The right shift is done on the signed value and keeps the sign, so -8 >> 1 is -4. The
        // left shift goes through unsigned, where bits pushed out at the top are simply dropped.
        if (op == ">>") return l >> shift;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(l) << shift);
    }
    if (op == "&") return left.toUInt64() & right.toUInt64();
    if (op == "^") return left.toUInt64() ^ right.toUInt64();
    if (op == "|") return left.toUInt64() | right.toUInt64();
    // Both operands are already evaluated here. When the left one decides the result, the right
    // one is merely not converted to a truth value, so it need not be convertible.
    if (op == "&&") return left.toBool() ? right.toBool() : false;
    if (op == "||") return left.toBool() ? true : right.toBool();
    if (op == "+" || op == "-" || isComparison(op)) return doSpecialOperator(op, left, right);
    throw ArgumentError("Unknown operator: [" + op + "]");
}

Value hexadecimalValue(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // Checked after the leading zeros are gone, so 0x0000000001 is accepted although it has ten
    // digits.
    if (digits.size() > 8) throw FormatError("Hexadecimal literal out of range: 0x" + std::string(digits));
    std::uint32_t bits = 0;
    for (char c : digits) {
        // Setting bit 0x20 turns an upper-case letter into its lower-case form, so 'A' and 'a'
        // both give 10. The caller must pass hexadecimal digits only.
        const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        bits = bits << 4 | static_cast<std::uint32_t>(d);
    }
    // The 32 bits are taken as a signed number: FFFFFFFF is -1 and 1F is 31.
    return static_cast<std::int32_t>(bits);
}

// Drops a backslash only where a quote follows it. Any other backslash stays, so \n remains two
// characters.
std::string unescapeQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') continue;
        out += text[i];
    }
    return out;
}

}  // namespace

// ---- helpers shared with calls ----

std::size_t findClosingParenthesis(std::string_view text, std::size_t from, bool respectQuotes,
                                   bool* insideQuotes) {
    // Starts at 1 for the parenthesis already passed. In "a*(b+c))" scanned from 0 the depth goes
    // 1, 2, 1, 0, and index 7 is returned.
    int depth = 1;
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (respectQuotes && c == '"' && !(i > 0 && text[i - 1] == '\\')) {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) return i;
        }
    }
    // Written only when no closing parenthesis was found, so a caller has to initialise its flag
    // before the call.
    if (insideQuotes) *insideQuotes = quoted;
    return npos;
}

EvaluationDepth::EvaluationDepth() {
    if (++evaluationDepth > Limit) {
        // The destructor does not run for an object whose constructor throws, so the count is
        // taken back here; otherwise each refusal would lower the limit for the rest of the
        // thread's life. Level 100 is allowed, level 101 throws.
        --evaluationDepth;
        throw ArgumentError("Expression nested too deeply");
    }
}

EvaluationDepth::~EvaluationDepth() {
    --evaluationDepth;
}

// ---- handlers ----

AdditionalFunctionEvent::Handler AdditionalFunctionEvent::attach(AdditionalFunctionEventHandler handler) {
    // std::function objects cannot be compared with each other, so the shared pointer serves as
    // the handler's identity for detach.
    auto shared = std::make_shared<const AdditionalFunctionEventHandler>(std::move(handler));
    attach(shared);
    return shared;
}

void AdditionalFunctionEvent::attach(Handler handler) {
    // A published list is never changed, as others may be reading it. A longer copy is built and
    // swapped in; if another thread swapped first, the failed exchange reloads `current` and the
    // copy is made again, so neither change is lost.
    List current = list_.load();
    List next;
    do {
        auto copy = current ? std::vector<Handler>(*current) : std::vector<Handler>();
        copy.push_back(handler);
        next = std::make_shared<const std::vector<Handler>>(std::move(copy));
    } while (!list_.compare_exchange_weak(current, next));
}

void AdditionalFunctionEvent::detach(const Handler& handler) {
    List current = list_.load();
    List next;
    do {
        if (!current) return;
        auto copy = *current;
        // Removes the first match only: a handler attached twice needs two detach calls.
        const auto it = std::find(copy.begin(), copy.end(), handler);
        if (it == copy.end()) return;
        copy.erase(it);
        next = std::make_shared<const std::vector<Handler>>(std::move(copy));
    } while (!list_.compare_exchange_weak(current, next));
}

bool AdditionalFunctionEvent::empty() const {
    const List list = list_.load();
    return !list || list->empty();
}

void AdditionalFunctionEvent::raise(const FunctionEval& sender, AdditionalFunctionEventArgs& args) const {
    // The list is held for the whole loop, so a handler that attaches or detaches others affects
    // the next raise, not this one. Every handler gets the same `args`, so a later one sees and
    // may replace the return value set by an earlier one.
    const List list = list_.load();
    if (!list) return;
    for (const auto& handler : *list) (*handler)(sender, args);
}

// ---- token objects ----

Value ExpressionEval::Variable::Evaluate() {
    // Looked up at evaluation, not at parsing, so a parsed formula follows later SetVariable
    // calls. An unknown name gives a default Value rather than an error.
    const auto it = _vals->find(_expr);
    return it == _vals->end() ? Value() : it->second;
}

ExpressionEval::BinaryOp::BinaryOp(std::string op)
    : _strOp(std::move(op)), _nPrecedence(DefinedRegex::Precedence(_strOp)) {}

void ExpressionEval::BinaryOpQueue::Enqueue(const BinaryOp* op, std::size_t place) {
    // The clamp keeps the index inside the array when a precedence lies outside 0 to 9. `op` is
    // not owned: the token list must outlive the queue.
    _oplist[std::clamp(op->Precedence(), 0, Levels - 1)].push_back(Entry{op, place});
    ++_count;
}

// Takes from the lowest precedence number that still has entries, in the order queued. _next moves
// forward instead of erasing, so taking an entry never shifts the others.
ExpressionEval::BinaryOpQueue::Entry ExpressionEval::BinaryOpQueue::Dequeue() {
    for (int level = 0; level < Levels; ++level) {
        if (_next[level] < _oplist[level].size()) {
            --_count;
            return _oplist[level][_next[level]++];
        }
    }
    throw InvalidOperationError("Queue empty.");
}

// ---- ExpressionEval ----

void ExpressionScope::SetVariable(const std::string& name, Value value) {
    // emplace leaves an existing entry untouched, so the old value has to go first. The table is
    // shared, so groups already parsed see the new value too.
    _variables->erase(name);
    _variables->emplace(name, std::move(value));
}

void ExpressionScope::ClearVariable(std::string_view name) {
    if (const auto it = _variables->find(name); it != _variables->end()) _variables->erase(it);
}

ExpressionEval::ExpressionEval() = default;

ExpressionEval::ExpressionEval(std::string_view expression) : ExpressionEval() {
    Expression(expression);
}

ExpressionEval::ExpressionEval(std::string_view expression, SharedVariables variables,
                               AdditionalFunctionEvent::List handlers)
    : ExpressionScope(std::move(variables), std::move(handlers)) {
    Expression(expression);
}

// Dropping the old list and the flag makes the next Evaluate parse the new text; syntax errors
// therefore surface there and not here.
void ExpressionEval::Expression(std::string_view text) {
    _expression = std::string(trimBlanks(text));
    _expressionlist.clear();
    _bParsed = false;
}

Value ExpressionEval::Evaluate() {
    // Comes first, so that parsing and evaluation both run inside the guarded level, and the level
    // is given back on a throw as well.
    EvaluationDepth depth;
    if (_expression.empty()) return std::int32_t{0};
    if (!_bParsed) ExecuteEvaluation();
    return EvaluateList();
}

Value ExpressionEval::Evaluate(std::string_view expression) {
    return ExpressionEval(expression).Evaluate();
}

void ExpressionEval::ExecuteEvaluation() {
    // A failed parse leaves the evaluator unparsed with an empty list.
    std::vector<Item> list;
    std::size_t pos = 0;
    while (pos < _expression.size()) pos = NextToken(pos, list);
    _expressionlist = std::move(list);
    _bParsed = true;
}

std::size_t ExpressionEval::NextToken(std::size_t pos, std::vector<Item>& list) {
    const std::string_view text = _expression;
    if (const std::size_t blanks = DefinedRegex::WhiteSpaceAt(text, pos); blanks > 0) return pos + blanks;

    // The kinds are tried in the order of TokenKind and the first match wins, so that order
    // decides wherever two kinds could match the same text.
    for (int k = 0; k < TokenKindCount; ++k) {
        const auto kind = static_cast<TokenKind>(k);
        const auto m = DefinedRegex::MatchAt(kind, text, pos);
        if (!m) continue;
        const std::size_t end = m->start + m->length;
        switch (kind) {
            case TokenKind::Parenthesis:
            case TokenKind::Function: {
                bool insideQuotes = false;
                // `end` is just past the opening parenthesis. For "(1+2)*3" at 0 it is 1 and
                // `close` is 4, so the group gets "1+2" and scanning goes on at 5. A group gets
                // its inner text, a call its name and both parentheses.
                const std::size_t close = findClosingParenthesis(text, end, true, &insideQuotes);
                if (close == npos)
                    throw ArgumentError(insideQuotes ? "Missing \" in Expression"
                                                     : "Missing ) in Expression");
                // Inner expressions keep the list taken here. A handler attached after the first
                // Evaluate does not reach groups and calls already parsed, until the text is set
                // again.
                const auto handlers = AdditionalFunction.handlers();
                if (kind == TokenKind::Parenthesis)
                    list.emplace_back(std::make_shared<ExpressionEval>(text.substr(end, close - end),
                                                                       _variables, handlers));
                else
                    list.emplace_back(std::make_shared<FunctionEval>(text.substr(pos, close + 1 - pos),
                                                                     _variables, handlers));
                return close + 1;
            }
            case TokenKind::Variable:
                list.emplace_back(std::make_shared<Variable>(std::string(m->group), _variables));
                break;
            case TokenKind::UnaryOp:
                list.emplace_back(UnaryOp(std::string(m->group)));
                break;
            case TokenKind::Hexadecimal:
                list.emplace_back(hexadecimalValue(m->group));
                break;
            case TokenKind::Boolean:
                // Tells the two words apart by length: "true" has four letters, "false" five.
                list.emplace_back(Value(m->group.size() == 4));
                break;
            case TokenKind::DateTime:
                list.emplace_back(Value(parseDateTime(m->group)));
                break;
            case TokenKind::TimeSpan: {
                const auto ticks = DefinedRegex::TimeSpanTicks(m->group);
                if (!ticks)
                    throw FormatError("Time span out of range: " + std::string(text.substr(pos, m->length)));
                list.emplace_back(Value(TimeSpan{*ticks}));
                break;
            }
            case TokenKind::Numeric:
                // Numeric literals become doubles even when written without a fraction.
                list.emplace_back(Value(std::string(m->group)).toDouble());
                break;
            case TokenKind::String:
                list.emplace_back(Value(unescapeQuotes(m->group)));
                break;
            case TokenKind::BinaryOp:
                list.emplace_back(std::make_shared<BinaryOp>(std::string(m->group)));
                break;
        }
        return end;
    }

    // Looks for the next place where a token could start, so that the message quotes only the
    // unreadable stretch. If there is none, it quotes the whole expression.
    const std::size_t start = DefinedRegex::EarliestTokenStart(text, pos + 1);
    if (start == npos) throw ArgumentError("Invalid expression construction: \"" + _expression + "\".");
    throw ArgumentError("Invalid token in expression: [" +
                        std::string(trimBlanks(text.substr(pos, start - pos))) + "]");
}

Value ExpressionEval::EvaluateList() {
    // Unary pass on a copy, so that the parsed list can be evaluated again.
    std::vector<Item> items;
    items.reserve(_expressionlist.size());
    for (std::size_t i = 0; i < _expressionlist.size(); ++i) {
        if (const auto* unary = std::get_if<UnaryOp>(&_expressionlist[i])) {
            if (i + 1 >= _expressionlist.size())
                throw ArgumentError("Missing operand of [" + unary->Op() + "]");
            // A unary operator takes the item right after it, before any binary operator runs:
            // -2+5 becomes the items -2, + and 5. The increment skips the operand just used. Two
            // unary operators in a row raise an error, as valueOf refuses an operator.
            items.emplace_back(performUnaryOp(unary->Op(), valueOf(_expressionlist[++i])));
        } else {
            items.push_back(_expressionlist[i]);
        }
    }

    std::string missing;
    // Operators belong at the odd places. After one, the scan skips its right operand; otherwise
    // it notes the gap and moves by one, so all gaps land in one message. For 1 2 + 3 it reports
    // the gap between 1 and 2, then finds the + in place.
    for (std::size_t i = 1; i < items.size();) {
        if (const auto* op = std::get_if<BinaryOpPtr>(&items[i])) {
            if (i == items.size() - 1)
                throw ArgumentError("Expression cannot end in a binary operation: [" + (*op)->Op() + "]");
            i += 2;
        } else {
            missing += "\n" + textForm(items[i - 1]) + " [?] " + textForm(items[i]);
            i += 1;
        }
    }
    if (!missing.empty()) throw ArgumentError("Missing binary operator: " + missing);

    // Items as a linked list, so that each operator finds its current neighbours at once.
    std::vector<std::size_t> prev(items.size()), next(items.size());
    BinaryOpQueue queue;
    for (std::size_t i = 0; i < items.size(); ++i) {
        prev[i] = i == 0 ? npos : i - 1;
        next[i] = i + 1 == items.size() ? npos : i + 1;
        if (const auto* op = std::get_if<BinaryOpPtr>(&items[i])) queue.Enqueue(op->get(), i);
    }
    while (queue.Count() > 0) {
        const auto [op, place] = queue.Dequeue();
        const std::size_t left = prev[place], right = next[place];
        // Reached by an expression that is nothing but a binary operator, which the scan above
        // does not look at because it starts at the second item.
        if (left == npos || right == npos) throw ArgumentError("Missing operand of [" + op->Op() + "]");
        const Value l = valueOf(items[left]);
        const Value r = valueOf(items[right]);
        // The result replaces the left operand, and the operator and right operand drop out of the
        // links. If * ranks before +, 2+3*4 first puts 12 in place of the 3 and ends the list
        // there; the + then finds that 12 as its right neighbour and puts 14 in place of the 2.
        items[left] = performBinaryOp(op->Op(), l, r);
        next[left] = next[right];
        if (next[right] != npos) prev[next[right]] = left;
    }
    // Results always move left, so the last one ends up in the first item. A single operand
    // without operators is evaluated only here.
    return valueOf(items.front());
}

}  // namespace game::ExpressionEvaluation
