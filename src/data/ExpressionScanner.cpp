/*
 * Matches the tokens of an expression, one hand-written matcher for a kind, against the whole text
 * at a given position. MatchAt picks the matcher by kind and hands back start, length and the
 * inner text as a view into the caller's buffer, so that buffer must outlive the match.
 * EarliestTokenStart and FindFunction build on the same matchers to search forward, while date
 * literals lean on scanDateText for their extent. Matching settles the shape of a token; the value
 * of a time span is worked out afterwards by TimeSpanTicks. No state is kept between calls.
 */
#include "data/ExpressionScanner.h"

#include <array>

#include "data/ExpressionValue.h"

namespace game::ExpressionEvaluation {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Tried in this order, so the two-character operators win over their one-character prefixes.
constexpr std::array<std::string_view, 19> BinaryOps = {
    "<<", ">>", "+", "-", "*", "/", "%", "&&", "||", "&", "|", "^", "==", "!=", ">=", "<=", "=", "<", ">"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds the text but not `word`, so `word` must be given in lower case. `pos` may not exceed the
// text size, or the unsigned subtraction wraps and the length test no longer protects the loop.
bool startsWithIgnoreCase(std::string_view text, std::size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[pos + i]) != word[i]) return false;
    return true;
}

std::size_t digitRun(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - pos;
}

// Every binary operator ends in one of these characters.
bool endsOperator(char c) {
    return c == '<' || c == '>' || c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '&' ||
           c == '|' || c == '^' || c == '=';
}

// The text before `pos`, blanks skipped, ends in an operator.
bool afterOperator(std::string_view text, std::size_t pos) {
    while (pos > 0 && isBlankChar(text[pos - 1])) --pos;
    return pos > 0 && endsOperator(text[pos - 1]);
}

// The two ends of the text count as non-word characters: in "12" position 2 is a boundary, since
// '2' lies before it and nothing after.
bool wordBoundary(std::string_view text, std::size_t pos) {
    const bool before = pos > 0 && DefinedRegex::IsWordChar(text[pos - 1]);
    const bool after = pos < text.size() && DefinedRegex::IsWordChar(text[pos]);
    return before != after;
}

// Digits, optional point and digits, optional E, minus and digits, then a word boundary; the
// alternatives in the order a backtracking matcher tries them. Only a non-empty match counts.
std::size_t numberAt(std::string_view text, std::size_t pos) {
    // Prefers the fraction, but gives it up when no boundary follows it: in "1.5x" the end after
    // '5' fails, the end after '1' holds because of the point, and the number is just "1".
    const auto tail = [&](std::size_t at) -> std::size_t {  // fraction and exponent after `at`
        const auto exponent = [&](std::size_t from) -> std::size_t {
            if (from < text.size() && text[from] == 'E') {
                std::size_t digitsAt = from + 1;
                // A minus is taken but a plus is not. An exponent whose end is no boundary falls
                // back to stopping before the 'E', which fails too when a digit precedes it, as in
                // "2E3x".
                if (digitsAt < text.size() && text[digitsAt] == '-') ++digitsAt;
                const std::size_t run = digitRun(text, digitsAt);
                if (run > 0 && wordBoundary(text, digitsAt + run)) return digitsAt + run;
            }
            return wordBoundary(text, from) ? from : npos;
        };
        if (at < text.size() && text[at] == '.') {
            const std::size_t run = digitRun(text, at + 1);
            if (run > 0) {
                if (const std::size_t end = exponent(at + 1 + run); end != npos) return end;
            }
        }
        return exponent(at);
    };
    const std::size_t intRun = digitRun(text, pos);
    if (intRun > 0) {
        if (const std::size_t end = tail(pos + intRun); end != npos) return end - pos;
        // Fewer integer digits leave a digit next, which neither a point, an E nor a boundary allows.
    }
    // Without integer digits ".5" still matches with length 2. At the start of a word such as
    // "abc" the tail ends where it began, so the length is 0 and reads as no match.
    const std::size_t end = tail(pos);
    return end == npos ? 0 : end - pos;
}

