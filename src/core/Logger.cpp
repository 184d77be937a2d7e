/*
 * Puts each message inside a color tag and hands it to the engine's log at one of three levels.
 * The level methods and LogFormat all end in the local write, so the logEnable switch and the tag
 * are applied in one place. The remaining functions turn numbers into the text that a Message
 * holds.
 */
#include "core/Logger.h"

#include "base/Errors.h"
#include "engine/Debug.h"

#include <fmt/format.h>

namespace game {
namespace {

void write(engine::LogType type, const Logger::Message& message, std::string_view colorKey) {
    if (!Logger::logEnable) return;
    engine::Debug::write(type, fmt::format("<color={}>{}</color>", colorKey, message.text()));
}

}  // namespace

std::string Logger::Message::integerText(long long value) {
    return fmt::to_string(value);
}
std::string Logger::Message::unsignedText(unsigned long long value) {
    return fmt::to_string(value);
}
std::string Logger::Message::floatText(double value) {
    return fmt::to_string(value);
}

void Logger::Log(const Message& message, std::string_view colorKey) {
    write(engine::LogType::Log, message, colorKey);
}

void Logger::LogWarning(const Message& message, std::string_view colorKey) {
    write(engine::LogType::Warning, message, colorKey);
}

void Logger::LogError(const Message& message, std::string_view colorKey) {
    write(engine::LogType::Error, message, colorKey);
}

void Logger::LogFormat(std::string_view format, const Message& message, std::string_view colorKey) {
    if (!logEnable) return;  // nothing would be written, so a pattern is not even looked at
    std::string text;
    try {
        // The message goes in as text, so a numeric spec such as {0:d} raises format_error even
        // when a number was logged.
        text = fmt::format(fmt::runtime(format), message.text());
    } catch (const fmt::format_error& e) {
        throw FormatError(fmt::format("Bad log pattern \"{}\": {}", format, e.what()));
    }
    Log(text, colorKey);
}

}  // namespace game
