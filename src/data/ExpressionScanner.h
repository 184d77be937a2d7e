#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::ExpressionEvaluation {

// The token kinds in the order in which the tokenizer tries them at one position.
enum class TokenKind {
    Parenthesis,
    Variable,
    UnaryOp,
    Hexadecimal,
    Boolean,
    DateTime,
    TimeSpan,
    Numeric,
    String,
    BinaryOp,
    Function,
};
inline constexpr int TokenKindCount = 11;

// The token patterns. The pattern texts below document the language; the matchers are hand-written
// and make the same matches (word characters and blanks are the ASCII ones), searching in linear time
// so that no downloaded text can make the tokenizer crawl.
struct DefinedRegex {
    static constexpr std::string_view c_strNumeric = R"((?:[0-9]+)?(?:\.[0-9]+)?(?:E-?[0-9]+)?(?=\b))";
    static constexpr std::string_view c_strHex = R"(0x([0-9a-fA-F]+))";
    static constexpr std::string_view c_strBool = R"(true|false)";
    static constexpr std::string_view c_strFunction = R"((?<Function>\w+)\s*\()";
    static constexpr std::string_view c_strVariable = R"(\@\((?<Variable>[\@\w\s]+)\))";
    static constexpr std::string_view c_strString = R"(\"\"|\"(?<String>.*?[^\\])\")";
    static constexpr std::string_view c_strUnaryOp = R"((?:\+|-|!|~)(?=\w|\())";
    static constexpr std::string_view c_strBinaryOp =
        R"((?:<<|>>|\+|-|\*|/|%|&&|\|\||&|\||\^|==|!=|>=|<=|=|<|>))";
    static constexpr std::string_view c_strDate =
        R"(\d{1,2}[-/]\d{1,2}[-/](?:\d{4}|\d{2})(?:\s+\d{1,2}\:\d{2}(?:\:\d{2})?\s*(?:AM|PM)?)?)";
    static constexpr std::string_view c_strTimeSpan =
        R"((?:(?<Days>\d+)\.|)(?<Hours>\d{1,2})\:(?<Minutes>\d{1,2})(?:\:(?<Seconds>\d{1,3})(?:\.(?<Milliseconds>\d{1,3})|)|))";
    static constexpr std::string_view c_strWhiteSpace = R"(\s+)";

    struct Match {
        std::size_t start = 0;
        std::size_t length = 0;
        std::string_view group;  // the named group of the kind (function name, variable name, text, date)
    };

    // The match of `kind` that starts exactly at `pos` of `text` (the whole expression, so that the
    // operator position rules can look behind `pos`); a number match is never empty.
    static std::optional<Match> MatchAt(TokenKind kind, std::string_view text, std::size_t pos);
    // Length of the blanks that start at `pos`.
    static std::size_t WhiteSpaceAt(std::string_view text, std::size_t pos);
    // Start of the earliest match of any kind at or after `from`, or npos.
    static std::size_t EarliestTokenStart(std::string_view text, std::size_t from);
    // The first function-call / variable-reference match at or after `from`.
    static std::optional<Match> FindFunction(std::string_view text, std::size_t from);
    static std::optional<Match> FindVariable(std::string_view text, std::size_t from);

    // Ticks of a time-span literal's inside (days., hours:minutes, :seconds, .milliseconds, added up);
    // nothing when the sum leaves the 64-bit range.
    static std::optional<std::int64_t> TimeSpanTicks(std::string_view inside);

    static bool IsWordChar(char c);
    static int Precedence(std::string_view binaryOp);
};

}  // namespace game::ExpressionEvaluation