std::optional<DefinedRegex::Match> stringAt(std::string_view text, std::size_t pos) {
    if (text[pos] != '"' || pos + 1 >= text.size()) return std::nullopt;
    // The empty literal is settled first, because the loop below needs at least one character
    // between the quotes.
    if (text[pos + 1] == '"') return DefinedRegex::Match{pos, 2, text.substr(pos + 1, 0)};
    for (std::size_t j = pos + 2; j < text.size(); ++j) {
        if (j >= pos + 3 && text[j - 2] == '\n') break;  // the lazy run stops at a line break
        // Looks one character back, so a quote right after a backslash does not close the literal;
        // the backslash stays in the group as written.
        if (text[j] == '"' && text[j - 1] != '\\')
            return DefinedRegex::Match{pos, j + 1 - pos, text.substr(pos + 1, j - pos - 1)};
    }
    return std::nullopt;
}

std::optional<DefinedRegex::Match> variableAt(std::string_view text, std::size_t pos) {
    if (text[pos] != '@' || pos + 1 >= text.size() || text[pos + 1] != '(') return std::nullopt;
    std::size_t end = pos + 2;
    while (end < text.size() &&
           (text[end] == '@' || DefinedRegex::IsWordChar(text[end]) || isBlankChar(text[end])))
        ++end;
    if (end == pos + 2 || end >= text.size() || text[end] != ')') return std::nullopt;
    return DefinedRegex::Match{pos, end + 1 - pos, text.substr(pos + 2, end - pos - 2)};
}

std::optional<DefinedRegex::Match> functionAt(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && DefinedRegex::IsWordChar(text[end])) ++end;
    if (end == pos) return std::nullopt;
    std::size_t paren = end;
    while (paren < text.size() && isBlankChar(text[paren])) ++paren;
    if (paren >= text.size() || text[paren] != '(') return std::nullopt;
    // The length runs through the opening parenthesis, while the group holds the name alone: "max
    // (" has length 5 and group "max". A `pos` inside a word would give the rest of that word as
    // the name.
    return DefinedRegex::Match{pos, paren + 1 - pos, text.substr(pos, end - pos)};
}

std::optional<DefinedRegex::Match> timeSpanAt(std::string_view text, std::size_t pos) {
    if (text.compare(pos, 4, "@ts(") != 0) return std::nullopt;
    std::size_t i = pos + 4;
    const std::size_t daysRun = digitRun(text, i);
    // Digits not followed by a point are left unread here, since they are the hours and field(2)
    // reads them again.
    if (daysRun > 0 && i + daysRun < text.size() && text[i + daysRun] == '.') i += daysRun + 1;
    const auto field = [&](std::size_t maxDigits) {
        const std::size_t run = digitRun(text, i);
        if (run == 0 || run > maxDigits) return false;
        i += run;
        return true;
    };
    if (!field(2) || i >= text.size() || text[i++] != ':' || !field(2)) return std::nullopt;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!field(3)) return std::nullopt;
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (!field(3)) return std::nullopt;
        }
    }
    if (i >= text.size() || text[i] != ')') return std::nullopt;
    return DefinedRegex::Match{pos, i + 1 - pos, text.substr(pos + 4, i - pos - 4)};
}

std::optional<DefinedRegex::Match> dateAt(std::string_view text, std::size_t pos) {
    if (!startsWithIgnoreCase(text, pos, "@dt(")) return std::nullopt;
    const auto date = scanDateText(text, pos + 4);
    // The literal must close right after the scanned date. Its numbers are not checked here, so
    // 13/45/2020 matches and is refused once dateTimeOf converts it.
    if (!date || date->end >= text.size() || text[date->end] != ')') return std::nullopt;
    return DefinedRegex::Match{pos, date->end + 1 - pos, text.substr(pos + 4, date->end - pos - 4)};
}

}  // namespace

