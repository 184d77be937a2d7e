#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// The client's colour-keyed log on top of the engine's log. Off unless `logEnable` is set.
class Logger {
public:
    // The text of whatever is logged: texts as they are, numbers in decimal, a null text as empty.
    class Message {
    public:
        Message(std::string_view text) : text_(text) {}
        Message(const std::string& text) : text_(text) {}
        Message(const char* text) : text_(text ? text : "") {}
        Message(std::nullptr_t) {}
        Message(const std::optional<std::string>& text) : text_(text.value_or(std::string())) {}
        Message(bool value) : text_(value ? "True" : "False") {}
        template <std::integral T>
        requires(!std::same_as<T, bool>) Message(T value)
            : text_(std::is_signed_v<T> ? integerText(static_cast<long long>(value))
                                        : unsignedText(static_cast<unsigned long long>(value))) {}
        template <std::floating_point T>
        Message(T value) : text_(floatText(static_cast<double>(value))) {}

        const std::string& text() const { return text_; }

    private:
        static std::string integerText(long long value);
        static std::string unsignedText(unsigned long long value);
        static std::string floatText(double value);
        std::string text_;
    };

    static inline bool logEnable = false;

    static void Log(const Message& message, std::string_view colorKey);
    static void LogWarning(const Message& message, std::string_view colorKey);
    static void LogError(const Message& message, std::string_view colorKey);
    // `format` takes the message as its one argument ("{0}"); a broken pattern raises FormatError.
    static void LogFormat(std::string_view format, const Message& message, std::string_view colorKey);
};

}  // namespace game