bool DefinedRegex::IsWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Follows the order of the C operators, 0 for those that bind tightest; "=" ranks with "==". Other
// text would also get 9, so pass one of the binary operators.
int DefinedRegex::Precedence(std::string_view op) {
    if (op == "*" || op == "/" || op == "%") return 0;
    if (op == "+" || op == "-") return 1;
    if (op == "<<" || op == ">>") return 2;
    if (op == "<" || op == "<=" || op == ">" || op == ">=") return 3;
    if (op == "==" || op == "=" || op == "!=") return 4;
    if (op == "&") return 5;
    if (op == "^") return 6;
    if (op == "|") return 7;
    if (op == "&&") return 8;
    return 9;  // "||"
}

std::optional<std::int64_t> DefinedRegex::TimeSpanTicks(std::string_view inside) {
    // The inside was matched already: digits separated by '.', ':', ':', '.'; a '.' before the first
    // ':' ends the days.
    std::int64_t parts[5] = {0, 0, 0, 0, 0};  // days, hours, minutes, seconds, milliseconds
    const std::size_t firstColon = inside.find(':');
    // Looks for the point before the first colon: "1.02:03" has days and fills 1, 2, 3 from index
    // 0, while "0:0:1.5" starts at the hours and its point leads to the milliseconds.
    const bool hasDays = inside.substr(0, firstColon).find('.') != std::string_view::npos;
    int field = hasDays ? 0 : 1;
    for (char c : inside) {
        if (isDigit(c)) {
            if (__builtin_mul_overflow(parts[field], 10, &parts[field]) ||
                __builtin_add_overflow(parts[field], c - '0', &parts[field]))
                return std::nullopt;
        } else {
            // At most four separators can occur in a matched inside, which keeps the index within
            // the five parts; other text could run past the array.
            ++field;
        }
    }
    constexpr std::int64_t unit[5] = {DateTime::TicksPerDay, DateTime::TicksPerHour, DateTime::TicksPerMinute,
                                      DateTime::TicksPerSecond, DateTime::TicksPerMillisecond};
    std::int64_t total = 0;
    for (int i = 0; i < 5; ++i) {
        std::int64_t ticks = 0;
        // Fields are summed with no upper limit of their own, so 90 minutes simply count as an
        // hour and a half, and the 5 in "0:0:1.5" is 5 milliseconds.
        if (__builtin_mul_overflow(parts[i], unit[i], &ticks) || __builtin_add_overflow(total, ticks, &total))
            return std::nullopt;
    }
    return total;
}

std::size_t DefinedRegex::WhiteSpaceAt(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && isBlankChar(text[end])) ++end;
    return end - pos;
}

std::optional<DefinedRegex::Match> DefinedRegex::MatchAt(TokenKind kind, std::string_view text,
                                                         std::size_t pos) {
    if (pos >= text.size()) return std::nullopt;
    const char c = text[pos];
    switch (kind) {
        case TokenKind::Parenthesis:
            if (c == '(') return Match{pos, 1, {}};
            return std::nullopt;
        case TokenKind::Variable:
            return variableAt(text, pos);
        case TokenKind::UnaryOp:
            // The operand must follow directly, and the position test is the exact opposite of the
            // one for BinaryOp, so a sign cannot be both: in "a - -5" the first '-' is binary and
            // the second unary.
            if ((c == '+' || c == '-' || c == '!' || c == '~') && pos + 1 < text.size() &&
                (IsWordChar(text[pos + 1]) || text[pos + 1] == '(') && (pos == 0 || afterOperator(text, pos)))
                return Match{pos, 1, text.substr(pos, 1)};
            return std::nullopt;
        case TokenKind::Hexadecimal: {
            if (c != '0' || pos + 1 >= text.size() || text[pos + 1] != 'x') return std::nullopt;
            std::size_t end = pos + 2;
            while (end < text.size() && isHexDigit(text[end])) ++end;
            if (end == pos + 2) return std::nullopt;
            return Match{pos, end - pos, text.substr(pos + 2, end - pos - 2)};
        }
        case TokenKind::Boolean:
            if (startsWithIgnoreCase(text, pos, "true")) return Match{pos, 4, text.substr(pos, 4)};
            if (startsWithIgnoreCase(text, pos, "false")) return Match{pos, 5, text.substr(pos, 5)};
            return std::nullopt;
        case TokenKind::DateTime:
            return dateAt(text, pos);
        case TokenKind::TimeSpan:
            return timeSpanAt(text, pos);
        case TokenKind::Numeric: {
            const std::size_t length = numberAt(text, pos);
            if (length == 0) return std::nullopt;
            return Match{pos, length, text.substr(pos, length)};
        }
        case TokenKind::String:
            return stringAt(text, pos);
        case TokenKind::BinaryOp:
            if (pos == 0 || afterOperator(text, pos)) return std::nullopt;
            for (std::string_view op : BinaryOps)
                if (text.compare(pos, op.size(), op) == 0)
                    return Match{pos, op.size(), text.substr(pos, op.size())};
            return std::nullopt;
        case TokenKind::Function:
            return functionAt(text, pos);
    }
    return std::nullopt;
}

// Tries the kinds at one position before moving on, and returns the position alone; the caller has
// to match again to learn the kind.
std::size_t DefinedRegex::EarliestTokenStart(std::string_view text, std::size_t from) {
    // Monotone pointers for the text kind: the next closing quote that no backslash precedes, and the
    // next line break; both only move forward, so the whole search stays linear.
    std::size_t closer = from, newline = from;
    for (std::size_t p = from; p < text.size(); ++p) {
        const bool sameDigitRun = p > from && isDigit(text[p]) && isDigit(text[p - 1]);
        const bool sameWordRun = p > from && IsWordChar(text[p]) && IsWordChar(text[p - 1]);
        for (int k = 0; k < TokenKindCount; ++k) {
            const auto kind = static_cast<TokenKind>(k);
            // Inside a run the number and call patterns end where they ended one step before.
            if ((kind == TokenKind::Numeric && sameDigitRun) || (kind == TokenKind::Function && sameWordRun))
                continue;
            if (kind == TokenKind::String) {
                if (text[p] != '"' || p + 1 >= text.size()) continue;
                if (text[p + 1] == '"') return p;
                // Both pointers are pulled up to this quote only when they lag behind it;
                // otherwise the earlier search still holds and is not repeated.
                if (closer < p + 2) closer = p + 2;
                while (closer < text.size() && !(text[closer] == '"' && text[closer - 1] != '\\')) ++closer;
                if (newline < p + 1) newline = p + 1;
                while (newline < text.size() && text[newline] != '\n') ++newline;
                // Same rule as in stringAt: for a literal at 0 with its closing quote at 3, a line
                // break at 2 is still a match and a break at 1 is not.
                if (closer < text.size() && newline + 1 >= closer) return p;
                continue;
            }
            if (MatchAt(kind, text, p)) return p;
        }
    }
    return npos;
}

std::optional<DefinedRegex::Match> DefinedRegex::FindFunction(std::string_view text, std::size_t from) {
    std::size_t p = from;
    while (p < text.size()) {
        if (!IsWordChar(text[p])) {
            ++p;
            continue;
        }
        // Starts at the first character of a word run, so the full name is found unless `from`
        // itself lies inside a word.
        if (auto m = functionAt(text, p)) return m;
        while (p < text.size() && IsWordChar(text[p])) ++p;  // any later start in this run fails alike
    }
    return std::nullopt;
}

std::optional<DefinedRegex::Match> DefinedRegex::FindVariable(std::string_view text, std::size_t from) {
    for (std::size_t p = from; p < text.size(); ++p)
        if (auto m = variableAt(text, p)) return m;
    return std::nullopt;
}

}  // namespace game::ExpressionEvaluation
